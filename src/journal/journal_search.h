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

// A search costs with every word it holds, so the user's words are bounded before they reach the
// index: each word counts once, and only the first words up to these limits are searched for.
inline constexpr int kMaxSearchTerms = 16;
inline constexpr int kMaxSearchChars = 200;

// The user's words as an FTS5 query in which every word must match and the last may be a start of a
// word. Every term is quoted, so no word is ever read as query syntax. The query is empty when the
// words hold nothing to search for; cut tells that words beyond the limits were left out.
struct SearchWords {
  QString query;
  QStringList terms;  // the words searched for, folded, in their order
  bool cut = false;
};
SearchWords BoundedSearch(const QString& words);
QString SearchQuery(const QString& words);

// The filter as a condition on the readings table under alias r (SQL text and its values in order);
// "1" for no filter.
struct FilterSql {
  QString where;
  QVariantList values;
};
FilterSql FilterCondition(const JournalFilter& filter);

}  // namespace quillory
