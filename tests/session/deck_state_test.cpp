#include <gtest/gtest.h>

#include "datafiles/spread_file.h"
#include "session/app_state.h"
#include "session/deck_state.h"
#include "session/run_control.h"

namespace quillory {
namespace {

struct Deck {
  AppState state;
  RunControl run;
  DeckState deck;
  SpreadDef spread;
};

// A deck worked on by a reading: shuffled, turned, partly opened.
Deck WorkedDeck() {
  Deck d;
  ResetDeckState(d.deck, d.spread);
  for (int i = 1; i <= 78; ++i) {
    d.deck.DeckOrder[i] = static_cast<qint16>(79 - i);
    d.deck.DeckOrientation[i] = static_cast<qint16>(i % 2);
    d.deck.SlotCard[i] = static_cast<qint16>(79 - i);
    d.deck.SlotOrientation[i] = 1;
    d.deck.SlotOpened[i] = 1;
  }
  return d;
}

TEST(InitialiseCardOrder, PutsTheWorkingDeckInCardOrderAndLeavesTheOpenedMarks) {
  Deck d = WorkedDeck();
  d.spread.InitialDeckList = QStringLiteral("030102");
  d.spread.DeckList = QStringLiteral("0201");
  d.spread.DeckCount = 2;
  InitialiseCardOrder(d.state, d.run, d.deck, d.spread);
  for (int i = 1; i <= 78; ++i) {
    ASSERT_EQ(d.deck.DeckOrder[i], i);
    ASSERT_EQ(d.deck.DeckOrientation[i], 0);
    ASSERT_EQ(d.deck.SlotCard[i], i);
    ASSERT_EQ(d.deck.SlotOrientation[i], 0);
    ASSERT_EQ(d.deck.SlotOpened[i], 1) << "the opened marks are not the card order's business";
  }
  EXPECT_EQ(d.spread.DeckList, QStringLiteral("030102")) << "without a meaning card the list is the spread's own";
  EXPECT_EQ(d.spread.DeckCount, 2) << "the count is never changed here";
}

TEST(InitialiseCardOrder, LeavesTheMeaningCardOutOfTheListWhileOneIsInUse) {
  struct Case {
    const char* initial;
    qint16 count;
    qint16 meaningCard;
    const char* expected;
  };
  const Case cases[] = {
      {"01020304", 4, 3, "010204"},
      {"01020304", 4, 1, "020304"},
      {"01020304", 4, 4, "010203"},  // the last entry: the walk reaches it
      {"01020304", 4, 9, "01020304"},
      // Listed twice in a row: the second slides into the deleted place and is passed over.
      {"05050607", 4, 5, "050607"},
      // Apart, both go.
      {"05060507", 4, 5, "0607"},
      // Entries that are no number count as 0; only a meaning card 0 would match them.
      {"01xx02", 3, 2, "01xx"},
  };
  for (const Case& c : cases) {
    Deck d = WorkedDeck();
    d.state.MeaningCardInUse = true;
    d.deck.SlotCard[kMeaningCardSlot] = c.meaningCard;
    d.spread.InitialDeckList = QString::fromLatin1(c.initial);
    d.spread.DeckCount = c.count;
    InitialiseCardOrder(d.state, d.run, d.deck, d.spread);
    EXPECT_EQ(d.spread.DeckList, QString::fromLatin1(c.expected)) << c.initial << " less " << c.meaningCard;
    EXPECT_EQ(d.spread.InitialDeckList, QString::fromLatin1(c.initial));
  }
}

TEST(InitialiseCardOrder, BringsBackASignificatorWhileTheCountStaysLower) {
  Deck d = WorkedDeck();
  d.spread.DeckList = QStringLiteral("010203");
  d.spread.InitialDeckList = d.spread.DeckList;
  d.spread.DeckCount = 3;
  ASSERT_EQ(RemoveFromDeckList(d.spread, 2, true), 2);
  InitialiseCardOrder(d.state, d.run, d.deck, d.spread);
  EXPECT_EQ(d.spread.DeckList, QStringLiteral("010203"));
  EXPECT_EQ(d.spread.DeckCount, 2);
}

TEST(InitialiseCardOrder, DoesNothingOnceTheRunIsStopped) {
  Deck d = WorkedDeck();
  d.run.StopRequested = true;
  d.spread.InitialDeckList = QStringLiteral("01");
  d.spread.DeckList = QStringLiteral("02");
  InitialiseCardOrder(d.state, d.run, d.deck, d.spread);
  EXPECT_EQ(d.deck.DeckOrder[1], 78);
  EXPECT_EQ(d.spread.DeckList, QStringLiteral("02"));
}

TEST(RemoveFromDeckList, TakesTheCardOutAndSaysWhereItWas) {
  struct Case {
    const char* list;
    qint16 count;
    int card;
    bool requireSingle;
    const char* expectedList;
    qint16 expectedCount;
    int found;
  };
  const Case cases[] = {
      {"01020304", 4, 3, true, "010204", 3, 3},
      {"01020304", 4, 3, false, "010204", 3, 3},
      // A significator not in the deck changes nothing.
      {"01020304", 4, 9, true, "01020304", 4, 0},
      // A meaning card not in the deck still lowers the count.
      {"01020304", 4, 9, false, "01020304", 3, 0},
      // Twice in the deck: a significator is refused, a meaning card goes twice; the last place counts.
      {"05060507", 4, 5, true, "05060507", 4, 3},
      {"05060507", 4, 5, false, "0607", 3, 3},
      // An entry that is no number takes the value of the one before it.
      {"05xx07", 3, 5, false, "07", 2, 2},
      // Only DeckCount entries are looked at.
      {"01020304", 2, 4, true, "01020304", 2, 0},
  };
  for (const Case& c : cases) {
    SpreadDef spread;
    spread.DeckList = QString::fromLatin1(c.list);
    spread.DeckCount = c.count;
    EXPECT_EQ(RemoveFromDeckList(spread, c.card, c.requireSingle), c.found) << c.list << " " << c.card;
    EXPECT_EQ(spread.DeckList, QString::fromLatin1(c.expectedList)) << c.list << " " << c.card;
    EXPECT_EQ(spread.DeckCount, c.expectedCount) << c.list << " " << c.card;
  }
}

TEST(ReturnToDeckList, AppendsTheSlotsCardWithTwoDigits) {
  DeckState deck;
  SpreadDef spread;
  spread.DeckList = QStringLiteral("0102");
  spread.DeckCount = 2;
  deck.SlotCard[kSignificatorSlot] = 7;
  deck.SlotCard[kMeaningCardSlot] = 45;
  ReturnToDeckList(deck, spread, kSignificatorSlot);
  EXPECT_EQ(spread.DeckList, QStringLiteral("010207"));
  ReturnToDeckList(deck, spread, kMeaningCardSlot);
  EXPECT_EQ(spread.DeckList, QStringLiteral("01020745"));
  EXPECT_EQ(spread.DeckCount, 4);
}

TEST(FlipOrientation, SwapsUprightAndReversedAndKeepsAnythingElse) {
  EXPECT_EQ(FlipOrientation(0), 1);
  EXPECT_EQ(FlipOrientation(1), 0);
  EXPECT_EQ(FlipOrientation(3), 3);
  EXPECT_EQ(FlipOrientation(-1), -1);
}

TEST(DeckCountText, NamesTheCountOfTheDecksKind) {
  SpreadDef spread;
  spread.DeckCount = 22;
  EXPECT_EQ(DeckCountText(spread), QStringLiteral("使用カード枚数  22 / 78"));
  spread.Kind = 1;
  spread.DeckCount = 25;
  EXPECT_EQ(DeckCountText(spread), QStringLiteral("使用カード枚数  25 / 25"));
}

}  // namespace
}  // namespace quillory
