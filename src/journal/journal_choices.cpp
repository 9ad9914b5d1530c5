/*
 * Fills the journal's filter choices from two queries. DistinctTexts runs the given SELECT
 * DISTINCT, collects its first column and sorts it in the locale's natural order. The two public
 * functions only supply the SQL.
 */
#include "journal/journal_choices.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

#include "datafiles/natural_order.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

FileReport DistinctTexts(const JournalStore& store, const QString& sql, QStringList& out) {
  // Cleared first, so a closed or unreadable journal leaves an empty list beside the failed
  // report.
  out.clear();
  if (!store.isOpen()) return {false, QCoreApplication::translate("JournalStore", "ジャーナルが開いていません。")};
  QSqlQuery q(store.database());
  q.setForwardOnly(true);
  if (!q.exec(sql)) {
    return {false,
            QCoreApplication::translate("JournalStore", "ジャーナルを読めませんでした。\r\n") + q.lastError().text()};
  }
  while (q.next()) out << q.value(0).toString();
  // SQLite orders by code unit; the user reads kana and kanji in the locale's order.
  const QCollator collator;
  // A stable sort keeps the database's order among texts that NaturalLess ranks equal.
  std::stable_sort(out.begin(), out.end(),
                   [&](const QString& a, const QString& b) { return NaturalLess(collator, a, b); });
  return {true, {}};
}

}  // namespace

FileReport JournalSpreadNames(const JournalStore& store, QStringList& out) {
  return DistinctTexts(store, QStringLiteral("SELECT DISTINCT spread_name FROM readings WHERE spread_name <> ''"), out);
}

FileReport JournalTags(const JournalStore& store, QStringList& out) {
  return DistinctTexts(store, QStringLiteral("SELECT DISTINCT tag FROM tags WHERE tag <> ''"), out);
}

}  // namespace quillory
