/*
 * Calls the shuffle functions directly, without a table, to check what they do to a deck list, the
 * working deck order and the orientations. CardList and Entries convert between card numbers and
 * the list's two-digit entries. Shuffled bundles the run control, deck state, spread and a seeded
 * generator, so a test sets the list and count and then shuffles the order and the orientations in
 * that sequence. The tests cover how often random picks land where, the permutation and
 * orientation rules, repeatability from a seed, a stop request, and a count larger than the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "datafiles/spread_file.h"
#include "deck/shuffle.h"
#include "platform/random_generator.h"
#include "session/deck_state.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// Joins the numbers from..to as zero-padded two-digit entries: CardList(1, 3) gives "010203", and
// from > to gives an empty list.
QString CardList(int from, int to) {
  QString list;
  for (int card = from; card <= to; ++card) list += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  return list;
}

QStringList Entries(const QString& list) {
  QStringList entries;
  // Steps two characters at a time; a lone trailing character is dropped, so "0102x" gives two
  // entries.
  for (qsizetype at = 0; at + 1 < list.size(); at += 2) entries << list.mid(at, 2);
  return entries;
}

struct Shuffled {
  RunControl run;
  DeckState deck;
  SpreadDef spread;
  RandomGenerator random;

  explicit Shuffled(const QString& list, int count, double seed = 1234.5) {
    // The reset runs before the list and count are set, so these two keep the test's values
    // whatever the reset puts there.
    ResetDeckState(deck, spread);
    spread.DeckList = list;
    spread.DeckCount = static_cast<qint16>(count);
    random.reseed(seed);
  }
  void shuffle() {
    // The order is shuffled before the orientations; the tests read DeckOrder and the list only
    // after both passes.
    ShuffleDeckList(run, random, deck, spread);
    ShuffleOrientations(run, random, deck, spread);
  }
};

TEST(PickRandomEntry, AlwaysStartsAnEntryAndTakesTheFirstHalfAsOften) {
  RandomGenerator random;
  random.reseed(42.0);
  std::map<int, int> seen;
  const int picks = 20000;
  // The range 1..9 covers five two-character entries, which start at positions 1, 3, 5, 7 and 9.
  for (int i = 0; i < picks; ++i) ++seen[PickRandomEntry(random, 1, 9)];
  ASSERT_EQ(seen.size(), 5u);
  for (const auto& [position, count] : seen) EXPECT_EQ(position % 2, 1) << position;
  EXPECT_TRUE(seen.count(9));
  const double other = (seen[3] + seen[5] + seen[7] + seen[9]) / 4.0;
  // Position 1 should come up about half as often as each of the others, within 0.1 of that ratio
  // over 20000 picks.
  EXPECT_NEAR(seen[1] / other, 0.5, 0.1);
  // A list of one entry has only that entry to give.
  EXPECT_EQ(PickRandomEntry(random, 1, 1), 1);
}

TEST(ShuffleDeckList, GivesAPermutationOfTheDeckThatTheWorkingDeckFollows) {
  struct Case {
    int from;
    int to;
  };
  for (const Case& c : {Case{1, 78}, Case{1, 22}, Case{1, 25}, Case{40, 41}, Case{7, 7}}) {
    const QString before = CardList(c.from, c.to);
    Shuffled s(before, c.to - c.from + 1);
    s.shuffle();
    QStringList after = Entries(s.spread.DeckList);
    ASSERT_EQ(after.size(), c.to - c.from + 1);
    // DeckOrder is 1-based and must hold, in each slot, the number of the matching entry of the
    // new list.
    for (int i = 1; i <= after.size(); ++i) ASSERT_EQ(s.deck.DeckOrder[i], after[i - 1].toInt()) << i;
    QStringList sorted = after;
    sorted.sort();
    EXPECT_EQ(sorted, Entries(before));
    // Only the three long cases (78, 22 and 25 cards) must change order; one or two cards can come
    // out as they went in.
    if (c.to - c.from >= 20) {
      EXPECT_NE(s.spread.DeckList, before) << "a long deck comes out in a new order";
    }
  }
}

TEST(ShuffleDeckList, TurnsAboutHalfTheCardsAndNoneBeyondTheDeck) {
  Shuffled s(CardList(1, 78), 60, 99.25);
  // Slot 70 lies beyond the count of 60, so the orientation pass must leave it as it is set here.
  s.deck.DeckOrientation[70] = 0;
  s.shuffle();
  int reversed = 0;
  for (int i = 1; i <= 60; ++i) {
    ASSERT_TRUE(s.deck.DeckOrientation[i] == 0 || s.deck.DeckOrientation[i] == 1);
    reversed += s.deck.DeckOrientation[i];
  }
  // About half of 60: between 16 and 44 cards reversed.
  EXPECT_GT(reversed, 15);
  EXPECT_LT(reversed, 45);
  EXPECT_EQ(s.deck.DeckOrientation[70], 0);
  // Only DeckCount entries make the passes; the others drop out of the list.
  EXPECT_EQ(Entries(s.spread.DeckList).size(), 60);
}

TEST(ShuffleDeckList, TheSameSeedGivesTheSameDeckAndAnotherSeedAnother) {
  // Two generators seeded alike must agree in list and orientations; a seed 0.5 away must give
  // another list.
  Shuffled a(CardList(1, 78), 78, 500.0);
  Shuffled b(CardList(1, 78), 78, 500.0);
  Shuffled c(CardList(1, 78), 78, 500.5);
  a.shuffle();
  b.shuffle();
  c.shuffle();
  EXPECT_EQ(a.spread.DeckList, b.spread.DeckList);
  EXPECT_EQ(a.deck.DeckOrientation, b.deck.DeckOrientation);
  EXPECT_NE(a.spread.DeckList, c.spread.DeckList);
}

TEST(ShuffleDeckList, AStopLeavesTheDeckAsItWas) {
  Shuffled s(CardList(1, 78), 78);
  // With the stop set before the call, both passes must return with list, order and orientations
  // untouched.
  s.run.StopRequested = true;
  const DeckState before = s.deck;
  s.shuffle();
  EXPECT_EQ(s.spread.DeckList, CardList(1, 78));
  EXPECT_EQ(s.deck.DeckOrder, before.DeckOrder);
  EXPECT_EQ(s.deck.DeckOrientation, before.DeckOrientation);
}

TEST(ShuffleDeckList, ADeckCountBeyondTheListShufflesWhatThereIs) {
  // A count of 5 over a 3-entry list: the result holds the same three entries, none added.
  Shuffled s(CardList(1, 3), 5);
  s.shuffle();
  QStringList after = Entries(s.spread.DeckList);
  after.sort();
  EXPECT_EQ(after, Entries(CardList(1, 3)));
}

TEST(ReseedFromTimes, TheTimesOfTheShuffleDecideWhatFollows) {
  RandomGenerator a;
  RandomGenerator b;
  RandomGenerator c;
  // The pair of times is the whole seed; changing the second from 103.5 to 104.5 must change the
  // first draw.
  ReseedFromTimes(a, 100.0f, 103.5f);
  ReseedFromTimes(b, 100.0f, 103.5f);
  ReseedFromTimes(c, 100.0f, 104.5f);
  const double first = a.next();
  EXPECT_EQ(first, b.next());
  EXPECT_NE(first, c.next());
}

}  // namespace
}  // namespace quillory
