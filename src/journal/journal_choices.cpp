#include "journal/journal_choices.h"

#include <QCollator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

#include "journal/journal_store.h"

namespace quillory {
namespace {

QStringView WithoutLeadingZeros(QStringView digits) {
  while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
  return digits;
}

// Digits compare as numbers, so "スプレッド2" comes before "スプレッド10" whatever the locale.
bool NaturalLess(const QCollator& collator, const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digitA = a[i].isDigit();
    const bool digitB = b[j].isDigit();
    qsizetype endA = i;
    qsizetype endB = j;
    while (endA < a.size() && a[endA].isDigit() == digitA) ++endA;
    while (endB < b.size() && b[endB].isDigit() == digitB) ++endB;
    const QStringView partA = QStringView(a).mid(i, endA - i);
    const QStringView partB = QStringView(b).mid(j, endB - j);
    if (digitA && digitB) {
      const QStringView numberA = WithoutLeadingZeros(partA);
      const QStringView numberB = WithoutLeadingZeros(partB);
      if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
      if (const int c = numberA.compare(numberB); c != 0) return c < 0;
    } else if (const int c = collator.compare(partA, partB); c != 0) {
      return c < 0;
    }
    i = endA;
    j = endB;
  }
  return a.size() - i < b.size() - j;
}

FileReport DistinctTexts(const JournalStore& store, const QString& sql, QStringList& out) {
  out.clear();
  if (!store.isOpen()) return {false, QStringLiteral("ジャーナルが開いていません。")};
  QSqlQuery q(store.database());
  q.setForwardOnly(true);
  if (!q.exec(sql)) {
    return {false, QStringLiteral("ジャーナルを読めませんでした。\r\n") + q.lastError().text()};
  }
  while (q.next()) out << q.value(0).toString();
  // SQLite orders by code unit; the user reads kana and kanji in the locale's order.
  const QCollator collator;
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
