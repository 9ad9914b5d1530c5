/*
 * Reads and writes the per-card text files of each deck, one file per text kind. TarotFile and
 * RuneFile give the path and the version message for a kind. The shared templates then parse or
 * build a line-per-field file whose field 0 is the version and whose field i is card i's text of
 * that kind. TextOfKind picks which of a card's four strings a kind addresses, so one read fills
 * only that column of the table.
 */
#include "datafiles/card_meaning_files.h"

#include <QCoreApplication>

#include "datafiles/card_kind.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

struct DeckFile {
  QString relativePath;
  QString versionMessage;
};

DeckFile TarotFile(CardTextKind kind) {
  // The kind's number names the file: Upright (2) gives DATA/CARD2.DAT.
  const QString k = QString::number(static_cast<int>(kind));
  return {QStringLiteral("DATA/CARD") + k + QStringLiteral(".DAT"),
          QCoreApplication::translate("CardMeaningFiles", "カード意味データ [ CARD") + k +
              QCoreApplication::translate("CardMeaningFiles", ".DAT ] のバージョンが違います。")};
}

DeckFile RuneFile(CardTextKind kind) {
  const QString k = QString::number(static_cast<int>(kind));
  return {QStringLiteral("RUNE/RUNE") + k + QStringLiteral(".DAT"),
          QCoreApplication::translate("CardMeaningFiles", "ルーンカード意味データ [ RUNE") + k +
              QCoreApplication::translate("CardMeaningFiles", ".DAT ] のバージョンが違います。")};
}

template <std::size_t N>
CardFileReport ReadMeanings(const DataFileContext& files, const DeckFile& file, CardTextKind kind,
                            std::array<CardMeaning, N>& table) {
  // A refusal from the reader is checked before an empty text, so an unreadable file is Refused
  // rather than Absent.
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(file.relativePath));
  if (!refusal.isEmpty()) return {CardFileResult::Refused, refusal};
  if (text.isEmpty()) return {CardFileResult::Absent, {}};
  const FieldFile fields = ParseFields(text);
  // The version is recorded in the context before it is checked, so even a refused file leaves its
  // field 0 there.
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) return {CardFileResult::Refused, file.versionMessage};
  // Fields past the file's end read as empty, so a short file blanks the remaining cards' texts of
  // this kind; entry 0 is never touched.
  for (std::size_t i = 1; i < N; ++i) TextOfKind(table[i], kind) = fields.value(static_cast<qsizetype>(i));
  return {CardFileResult::Done, {}};
}

template <std::size_t N>
FileReport WriteMeanings(const DataFileContext& files, const DeckFile& file, CardTextKind kind,
                         const std::array<CardMeaning, N>& table) {
  QStringList entries;
  // Card 1 is written first, so it becomes field 1 after the version, matching the read.
  entries.reserve(N - 1);
  for (std::size_t i = 1; i < N; ++i) entries.append(TextOfKind(table[i], kind));
  return WriteTextFile(LinePerFieldText(kDataVersion, entries), files.appDir.path(file.relativePath));
}

}  // namespace

QString& TextOfKind(CardMeaning& card, CardTextKind kind) {
  switch (kind) {
    case CardTextKind::Name: return card.Name;
    case CardTextKind::Upright: return card.Upright;
    case CardTextKind::Reversed: return card.Reversed;
    // Common, and any value outside the enum, falls through to the Common text.
    case CardTextKind::Common: break;
  }
  return card.Common;
}

const QString& TextOfKind(const CardMeaning& card, CardTextKind kind) {
  return TextOfKind(const_cast<CardMeaning&>(card), kind);
}

CardFileReport ReadTarotMeanings(const DataFileContext& files, CardTextKind kind, TarotMeaningTable& table) {
  return ReadMeanings(files, TarotFile(kind), kind, table);
}

CardFileReport ReadRuneMeanings(const DataFileContext& files, CardTextKind kind, RuneMeaningTable& table) {
  return ReadMeanings(files, RuneFile(kind), kind, table);
}

FileReport WriteTarotMeanings(const DataFileContext& files, CardTextKind kind, const TarotMeaningTable& table) {
  return WriteMeanings(files, TarotFile(kind), kind, table);
}

FileReport WriteRuneMeanings(const DataFileContext& files, CardTextKind kind, const RuneMeaningTable& table) {
  return WriteMeanings(files, RuneFile(kind), kind, table);
}

const CardMeaning& CardTexts(const CardMeanings& cards, int kind, int card) {
  static const CardMeaning kNone;
  // A rune number outside 1..25 gives the shared empty entry rather than reading past the table.
  if (IsRune(kind)) return card >= 1 && card <= kRuneCards ? cards.Rune[static_cast<size_t>(card)] : kNone;
  return card >= 1 && card <= kTarotCards ? cards.Tarot[static_cast<size_t>(card)] : kNone;
}

}  // namespace quillory
