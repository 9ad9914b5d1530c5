/*
 * Scenario tests for the row operations on a five-card deck: turning the whole row round, the cut
 * that swaps the parts, and the cut that reverses each part. They also cover proceeding without
 * acting and picking another spread during a cut. CutScenario::start loads a spread whose program
 * is the given code followed by 37, starts it, waits for the user, then marks the card at position
 * 1 reversed. deck() and reversedAt() read DeckOrder and DeckOrientation at positions 1 to 5, so
 * each test can follow that card through clicks and presses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// A deck of five cards lying 1 2 3 4 5, the first reversed, under one of the row operations.
class CutScenario : public ScenarioFixture {
 protected:
  void start(const char* code, int motion = 1) {
    context.settings.ShowCardMotion = static_cast<qint16>(motion);
    context.settings.ShowCardOperations = 1;
    SpreadDef spread = ScenarioSpread(QString::fromLatin1(code) + QStringLiteral("37"));
    spread.DeckList = QStringLiteral("0102030405");
    spread.DeckCount = 5;
    writeSpread(1, spread);
    pickSpread(1);
    pressStart();
    // A fatal assertion here returns only from start, not from the calling test.
    ASSERT_TRUE(runWaitsForUser());
    // Set after the run has started, so the operation under test works on a deck whose only
    // reversed card lies first.
    context.deck.DeckOrientation[1] = 1;
  }
  std::vector<int> deck() const {
    std::vector<int> order;
    for (int i = 1; i <= 5; ++i) order.push_back(context.deck.DeckOrder[i]);
    return order;
  }
  // Returns the first reversed position, or 0 when no card in the five is reversed.
  int reversedAt() const {
    for (int i = 1; i <= 5; ++i) {
      if (context.deck.DeckOrientation[i] == 1) return i;
    }
    return 0;
  }
};

TEST_F(CutScenario, EachReversalTurnsTheRowRoundAndTheButtonSaysWhichWayItLies) {
  // The results must match with card motion and without it.
  for (int motion : {1, 0}) {
    start("13", motion);
    EXPECT_EQ(table.operationLabel()->caption(), QStringLiteral("カードの順番を反転する"));
    EXPECT_TRUE(table.reverseButton()->isVisible());
    EXPECT_EQ(table.reverseButton()->caption(), QStringLiteral("　反転 1 ～ 5　"));
    click(table.reverseButton(), Qt::LeftButton);
    EXPECT_EQ(deck(), (std::vector<int>{5, 4, 3, 2, 1})) << motion;
    EXPECT_EQ(reversedAt(), 5) << "the reversed card keeps its orientation where it went";
    EXPECT_EQ(table.reverseButton()->caption(), QStringLiteral("　反転 5 ～ 1　"));
    EXPECT_TRUE(table.cardBox(1)->isVisible()) << "the new order is dealt again";
    click(table.reverseButton(), Qt::LeftButton);
    EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(table.reverseButton()->caption(), QStringLiteral("　反転 1 ～ 5　"));
    click(table.reverseButton(), Qt::RightButton);
    EXPECT_FALSE(table.reverseButton()->isVisible());
    EXPECT_FALSE(table.operationLabel()->isVisible());
    EXPECT_FALSE(table.cardBox(1)->isVisible()) << "the row is put away";
    EXPECT_FALSE(context.modes.Reverse.active);
    EXPECT_EQ(startCaption(), QStringLiteral("次へ")) << "on to the pause";
  }
}

// Clicking box k moves the cards before k to the end. A cut at 2 on 1 2 3 4 5 gives 2 3 4 5 1. A
// cut at 4 on that order then puts 2 3 4 behind 5 1, giving 5 1 2 3 4.
TEST_F(CutScenario, ACutSwapsThePartsBeforeAndFromIt) {
  start("14");
  hoverCard(1);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カット位置  0｜1"));
  clickCard(1);
  EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5})) << "the first card makes no cut";
  clickCard(2);
  EXPECT_EQ(deck(), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_EQ(reversedAt(), 5);
  clickCard(4);
  EXPECT_EQ(deck(), (std::vector<int>{5, 1, 2, 3, 4}));
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カット位置選択"));
  // Pressing start ends the mode and keeps the last order.
  pressStart();
  EXPECT_EQ(deck(), (std::vector<int>{5, 1, 2, 3, 4}));
  EXPECT_FALSE(table.selectedNumber()->isVisible());
  EXPECT_FALSE(context.modes.SwapCut.active);
}

// Each part keeps its place but is turned round. A cut at 3 splits 1 2 | 3 4 5 into 2 1 | 5 4 3.
// At 5 the second part is card 5 alone, so only cards 1 to 4 turn.
TEST_F(CutScenario, ACutReversesEachPartInItsPlace) {
  struct Case {
    int cut;
    std::vector<int> after;
  };
  for (const Case& c : {Case{3, {2, 1, 5, 4, 3}}, Case{5, {4, 3, 2, 1, 5}}, Case{2, {1, 5, 4, 3, 2}}}) {
    // cut % 2 gives motion for cuts 3 and 5 and none for cut 2.
    start("15", c.cut % 2);
    clickCard(c.cut);
    EXPECT_EQ(deck(), c.after) << "cut at " << c.cut;
    // A right click on the table leaves the run going; the press below ends it before the next
    // case starts.
    rightClickTable();
    EXPECT_EQ(runner.runsUnderWay(), 1);
    pressStart();
  }
}

TEST_F(CutScenario, ProceedingWithoutACutChangesNothing) {
  for (const char* code : {"13", "14", "15"}) {
    start(code);
    pressStart();
    EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5})) << code;
    EXPECT_EQ(reversedAt(), 1) << code;
    EXPECT_EQ(startCaption(), QStringLiteral("次へ")) << code;
    // The second press passes the pause, so the next code starts afresh.
    pressStart();
  }
}

TEST_F(CutScenario, AnotherSpreadDuringACutLeavesTheDeckAsItWasAndNoModeBehind) {
  start("14");
  writeSpread(2, ScenarioSpread(QStringLiteral("37")));
  pickSpread(2);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_FALSE(context.modes.SwapCut.active);
  EXPECT_FALSE(context.run.MotionBusy);
  EXPECT_FALSE(table.selectedNumber()->isVisible());
}

}  // namespace
}  // namespace quillory
