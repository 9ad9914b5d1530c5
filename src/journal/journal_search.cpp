#include "journal/journal_search.h"

#include <QDateTime>
#include <QTime>

namespace quillory {
namespace {

bool IsJapanese(QChar c) {
  switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return true;
    default: break;
  }
  // The prolonged sound mark and the iteration marks are shared by both kana scripts.
  const char16_t u = c.unicode();
  return u == 0x30FC || u == 0x3005 || u == 0x309D || u == 0x309E || u == 0x30FD || u == 0x30FE;
}

// As the unicode61 tokenizer sees a character: letters, digits and private use make words.
bool IsWordChar(QChar c) {
  if (c.isHighSurrogate() || c.isLowSurrogate()) return true;
  const QChar::Category cat = c.category();
  return c.isLetterOrNumber() || cat == QChar::Other_PrivateUse;
}

enum class Cut { Index, Query };

// One piece of a word: a Latin word or one Japanese run.
struct Piece {
  QStringList tokens;
  bool japanese = false;
};

std::vector<Piece> Pieces(const QString& text, Cut cut) {
  const QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  std::vector<Piece> pieces;
  qsizetype i = 0;
  const qsizetype n = folded.size();
  while (i < n) {
    if (!IsWordChar(folded[i])) {
      ++i;
      continue;
    }
    const bool japanese = IsJapanese(folded[i]);
    qsizetype end = i;
    while (end < n && IsWordChar(folded[end]) && IsJapanese(folded[end]) == japanese) ++end;
    const QString run = folded.mid(i, end - i);
    Piece piece;
    piece.japanese = japanese;
    if (!japanese || run.size() == 1) {
      piece.tokens << run;
    } else {
      for (qsizetype k = 0; k + 1 < run.size(); ++k) piece.tokens << run.mid(k, 2);
      // The last character alone finds a one-character word at the end of a run.
      if (cut == Cut::Index) piece.tokens << run.right(1);
    }
    pieces.push_back(piece);
    i = end;
  }
  return pieces;
}

// A Japanese word again from its pairs: each pair's first character and the last pair's second.
QString Joined(const QStringList& pairs) {
  QString word;
  for (const QString& pair : pairs) word += pair.front();
  return word + pairs.back().back();
}

QString Quoted(const QString& token) {
  QString t = token;
  t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + t + QLatin1Char('"');
}

}  // namespace

QStringList SearchTokens(const QString& text) {
  QStringList tokens;
  for (const Piece& p : Pieces(text, Cut::Index)) tokens << p.tokens;
  return tokens;
}

QString SearchIndexText(const QString& text) { return SearchTokens(text).join(QLatin1Char(' ')); }

SearchWords BoundedSearch(const QString& words) {
  SearchWords bounded;
  std::vector<Piece> pieces = Pieces(words, Cut::Query);
  std::vector<Piece> kept;
  qsizetype chars = 0;
  // The last word searched for may be unfinished: the user's last word, or one cut short here.
  bool lastUnfinished = false;
  for (size_t k = 0; k < pieces.size(); ++k) {
    Piece p = pieces[k];
    QString word = p.japanese && p.tokens.size() > 1 ? Joined(p.tokens) : p.tokens.front();
    if (bounded.terms.contains(word)) {
      if (k + 1 == pieces.size() && word == bounded.terms.back()) lastUnfinished = true;
      continue;
    }
    if (int(kept.size()) == kMaxSearchTerms || chars == kMaxSearchChars) {
      bounded.cut = true;
      break;
    }
    lastUnfinished = k + 1 == pieces.size();
    if (chars + word.size() > kMaxSearchChars) {
      word.truncate(kMaxSearchChars - chars);
      if (word.back().isHighSurrogate()) word.chop(1);
      bounded.cut = true;
      if (word.isEmpty()) break;
      p = Pieces(word, Cut::Query).front();
      lastUnfinished = true;
    }
    chars += word.size();
    bounded.terms << word;
    kept.push_back(p);
    if (bounded.cut) break;
  }
  QStringList terms;
  for (size_t k = 0; k < kept.size(); ++k) {
    const Piece& p = kept[k];
    QString term;
    if (p.japanese && p.tokens.size() > 1) {
      // The pairs of a Japanese word must lie side by side: one phrase.
      term = Quoted(p.tokens.join(u' '));
    } else {
      term = Quoted(p.tokens.front());
      // A single Japanese character starts a pair; the last word may be unfinished. A pair is a
      // whole token already, and looking it up as one is much faster.
      if (p.japanese ? p.tokens.front().size() == 1 : k + 1 == kept.size() && lastUnfinished) term += QLatin1Char('*');
    }
    terms << term;
  }
  bounded.query = terms.join(QStringLiteral(" AND "));
  return bounded;
}

QString SearchQuery(const QString& words) { return BoundedSearch(words).query; }

// The sets of words, cards and tags are tested as the newest readings are walked through ("+" keeps
// SQLite from fetching every member of a large set by its id and sorting them all for one page).
FilterSql FilterCondition(const JournalFilter& filter) {
  FilterSql sql;
  QStringList parts;
  const SearchWords words = BoundedSearch(filter.text);
  if (!words.query.isEmpty()) {
    parts << QStringLiteral("+r.id IN (SELECT rowid FROM search WHERE search MATCH ?)");
    sql.values << words.query;
  }
  if (filter.from) {
    parts << QStringLiteral("r.made_at >= ?");
    sql.values << QDateTime(*filter.from, QTime(0, 0)).toMSecsSinceEpoch();
  }
  if (filter.to) {
    parts << QStringLiteral("r.made_at < ?");
    sql.values << QDateTime(filter.to->addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
  }
  if (!filter.spreadName.isEmpty()) {
    parts << QStringLiteral("r.spread_name = ?");
    sql.values << filter.spreadName;
  }
  if (filter.cardKind) {
    parts << QStringLiteral("r.card_kind = ?");
    sql.values << *filter.cardKind;
  }
  if (filter.cardNo) {
    // The card's index entries name their readings: no reading is visited to find them.
    if (filter.cardKind) {
      parts << QStringLiteral("+r.id IN (SELECT reading_id FROM positions WHERE card_no = ? AND card_kind = ?)");
      sql.values << *filter.cardNo << *filter.cardKind;
    } else {
      parts << QStringLiteral("+r.id IN (SELECT reading_id FROM positions WHERE card_no = ?)");
      sql.values << *filter.cardNo;
    }
  }
  if (!filter.tag.isEmpty()) {
    parts << QStringLiteral("+r.id IN (SELECT reading_id FROM tags WHERE tag = ?)");
    sql.values << filter.tag;
  }
  if (filter.source) {
    parts << QStringLiteral("r.source = ?");
    sql.values << static_cast<int>(*filter.source);
  }
  sql.where = parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND "));
  return sql;
}

}  // namespace quillory
