/*
 * Turns a JournalSource into its fixed export name and back, both by a linear search of one
 * four-entry table.
 */
#include "journal/journal_reading.h"

#include <array>
#include <utility>

namespace quillory {
namespace {

constexpr std::array<std::pair<JournalSource, const char*>, 4> kSourceNames{{
    {JournalSource::Program, "program"},
    {JournalSource::History, "history"},
    {JournalSource::RealDeck, "real-deck"},
    {JournalSource::CardOfDay, "card-of-day"},
}};

}  // namespace

QString JournalSourceName(JournalSource source) {
  for (const auto& [s, name] : kSourceNames) {
    if (s == source) return QString::fromLatin1(name);
  }
  // A value with no entry, as from a cast of an unknown stored number, comes back as its decimal
  // number.
  return QString::number(int(source));
}

std::optional<JournalSource> JournalSourceFromName(const QString& name) {
  for (const auto& [s, text] : kSourceNames) {
    if (name == QLatin1String(text)) return s;
  }
  return std::nullopt;
}

}  // namespace quillory
