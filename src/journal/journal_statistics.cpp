/*
 * Counts the readings a JournalFilter takes and tallies their cards from the positions not marked
 * excluded: upright and reversed per card, per kind, per tarot group, and readings per month. The
 * condition and values from FilterCondition are bound again for each of the three filtered
 * queries; a fourth statement, prepared once, fetches each card's name from the reading with the
 * largest id that holds it. A failed query returns a FileReport with the translated reason and the
 * driver's text, leaving out filled only up to that point, since it is reset at the start.
 */
#include "journal/journal_statistics.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "journal/journal_search.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

constexpr int kMajorCards = 22;
constexpr int kSuitCards = 14;

}  // namespace

// Numbers 1-22 are Major and 23-78 fall into blocks of fourteen: 36 gives 1 + (36-22-1)/14 = 1,
// Swords, and 37 gives 1 + 14/14 = 2, Wands; anything below 1 or above 78 is None.
TarotGroup TarotGroupOf(int cardNo) {
  if (cardNo < 1 || cardNo > kMajorCards + 4 * kSuitCards) return TarotGroup::None;
  if (cardNo <= kMajorCards) return TarotGroup::Major;
  return static_cast<TarotGroup>(1 + (cardNo - kMajorCards - 1) / kSuitCards);
}

QString TarotGroupName(TarotGroup group) {
  switch (group) {
    case TarotGroup::Major: return QCoreApplication::translate("JournalStatistics", "大アルカナ");
    case TarotGroup::Swords: return QCoreApplication::translate("JournalStatistics", "剣");
    case TarotGroup::Wands: return QCoreApplication::translate("JournalStatistics", "棒");
    case TarotGroup::Cups: return QCoreApplication::translate("JournalStatistics", "聖杯");
    case TarotGroup::Coins: return QCoreApplication::translate("JournalStatistics", "金貨");
    case TarotGroup::None: break;
  }
  return {};
}

FileReport ComputeJournalStatistics(const JournalStore& store, const JournalFilter& filter, JournalStatistics& out) {
  out = JournalStatistics();
  const auto failed = [&](const QSqlQuery& q) {
    return FileReport{false,
                      QCoreApplication::translate("JournalStatistics", "ジャーナルの統計を出せませんでした。\r\n") +
                          q.lastError().text()};
  };
  if (!store.isOpen()) return {false, QCoreApplication::translate("JournalStore", "ジャーナルが開いていません。")};
  const FilterSql where = FilterCondition(filter);
  // FilterCondition binds a value for every part it adds, so no values means its condition is "1"
  // and the positions table can be counted alone.
  const bool everything = where.values.isEmpty();
  QSqlQuery q(store.database());
  q.setForwardOnly(true);
  // Binds the filter's values by position each time, so every statement passed in must hold
  // exactly the filter's placeholders and no others.
  const auto run = [&](const QString& sql) {
    if (!q.prepare(sql)) return false;
    for (qsizetype i = 0; i < where.values.size(); ++i) q.bindValue(int(i), where.values[i]);
    return q.exec();
  };

  if (!run(QStringLiteral("SELECT count(*) FROM readings r WHERE ") + where.where) || !q.next()) return failed(q);
  out.readings = q.value(0).toInt();

  // Without a filter the covering index answers alone; with one, only the readings it takes.
  const QString cards = everything
                            ? QStringLiteral(
                                  "SELECT card_kind, card_no, count(*) - total(reversed), total(reversed), "
                                  "max(reading_id) FROM positions WHERE excluded = 0 GROUP BY card_no, card_kind")
                            : QStringLiteral(
                                  "SELECT p.card_kind, p.card_no, count(*) - total(p.reversed), total(p.reversed), "
                                  "max(p.reading_id) FROM positions p JOIN readings r ON r.id = p.reading_id "
                                  "WHERE p.excluded = 0 AND (%1) GROUP BY p.card_no, p.card_kind")
                                  .arg(where.where);
  if (!run(cards)) return failed(q);
  std::vector<qint64> newest;
  while (q.next()) {
    CardTally t;
    t.cardKind = q.value(0).toInt();
    t.cardNo = q.value(1).toInt();
    // total() gives a REAL in SQLite, so both counts come back as doubles and are cut to int; with
    // reversed stored as 0 or 1, count(*) - total(reversed) is the upright count.
    t.upright = int(q.value(2).toDouble());
    t.reversed = int(q.value(3).toDouble());
    // newest stays parallel to out.cards, one entry per row, and is read below to find each card's
    // name.
    newest.push_back(q.value(4).toLongLong());
    // A kind that is neither rune nor tarot adds to no tally here and shows up only in out.cards.
    KindTally& kind = IsRune(t.cardKind) ? out.rune : out.tarot;
    if (IsRune(t.cardKind) || IsTarot(t.cardKind)) {
      kind.cards += t.total();
      kind.reversed += t.reversed;
    }
    // The group's enumerator doubles as its index in tarotGroups, 0 for Major to 4 for Coins.
    if (IsTarot(t.cardKind) && TarotGroupOf(t.cardNo) != TarotGroup::None) {
      out.tarotGroups[size_t(TarotGroupOf(t.cardNo))] += t.total();
    }
    out.cards.push_back(t);
  }
  // The names as the newest reading with the card kept them.
  QSqlQuery name(store.database());
  name.prepare(
      QStringLiteral("SELECT card_name FROM positions WHERE reading_id = ? AND card_kind = ? AND card_no = ? "
                     "LIMIT 1"));
  // One lookup per card; a card whose lookup finds no row keeps an empty name.
  for (size_t i = 0; i < out.cards.size(); ++i) {
    name.bindValue(0, newest[i]);
    name.bindValue(1, out.cards[i].cardKind);
    name.bindValue(2, out.cards[i].cardNo);
    if (!name.exec()) return failed(name);
    if (name.next()) out.cards[i].cardName = name.value(0).toString();
  }
  // Stable, so cards with equal totals keep the order the query returned them in.
  std::stable_sort(out.cards.begin(), out.cards.end(),
                   [](const CardTally& a, const CardTally& b) { return a.total() > b.total(); });

  // made_day holds yyyymmdd, so dividing by 100 leaves yyyymm; rows stored with 0, for a time with
  // no valid local day, are left out.
  if (!run(QStringLiteral("SELECT r.made_day / 100 AS month, count(*) FROM readings r WHERE (%1) AND r.made_day > 0 "
                          "GROUP BY month ORDER BY month")
               .arg(where.where))) {
    return failed(q);
  }
  while (q.next()) {
    const int month = q.value(0).toInt();
    // A yyyymm whose last two digits are not a month gives an invalid QDate and is skipped.
    const QDate first(month / 100, month % 100, 1);
    if (first.isValid()) out.months.push_back({first, q.value(1).toInt()});
  }
  return {true, {}};
}

}  // namespace quillory
