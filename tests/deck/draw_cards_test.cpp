/*
 * Tests for drawing cards from the deck onto the reading's positions. DrawWalk is checked alone on
 * a filled deck. DrawScenario runs spreads whose program is 12, a draw code and 37, records the
 * deck order after the first press, and compares each slot's card with the card that stood at its
 * source. The cases cover the walk started by a click, choosing cards by hand, a random selection,
 * the significator, and another spread picked during a draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "deck/deck_row.h"
#include "deck/draw_cards.h"
#include "support/scenario.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;
using testing::TableFixture;

class DrawWalkTest : public TableFixture {};

// The walk moves on by step, counting past the last card back to the first; when it lands on a
// taken card it goes on to the next untaken one. With 10 cards and step 5 it takes 5 and 10, then
// 15 lands on 5, already taken, so it takes 6. Next 11 wraps to 1, then 6 is taken so it takes 7,
// and so on to 4.
TEST_F(DrawWalkTest, StepsThroughTheRowWithWrapAroundSkippingTakenCards) {
  struct Case {
    int cards;
    int step;
    std::vector<int> taken;
  };
  const Case cases[] = {
      {22, 7, {7, 14, 21, 6, 13, 20, 5, 12, 19, 4, 11, 18, 3, 10, 17, 2, 9, 16, 1, 8, 15, 22}},
      {10, 5, {5, 10, 6, 1, 7, 2, 8, 3, 9, 4}},
      {5, 7, {2, 4, 1, 3, 5}},
      {4, 1, {1, 2, 3, 4}},
      {3, 3, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    context.spread.DeckCount = static_cast<qint16>(c.cards);
    // Each position i holds card 100 − i and orientation i % 2, so a slot's card and orientation
    // show which position it came from.
    for (int i = 1; i <= 78; ++i) {
      context.deck.DeckOrder[i] = static_cast<qint16>(100 - i);
      context.deck.DeckOrientation[i] = static_cast<qint16>(i % 2);
    }
    auto walk = DrawWalk(context, c.step);
    ASSERT_TRUE(walk.isReady());
    std::vector<int> sources;
    for (int i = 1; i <= c.cards; ++i) {
      sources.push_back(context.deck.SlotSource[i]);
      // From this fill, source 7 gives card 93 and orientation 1.
      EXPECT_EQ(context.deck.SlotCard[i], 100 - sources.back());
      EXPECT_EQ(context.deck.SlotOrientation[i], sources.back() % 2);
    }
    EXPECT_EQ(sources, c.taken) << c.cards << " cards, step " << c.step;
    // DrawWalk writes only the Slot arrays.
    EXPECT_EQ(context.deck.DeckOrder[1], 99) << "the deck itself is not changed";
  }
}

// A reading of three positions over the whole tarot deck, its cards mixed first.
class DrawScenario : public ScenarioFixture {
 protected:
  void startDraw(const QString& drawCode) {
    writeSpread(1, ScenarioSpread(QStringLiteral("12") + drawCode + QStringLiteral("37")));
    pickSpread(1);
    pressStart();
    // deckBefore is 0-based and SlotSource 1-based, hence source − 1 below.
    for (int i = 1; i <= 78; ++i) deckBefore.push_back(context.deck.DeckOrder[i]);
  }
  int rowTop() const { return int(table.cardBox(1)->top()); }
  std::vector<int> sources() const {
    std::vector<int> s;
    for (int i = 1; i <= 3; ++i) s.push_back(context.deck.SlotSource[i]);
    return s;
  }
  void expectCardsFromTheirSources() const {
    for (int i = 1; i <= 3; ++i) {
      const int source = context.deck.SlotSource[i];
      EXPECT_EQ(context.deck.SlotCard[i], deckBefore[source - 1]) << i;
    }
  }
  std::vector<int> deckBefore;
};

// The clicked box number serves as the step: clicking 7 takes 7, 14 and 21, and clicking 1 takes
// 1, 2 and 3.
TEST_F(DrawScenario, TheIntervalDrawStartsAtTheCardClickedAndLeavesTheDeckInTheDrawnOrder) {
  startDraw(QStringLiteral("23"));
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_TRUE(table.cardBox(78)->isVisible());
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カード選択"));
  hoverCard(12);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カード選択  12 ／ 78"));
  context.state.SpreadListOpen = true;
  // With SpreadListOpen set, hovering box 13 leaves the caption from box 12.
  hoverCard(13);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カード選択  12 ／ 78"))
      << "with the spread list open the row gives no hint";
  context.state.SpreadListOpen = false;

  clickCard(7);
  EXPECT_EQ(sources(), (std::vector<int>{7, 14, 21}));
  expectCardsFromTheirSources();
  // After a clicked draw DeckOrder starts with the cards drawn: the card from old position 7
  // first, then the one from 14.
  EXPECT_EQ(context.deck.DeckOrder[1], deckBefore[6]) << "the deck now lies in the drawn order";
  EXPECT_EQ(context.deck.DeckOrder[2], deckBefore[13]);
  EXPECT_EQ(startCaption(), QStringLiteral("次へ")) << "on to the pause";
  // The row is gone; the three drawn cards lie face down in the table centre.
  EXPECT_FALSE(table.cardBox(1)->isVisible());
  for (int box : {7, 14, 21}) {
    EXPECT_TRUE(table.cardBox(box)->isVisible()) << box;
    // Centred: 408 less half the 40-pixel back.
    EXPECT_EQ(table.cardBox(box)->left(), 408 - 20) << box;
  }
  EXPECT_FALSE(table.selectedNumber()->isVisible());
  EXPECT_FALSE(context.modes.Interval.active);
}

TEST_F(DrawScenario, TheIntervalDrawWithoutAClickStepsBySevenAndKeepsTheDeck) {
  startDraw(QStringLiteral("23"));
  pressStart();
  EXPECT_EQ(sources(), (std::vector<int>{7, 14, 21}));
  expectCardsFromTheirSources();
  EXPECT_EQ(context.deck.DeckOrder[1], deckBefore[0]);
  // Without a click the walk uses 7 and records it as the clicked box.
  EXPECT_EQ(context.modes.ClickedBox, 7);
}

TEST_F(DrawScenario, AClickOnTheFirstCardDrawsTheDeckInItsOwnOrder) {
  startDraw(QStringLiteral("23"));
  clickCard(1);
  EXPECT_EQ(sources(), (std::vector<int>{1, 2, 3}));
  // Step 1 walks the deck in its own order, so that order is unchanged.
  for (int i = 1; i <= 78; ++i) ASSERT_EQ(context.deck.DeckOrder[i], deckBefore[i - 1]);
}

TEST_F(DrawScenario, ChosenCardsFillThePositionsInTheOrderChosenAndMayBeTakenBack) {
  // With motion off, ending the draw hides every box.
  context.settings.ShowCardMotion = 0;
  startDraw(QStringLiteral("24"));
  const int top = rowTop();
  clickCard(5);
  clickCard(9);
  hoverCard(30);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("選択数　2　／　3　　番号  30 ／ 78"));
  // The third choice fills the last position.
  clickCard(2);
  for (int box : {5, 9, 2}) EXPECT_TRUE(IsRaised(table, box, top)) << box;
  // With all three chosen, a further click raises nothing.
  clickCard(40);
  EXPECT_TRUE(IsInRow(table, 40, top)) << "with every position chosen a further card stays";
  // Clicking a raised card lowers it and frees its position, so 12 then takes the third place; the
  // sources follow the order of choosing, with 9 dropped.
  clickCard(9);
  EXPECT_TRUE(IsInRow(table, 9, top)) << "a raised card goes back into the row";
  clickCard(12);
  EXPECT_EQ(context.modes.ChosenCount, 3);
  pressStart();
  EXPECT_EQ(sources(), (std::vector<int>{5, 2, 12}));
  expectCardsFromTheirSources();
  EXPECT_FALSE(table.cardBox(5)->isVisible()) << "without motion every card is put away";
  EXPECT_FALSE(context.modes.Chosen.active);
}

// One chosen card of three is not enough: the whole draw falls back to the walk by seven, and the
// chosen box is put away.
TEST_F(DrawScenario, TooFewChosenCardsAreReplacedByTheWalkBySeven) {
  startDraw(QStringLiteral("24"));
  clickCard(30);
  pressStart();
  EXPECT_EQ(sources(), (std::vector<int>{7, 14, 21}));
  EXPECT_EQ(table.cardBox(30)->isVisible(), false);
}

TEST_F(DrawScenario, TheRandomDrawTakesTheRaisedCardsFromLeftToRightAndANewPressStartsAgain) {
  startDraw(QStringLiteral("25"));
  const int top = rowTop();
  ASSERT_TRUE(table.selectButton()->isVisible());
  EXPECT_EQ(table.selectButton()->caption(), QStringLiteral("　選択　"));
  const auto raised = [&] {
    std::vector<int> boxes;
    for (int k = 1; k <= 78; ++k) {
      if (IsRaised(table, k, top)) boxes.push_back(k);
    }
    return boxes;
  };
  click(table.selectButton(), Qt::LeftButton);
  ASSERT_EQ(raised().size(), 3u);
  const std::vector<int> first = raised();
  // A new press may pick the same three cards, so it is pressed up to five more times until the
  // selection differs.
  for (int round = 0; round < 5 && raised() == first; ++round) click(table.selectButton(), Qt::LeftButton);
  const std::vector<int> second = raised();
  ASSERT_EQ(second.size(), 3u) << "a new press lowers the old selection";
  EXPECT_NE(second, first);
  pressStart();
  // raised() scans boxes upward, so the sources are the raised cards from left to right.
  EXPECT_EQ(sources(), second);
  expectCardsFromTheirSources();
  EXPECT_FALSE(table.selectButton()->isVisible());
  EXPECT_FALSE(context.modes.Random.active);
}

TEST_F(DrawScenario, TheRandomDrawWithoutAPressWalksBySeven) {
  startDraw(QStringLiteral("25"));
  // A right click proceeds without any selection.
  rightClickTable();
  EXPECT_EQ(sources(), (std::vector<int>{7, 14, 21}));
}

TEST_F(DrawScenario, TheSignificatorLeavesTheDeckOnceAndIsNotAskedForAgain) {
  // Card 5's texts are set so the chosen card's name and meaning can be checked.
  context.cards.Tarot[5].Name = QStringLiteral("法王");
  context.cards.Tarot[5].Upright = QStringLiteral("教え");
  writeSpread(1, ScenarioSpread(QStringLiteral("181837")));
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(table.cardBox(78)->isVisible()) << "the whole tarot deck";
  hoverCard(5);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カード選択  5\r\n法王"));
  // Counted before the click, so only the waits after it are compared.
  const int waits = pacing->waits;
  clickCard(5);
  EXPECT_TRUE(context.state.SignificatorChosen);
  // Slot 80 holds the chosen card and takes card 5's meaning.
  EXPECT_EQ(context.deck.SlotCard[80], 5);
  EXPECT_EQ(context.spread.Positions[80].LabelText, QStringLiteral("象徴札"));
  EXPECT_EQ(context.cards.special(80).Upright, QStringLiteral("教え"));
  EXPECT_EQ(context.spread.DeckCount, 77);
  // Card 5 leaves the list: 04 is no longer followed by 05, while 01 to 04 still lead.
  EXPECT_FALSE(context.spread.DeckList.contains(QStringLiteral("0405")));
  EXPECT_TRUE(context.spread.DeckList.startsWith(QStringLiteral("01020304")));
  EXPECT_TRUE(table.cardBox(5)->isVisible()) << "the chosen card waits face down in the centre";
  EXPECT_EQ(table.cardBox(5)->left(), 408 - 20);
  EXPECT_EQ(pacing->waits, waits + 1) << "the second 18 asked nothing; the pause waits";
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
}

TEST_F(DrawScenario, ProceedingWithoutASignificatorChoosesNoneAndHidesTheMeaningCard) {
  writeSpread(1, ScenarioSpread(QStringLiteral("321837")));
  // Slot 79 is set to 9 after the spread is picked, so that value stands when the run starts.
  context.deck.SlotCard[79] = 0;
  pickSpread(1);
  context.deck.SlotCard[79] = 9;
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  // The meaning card 9 is not offered in the row; its neighbour 10 is.
  EXPECT_FALSE(table.cardBox(9)->isVisible()) << "the meaning card is not offered";
  EXPECT_TRUE(table.cardBox(10)->isVisible());
  pressStart();
  EXPECT_FALSE(context.state.SignificatorChosen);
  // Nothing was chosen, so no card leaves the deck.
  EXPECT_EQ(context.spread.DeckCount, 78);
}

TEST_F(DrawScenario, AnotherSpreadPickedDuringADrawEndsIt) {
  startDraw(QStringLiteral("24"));
  clickCard(3);
  writeSpread(2, ScenarioSpread(QStringLiteral("37")));
  pickSpread(2);
  // Picking another spread ends the draw: no run is left, the mode is off and the raised box 3 is
  // put away.
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_FALSE(context.modes.Chosen.active);
  EXPECT_FALSE(context.run.MotionBusy);
  EXPECT_FALSE(table.cardBox(3)->isVisible());
}

}  // namespace
}  // namespace quillory
