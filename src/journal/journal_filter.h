#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "journal/journal_reading.h"

namespace quillory {

// Which readings a list, the statistics or an export take. Every part that is set must hold.
struct JournalFilter {
  // The user's words: every word must appear in the question, notes, tags, card names, spread name
  // or result text; the last word may be the start of a word. Never read as search syntax.
  QString text;
  std::optional<QDate> from;  // inclusive, local dates
  std::optional<QDate> to;    // inclusive
  QString spreadName;         // exactly
  std::optional<int> cardKind;
  // A card that lay anywhere in the reading, the special cards too; of cardKind when that is set,
  // of either kind otherwise.
  std::optional<int> cardNo;
  QString tag;  // exactly
  std::optional<JournalSource> source;

  bool isEmpty() const {
    return text.trimmed().isEmpty() && !from && !to && spreadName.isEmpty() && !cardKind && !cardNo && tag.isEmpty() &&
           !source;
  }
};

}  // namespace quillory
