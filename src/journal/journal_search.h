#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "journal/journal_filter.h"

namespace quillory {

// The search index holds words cut as the tokenizer of SQLite reads them: runs of letters and digits
// after NFKC folding, with Japanese runs cut into overlapping pairs of characters and their last
// character alone, so any part of a Japanese word is found although it has no spaces.
QStringList SearchTokens(const QString& text);
QString SearchIndexText(const QString& text);

// The user's words as an FTS5 query in which every word must match and the last may be a start of a
// word. Every term is quoted, so no word is ever read as query syntax. Empty when the words hold
// nothing to search for.
QString SearchQuery(const QString& words);

// The filter as a condition on the readings table under alias r (SQL text and its values in order);
// "1" for no filter.
struct FilterSql {
  QString where;
  QVariantList values;
};
FilterSql FilterCondition(const JournalFilter& filter);

}  // namespace quillory
