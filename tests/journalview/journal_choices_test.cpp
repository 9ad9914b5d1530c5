/*
 * Checks JournalSpreadNames and JournalTags, which read the distinct spread names and tags of a
 * journal store into a list and return a FileReport. Tagged builds a one-card reading on a fixed
 * date that differs only in its spread and tags. The first test adds six readings and expects the
 * spreads sorted with numbers inside names compared as numbers, leaving out the empty name. The
 * second expects a failed report, a message and an emptied list, both from a store that was never
 * opened and from one whose tags table is gone.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "journal/journal_choices.h"
#include "journal/journal_fixture.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

// Date, kind and the single placed card are the same for every reading, so only the spread name
// and tags tell them apart.
JournalReading Tagged(const QString& spread, const QStringList& tags) {
  JournalReading r = Reading(At(2026, 2, 1), spread, 0, {Place(1, {}, 1, QStringLiteral("魔術師"))});
  r.tags = tags;
  return r;
}

TEST(JournalChoices, DistinctSpreadsAndTagsInReadingOrder) {
  TempJournal journal;
  ASSERT_TRUE(journal.opened()) << journal.opened().message.toStdString();
  // B is used twice and 恋愛 is tagged twice, and one reading has no spread name, so four spreads
  // and four distinct tags are expected.
  ASSERT_TRUE(
      journal.store().addAll({Tagged(QStringLiteral("スプレッド10"), {QStringLiteral("恋愛")}),
                              Tagged(QStringLiteral("B"), {QStringLiteral("仕事"), QStringLiteral("恋愛")}),
                              Tagged({}, {}), Tagged(QStringLiteral("スプレッド2"), {QStringLiteral("a10")}),
                              Tagged(QStringLiteral("B"), {QStringLiteral("a9")}), Tagged(QStringLiteral("A"), {})}));
  QStringList spreads;
  QStringList tags;
  ASSERT_TRUE(JournalSpreadNames(journal.store(), spreads));
  ASSERT_TRUE(JournalTags(journal.store(), tags));
  // Numbers inside names count as numbers; the empty spread name is no choice.
  EXPECT_EQ(spreads, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("スプレッド2"),
                                  QStringLiteral("スプレッド10")}));
  // Tags are checked as a set, plus one order: a9 before a10 follows from numbers compared as
  // numbers, where plain text order puts a10 first.
  EXPECT_EQ(tags.size(), 4);
  EXPECT_LT(tags.indexOf(QStringLiteral("a9")), tags.indexOf(QStringLiteral("a10")));
  EXPECT_TRUE(tags.contains(QStringLiteral("仕事")));
  EXPECT_TRUE(tags.contains(QStringLiteral("恋愛")));
}

TEST(JournalChoices, AClosedOrBrokenJournalSaysSoAndOffersNothing) {
  TempJournal broken;
  ASSERT_TRUE(broken.opened());
  ASSERT_TRUE(broken.store().add(Tagged(QStringLiteral("A"), {QStringLiteral("t")})));
  // Dropping the table after the add leaves an open store whose tag query fails.
  QSqlQuery(broken.store().database()).exec(QStringLiteral("DROP TABLE tags"));
  JournalStore closed;
  // The list starts with an entry so the test can see a failing call empty it.
  QStringList out{QStringLiteral("stale")};
  const FileReport closedReport = JournalSpreadNames(closed, out);
  EXPECT_FALSE(closedReport);
  EXPECT_FALSE(closedReport.message.isEmpty());
  EXPECT_TRUE(out.isEmpty());
  out = QStringList{QStringLiteral("stale")};
  const FileReport brokenReport = JournalTags(broken.store(), out);
  EXPECT_FALSE(brokenReport);
  EXPECT_TRUE(brokenReport.message.contains(QStringLiteral("tags"))) << brokenReport.message.toStdString();
  EXPECT_TRUE(out.isEmpty());
}

}  // namespace
}  // namespace quillory
