/*
 * Tests the tarot numbering used by the statistics, and the tallies ComputeJournalStatistics draws
 * from a journal. TarotGroupOf is checked at every group boundary and against the shipped card
 * text file. A fixture of three readings, counted by hand in the comment above it, is tallied
 * whole and under filters. The statistics helper runs the computation on the fixture's store and
 * fails the test when its report says it could not.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <map>

#include "journal/journal_fixture.h"
#include "journal/journal_statistics.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

TEST(TarotGroups, NumberingOfTheCardFiles) {
  const struct {
    int card;
    TarotGroup group;
  } cases[] = {{0, TarotGroup::None},    {1, TarotGroup::Major},  {22, TarotGroup::Major}, {23, TarotGroup::Swords},
               {36, TarotGroup::Swords}, {37, TarotGroup::Wands}, {50, TarotGroup::Wands}, {51, TarotGroup::Cups},
               {64, TarotGroup::Cups},   {65, TarotGroup::Coins}, {78, TarotGroup::Coins}, {79, TarotGroup::None}};
  // After 22 majors each suit is fourteen numbers wide. Both ends of every group are checked, plus
  // 0 and 79 outside them.
  for (const auto& c : cases) EXPECT_EQ(TarotGroupOf(c.card), c.group) << c.card;
}

// The shipped card texts name every minor card after its suit: "剣のエース", "金貨の１０".
TEST(TarotGroups, SuitNamesAreThoseOfTheShippedCards) {
  // QUILLORY_CARD_SOURCES is a folder path the build supplies; the file's text is read as UTF-8.
  QFile file(QStringLiteral(QUILLORY_CARD_SOURCES "/tarot.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  // Matches a '@@ number' line followed directly by its '名称: ' line, capturing the card number and
  // the name.
  static const QRegularExpression entry(QStringLiteral("^@@ (\\d+)\\n名称: (.+)$"),
                                        QRegularExpression::MultilineOption);
  int minors = 0;
  for (auto it = entry.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int card = m.captured(1).toInt();
    const TarotGroup group = TarotGroupOf(card);
    ASSERT_NE(group, TarotGroup::None) << card;
    // A major's name must not start with any suit name followed by の, so the suit prefix can tell
    // minors from majors.
    if (group == TarotGroup::Major) {
      for (const TarotGroup suit : {TarotGroup::Swords, TarotGroup::Wands, TarotGroup::Cups, TarotGroup::Coins}) {
        EXPECT_FALSE(m.captured(2).startsWith(TarotGroupName(suit) + QStringLiteral("の"))) << card;
      }
    } else {
      EXPECT_TRUE(m.captured(2).startsWith(TarotGroupName(group) + QStringLiteral("の"))) << card;
      ++minors;
    }
  }
  // Four suits of fourteen, so every minor card in the file was checked.
  EXPECT_EQ(minors, 56);
}

// Three readings counted by hand:
//   A (2026-01-05, tarot): 1 up, 23 rev, 40 up, 60 rev but left out; meaning card 78 rev
//   B (2026-01-20, tarot): 1 rev, 22 up, 51 up, 65 rev
//   C (2026-03-02, rune):  1 up, 25 rev, 1 up
class JournalStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JournalReading a = Reading(
        At(2026, 1, 5), QStringLiteral("A"), 0,
        {Place(1, {}, 1, QStringLiteral("魔術師（旧）")), Place(2, {}, 23, QStringLiteral("剣のエース"), true),
         Place(3, {}, 40, QStringLiteral("棒の４")), Place(4, {}, 60, QStringLiteral("聖杯の１０"), true, true)});
    // The meaning card is a tarot card too and counts in the totals, here 78 reversed.
    a.meaningCard = Place(0, {}, 78, QStringLiteral("金貨のキング"), true);
    const JournalReading b = Reading(
        At(2026, 1, 20), QStringLiteral("B"), 0,
        {Place(1, {}, 1, QStringLiteral("魔術師"), true), Place(2, {}, 22, QStringLiteral("世界")),
         Place(3, {}, 51, QStringLiteral("聖杯のエース")), Place(4, {}, 65, QStringLiteral("金貨のエース"), true)});
    const JournalReading c =
        Reading(At(2026, 3, 2), QStringLiteral("C"), 1,
                {Place(1, {}, 1, QStringLiteral("フェフ")), Place(2, {}, 25, QStringLiteral("ブランク"), true),
                 Place(3, {}, 1, QStringLiteral("フェフ"))});
    ASSERT_TRUE(journal_.store().addAll({a, b, c}));
  }

  JournalStatistics statistics(const JournalFilter& filter = {}) {
    JournalStatistics s;
    const FileReport report = ComputeJournalStatistics(journal_.store(), filter, s);
    EXPECT_TRUE(report) << report.message.toStdString();
    return s;
  }

  // Returns the tally for a kind and card number, or nullptr when the card was not counted.
  static const CardTally* find(const JournalStatistics& s, int kind, int card) {
    for (const CardTally& t : s.cards) {
      if (t.cardKind == kind && t.cardNo == card) return &t;
    }
    return nullptr;
  }

  TempJournal journal_;
};

TEST_F(JournalStatisticsTest, EverythingCountedByHand) {
  const JournalStatistics s = statistics();
  EXPECT_EQ(s.readings, 3);
  // Tarot cards: A gives 1, 23, 40 and the meaning card 78 (its excluded 60 aside), and B gives
  // four, so 8. Reversed are 23 and 78 in A and 1 and 65 in B, 4 of 8, a share of 0.5.
  EXPECT_EQ(s.tarot.cards, 8);
  EXPECT_EQ(s.tarot.reversed, 4);
  EXPECT_DOUBLE_EQ(s.tarot.reversedShare(), 0.5);
  EXPECT_EQ(s.rune.cards, 3);
  EXPECT_EQ(s.rune.reversed, 1);
  // Majors are A's card 1 and B's 1 and 22; coins are 78 from A and 65 from B.
  const std::map<TarotGroup, int> groups{{TarotGroup::Major, 3},
                                         {TarotGroup::Swords, 1},
                                         {TarotGroup::Wands, 1},
                                         {TarotGroup::Cups, 1},
                                         {TarotGroup::Coins, 2}};
  for (const auto& [group, cards] : groups) {
    // The group's enum value is its index into tarotGroups.
    EXPECT_EQ(s.tarotGroups[size_t(group)], cards) << TarotGroupName(group).toStdString();
  }
  EXPECT_DOUBLE_EQ(s.groupShare(TarotGroup::Major), 3.0 / 8);

  EXPECT_EQ(find(s, 0, 60), nullptr);  // left out
  const struct {
    int kind, card, upright, reversed;
    const char16_t* name;
  } cards[] = {
      {0, 1, 1, 1, u"魔術師"}, {0, 78, 0, 1, u"金貨のキング"}, {1, 1, 2, 0, u"フェフ"}, {1, 25, 0, 1, u"ブランク"}};
  for (const auto& c : cards) {
    const CardTally* t = find(s, c.kind, c.card);
    ASSERT_NE(t, nullptr) << c.kind << '/' << c.card;
    EXPECT_EQ(t->upright, c.upright) << c.kind << '/' << c.card;
    EXPECT_EQ(t->reversed, c.reversed) << c.kind << '/' << c.card;
    // Card 1 is named 魔術師（旧） in A and 魔術師 in B, and B was added later.
    EXPECT_EQ(t->cardName, QString::fromUtf16(c.name));  // as the last reading added has it
  }
  // Seven distinct tarot cards and two rune cards make 9. Tarot card 1 and rune card 1 each count
  // twice, so they lead, and cards seen once end the list.
  EXPECT_EQ(s.cards.size(), 9u);
  EXPECT_EQ(s.cards.front().total(), 2);  // most frequent first
  EXPECT_EQ(s.cards.back().total(), 1);

  // Only months with readings appear: January with A and B, then March with C, with no empty
  // February between.
  ASSERT_EQ(s.months.size(), 2u);
  EXPECT_EQ(s.months[0].month, QDate(2026, 1, 1));
  EXPECT_EQ(s.months[0].readings, 2);
  EXPECT_EQ(s.months[1].month, QDate(2026, 3, 1));
  EXPECT_EQ(s.months[1].readings, 1);
}

TEST_F(JournalStatisticsTest, FilterTakesItsReadingsOnly) {
  JournalFilter runes;
  runes.cardKind = 1;
  const JournalStatistics r = statistics(runes);
  // Kind 1 keeps only the rune reading C.
  EXPECT_EQ(r.readings, 1);
  EXPECT_EQ(r.tarot.cards, 0);
  EXPECT_EQ(r.rune.cards, 3);

  JournalFilter world;
  world.cardKind = 0;
  world.cardNo = 22;
  // Only B holds card 22, so only its four cards are counted: two reversed (1 and 65) and two
  // majors (1 and 22).
  const JournalStatistics w = statistics(world);
  EXPECT_EQ(w.readings, 1);
  EXPECT_EQ(w.tarot.cards, 4);
  EXPECT_EQ(w.tarot.reversed, 2);
  EXPECT_EQ(w.tarotGroups[size_t(TarotGroup::Major)], 2);
  ASSERT_EQ(w.months.size(), 1u);

  JournalFilter none;
  none.spreadName = QStringLiteral("nobody");
  const JournalStatistics n = statistics(none);
  EXPECT_EQ(n.readings, 0);
  EXPECT_TRUE(n.cards.empty());
  // With no cards the share comes out as 0.0 instead of dividing by zero.
  EXPECT_DOUBLE_EQ(n.tarot.reversedShare(), 0.0);
}

}  // namespace
}  // namespace quillory
