/*
 * Checks the pile operations on a five-card deck: turning the whole pile, cutting into two piles
 * and swapping them, and cutting into three and turning the middle one. PileScenario writes a
 * spread whose code is the operation followed by a fixed ending, with the list 01..05, a chosen
 * motion setting and a chosen meaning mode, then starts it. The tests click cards to choose cut
 * places, click or drag the piles and their turn buttons, and press start to apply the result. For
 * cut piles, a turn reaches DeckOrientation only when start is pressed, while the whole-pile turn
 * updates it at each click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// The two button captions hold the same two characters in swapped places: one for a pile as it
// lies, one for the pile turned round.
const QString kAsItLies = QStringLiteral("　天　　　地　");
const QString kTurnedRound = QStringLiteral("　地　　　天　");

// Five cards lying 1 2 3 4 5, all upright, under one of the pile operations.
class PileScenario : public ScenarioFixture {
 protected:
  // An ASSERT in this helper returns only from the helper; the calling test goes on after a
  // failure.
  void start(const char* code, int motion = 1, int meaningMode = 0) {
    context.settings.ShowCardMotion = static_cast<qint16>(motion);
    SpreadDef spread = ScenarioSpread(QString::fromLatin1(code) + QStringLiteral("37"));
    spread.DeckList = QStringLiteral("0102030405");
    spread.DeckCount = 5;
    spread.MeaningDisplayMode = static_cast<qint16>(meaningMode);
    writeSpread(1, spread);
    pickSpread(1);
    pressStart();
    ASSERT_TRUE(runWaitsForUser());
  }
  std::vector<int> deck() const {
    std::vector<int> order;
    for (int i = 1; i <= 5; ++i) order.push_back(context.deck.DeckOrder[i]);
    return order;
  }
  // The tests read 0 as upright and 1 as reversed.
  std::vector<int> orientations() const {
    std::vector<int> turned;
    for (int i = 1; i <= 5; ++i) turned.push_back(context.deck.DeckOrientation[i]);
    return turned;
  }
  // The range label of pile s reads "first ～ last", for example "1 ～ 5" for the whole pile.
  QString range(int s) const { return table.rangeLabel(s)->caption(); }
};

TEST_F(PileScenario, TurningTheWholePileTurnsEveryCardAtOnce) {
  start("19");
  EXPECT_TRUE(table.pileBox(1)->isVisible());
  EXPECT_EQ(range(1), QStringLiteral("1 ～ 5"));
  ASSERT_TRUE(table.topBottomButton(1)->isVisible());
  EXPECT_EQ(table.topBottomButton(1)->caption(), kAsItLies);
  // Each click flips all five at once: after one click every card reads 1, and after the second
  // every card is back to 0.
  click(table.topBottomButton(1), Qt::LeftButton);
  EXPECT_EQ(table.topBottomButton(1)->caption(), kTurnedRound);
  EXPECT_EQ(orientations(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5}));
  click(table.topBottomButton(1), Qt::LeftButton);
  EXPECT_EQ(orientations(), (std::vector<int>{0, 0, 0, 0, 0}));
  // The third click turns them again, and proceeding keeps that state while hiding the pile and
  // resetting the button.
  click(table.topBottomButton(1), Qt::LeftButton);
  pressStart();
  EXPECT_EQ(orientations(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_FALSE(table.pileBox(1)->isVisible());
  EXPECT_EQ(table.topBottomButton(1)->caption(), kAsItLies);
  EXPECT_FALSE(context.modes.TopBottom.active);
}

TEST_F(PileScenario, WhenCardsAreReadByTheirCommonMeaningNoPileCanBeTurned) {
  // In meaning modes 4, 5 and 6 the turn button stays hidden. The second press in each pass moves
  // past the step, so the next start() begins after a finished step.
  for (int mode : {4, 5, 6}) {
    start("19", 1, mode);
    EXPECT_TRUE(table.pileBox(1)->isVisible());
    EXPECT_FALSE(table.topBottomButton(1)->isVisible()) << mode;
    pressStart();
    EXPECT_EQ(orientations(), (std::vector<int>{0, 0, 0, 0, 0}));
    pressStart();
  }
}

TEST_F(PileScenario, TwoPilesSwappedPutTheFirstCardLast) {
  for (int motion : {1, 0}) {
    start("20", motion);
    EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カット位置選択"));
    // Clicking card 1 would leave an empty first pile, so no cut happens; card 2 then cuts the
    // deck into 1..1 and 2..5.
    clickCard(1);
    EXPECT_FALSE(table.pileBox(0)->isVisible()) << "the first card makes no cut";
    clickCard(2);
    ASSERT_TRUE(table.pileBox(0)->isVisible());
    ASSERT_TRUE(table.pileBox(2)->isVisible());
    EXPECT_EQ(range(0), QStringLiteral("1 ～ 1"));
    EXPECT_EQ(range(2), QStringLiteral("2 ～ 5"));
    EXPECT_FALSE(table.cardBox(3)->isVisible()) << "the cards went onto their piles";
    // Dragging pile 0 onto pile 2 swaps their contents, so the last pile now holds card 1.
    drag(table.pileBox(0), table.pileBox(2));
    EXPECT_EQ(range(0), QStringLiteral("2 ～ 5"));
    EXPECT_EQ(range(2), QStringLiteral("1 ～ 1"));
    click(table.topBottomButton(2), Qt::LeftButton);
    EXPECT_EQ(orientations(), (std::vector<int>{0, 0, 0, 0, 0})) << "cut piles turn when put together";
    pressStart();
    // Proceeding stacks 2..5 and then 1, and the turn clicked on pile 2 applies now, reversing
    // only the last card. The check runs with motion both on and off.
    EXPECT_EQ(deck(), (std::vector<int>{2, 3, 4, 5, 1})) << motion;
    EXPECT_EQ(orientations(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_FALSE(table.topBottomButton(0)->isVisible());
    EXPECT_FALSE(table.rangeLabel(2)->isVisible());
    EXPECT_FALSE(context.modes.CutTwo.active);
    EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
    pressStart();
  }
}

TEST_F(PileScenario, ThreePilesTurnOnlyTheMiddleOne) {
  start("21");
  // Card 5 as the first cut would leave nothing for the later piles and is refused; card 2 then
  // cuts after card 1.
  clickCard(5);
  EXPECT_FALSE(table.pileBox(0)->isVisible()) << "the last card cannot be the first cut";
  clickCard(2);
  ASSERT_TRUE(table.pileBox(0)->isVisible());
  // Card 2 is now the first card of what remains, so it cannot be the second cut; card 5 then cuts
  // before the last card, giving 1..1, 2..4 and 5..5.
  clickCard(2);
  EXPECT_FALSE(table.pileBox(2)->isVisible()) << "the first card left cannot be the second cut";
  clickCard(5);
  ASSERT_TRUE(table.pileBox(2)->isVisible());
  EXPECT_EQ(range(0), QStringLiteral("1 ～ 1"));
  EXPECT_EQ(range(1), QStringLiteral("2 ～ 4"));
  EXPECT_EQ(range(2), QStringLiteral("5 ～ 5"));
  click(table.topBottomButton(1), Qt::LeftButton);
  pressStart();
  EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5}));
  // Only the middle pile's three cards turn, and the order stays 1..5 because the three piles go
  // back in place.
  EXPECT_EQ(orientations(), (std::vector<int>{0, 1, 1, 1, 0}));
}

TEST_F(PileScenario, ProceedingBeforeAnyCutChangesNothing) {
  // Proceeding with no cut chosen puts the cards away and leaves order and orientations as they
  // were, for both cut codes.
  for (const char* code : {"20", "21"}) {
    start(code);
    pressStart();
    EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5})) << code;
    EXPECT_EQ(orientations(), (std::vector<int>{0, 0, 0, 0, 0})) << code;
    EXPECT_FALSE(table.cardBox(1)->isVisible()) << code;
    EXPECT_EQ(startCaption(), QStringLiteral("次へ")) << code;
    pressStart();
  }
}

}  // namespace
}  // namespace quillory
