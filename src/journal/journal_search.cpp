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

QString SearchQuery(const QString& words) {
  const std::vector<Piece> pieces = Pieces(words, Cut::Query);
  QStringList terms;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const Piece& p = pieces[k];
    const bool last = k + 1 == pieces.size();
    QString term;
    if (p.japanese && p.tokens.size() > 1) {
      // The pairs of a Japanese word must lie side by side: one phrase.
      term = Quoted(p.tokens.join(u' '));
    } else {
      term = Quoted(p.tokens.front());
      // A single Japanese character starts a pair; the last word may be unfinished. A pair is a
      // whole token already, and looking it up as one is much faster.
      if (p.japanese ? p.tokens.front().size() == 1 : last) term += QLatin1Char('*');
    }
    terms << term;
  }
  return terms.join(QStringLiteral(" AND "));
}

// The sets of words, cards and tags are tested as the newest readings are walked through ("+" keeps
// SQLite from fetching every member of a large set by its id and sorting them all for one page).
FilterSql FilterCondition(const JournalFilter& filter) {
  FilterSql sql;
  QStringList parts;
  const QString query = SearchQuery(filter.text);
  if (!query.isEmpty()) {
    parts << QStringLiteral("+r.id IN (SELECT rowid FROM search WHERE search MATCH ?)");
    sql.values << query;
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
