/*
 * Drives a whole session through the scenario fixture to check the shuffle steps: the automatic
 * shuffle that runs on a timer until its time is up, the manual one that moves a card on each
 * mouse move, and how presses, clicks and picking another spread end or block them. Each test
 * writes a one-spread program whose code is the shuffle action followed by a fixed ending, picks
 * it and presses start. The pacing object's tick() is called by hand, so time only advances when a
 * test says so. Results are read back from the working deck order, the start caption and the card
 * boxes on the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "session/deck_modes.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// The whole tarot deck, shuffled by action 10 or 11 before a pause.
class ShuffleScenario : public ScenarioFixture {
 protected:
  // Sets the shuffle time and the card half-sizes before the spread is written, since the
  // positions checked later are the pile centre less these halves. Cuts the deck list to `cards`
  // two-character entries and sets DeckCount to match, so five cards give a list of ten
  // characters.
  void start(const char* code, int cards = 78) {
    context.settings.ShuffleEndTime = 150;  // 1.5 s
    table.metrics().halfCardWidth = 20;
    table.metrics().halfCardHeight = 30;
    SpreadDef spread = ScenarioSpread(QString::fromLatin1(code) + QStringLiteral("37"));
    spread.DeckList = spread.DeckList.left(2 * cards);
    spread.DeckCount = static_cast<qint16>(cards);
    writeSpread(1, spread);
    pickSpread(1);
    pressStart();
  }
  // Reads the working order from DeckOrder[1..cards]; the deck is indexed from 1, so slot 0 is
  // never read.
  std::vector<int> deck(int cards = 78) const {
    std::vector<int> order;
    for (int i = 1; i <= cards; ++i) order.push_back(context.deck.DeckOrder[i]);
    return order;
  }
  // Sorting the order and comparing it with 1..n checks that the result is a permutation: each
  // card once, none lost or doubled.
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  std::vector<int> inOrder(int cards = 78) const {
    std::vector<int> v;
    for (int i = 1; i <= cards; ++i) v.push_back(i);
    return v;
  }
};

TEST_F(ShuffleScenario, TheAutomaticShuffleRunsUntilItsTimeIsUpAndGivesANewOrder) {
  start("10");
  // The first press only lays out the single card back and waits; the shuffle itself begins on the
  // second press.
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルスタート"));
  EXPECT_TRUE(table.cardBox(1)->isVisible()) << "one card back waits in the centre";
  EXPECT_FALSE(table.cardBox(2)->isVisible());
  // 408 − 20 is the pile centre x less the halfCardWidth set in start().
  EXPECT_EQ(table.cardBox(1)->left(), 408 - 20);

  pressStart();
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルストップ"));
  EXPECT_TRUE(context.state.ShuffleRunning);
  EXPECT_TRUE(pacing->ticking);
  EXPECT_EQ(pacing->tickInterval, std::chrono::milliseconds(150));
  EXPECT_EQ(pacing->paused(), 1) << "the cards circle without waiting for the user";
  EXPECT_TRUE(table.cardBox(78)->isVisible());
  // Settling lets the motion steps run without any tick, so the shuffle must still be on because
  // the timer has not fired.
  settleUntilItWaits(3);
  EXPECT_TRUE(context.state.ShuffleRunning) << "no time limit has passed yet";

  // Nine ticks of 150 ms make 1350 ms, short of the 150 hundredths set in start(); the tenth makes
  // 1500 ms and clears ShuffleTimeRunning.
  for (int tick = 0; tick < 9; ++tick) pacing->tick();
  EXPECT_TRUE(context.modes.ShuffleTimeRunning);
  pacing->tick();
  EXPECT_FALSE(context.modes.ShuffleTimeRunning) << "the tenth tick ends the time";
  settleUntilItWaits();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_FALSE(context.state.ShuffleRunning);
  EXPECT_FALSE(pacing->ticking);
  // A 78-card shuffle is not expected to come back in its starting order, so the order must differ
  // while still holding each card once.
  EXPECT_NE(deck(), inOrder());
  EXPECT_EQ(Sorted(deck()), inOrder());
  // The cards came back to the pile in the centre.
  EXPECT_EQ(table.cardBox(40)->left(), 408 - 20);
  // 306 − 30 is the pile centre y less halfCardHeight.
  EXPECT_EQ(table.cardBox(40)->top(), 306 - 30);
}

TEST_F(ShuffleScenario, ALeftPressOnTheTableOrACardEndsTheShuffle) {
  // Each pass calls start() afresh, so the second run does not depend on the state the first one
  // left.
  for (bool onCard : {false, true}) {
    start("10");
    pressStart();
    ASSERT_TRUE(context.state.ShuffleRunning);
    if (onCard) {
      // The orbit follows the times of the first round's shuffle and may take the card under a bar:
      // the press is on a card where the user sees it.
      table.cardBox(5)->moveTo(300, 200);
      // Raising the moved card keeps the click from landing on another box that overlaps it.
      table.bringToFront(table.cardBox(5));
      click(table.cardBox(5), Qt::LeftButton);
    } else {
      leftClickTable();
    }
    EXPECT_FALSE(context.state.ShuffleRunning);
    settleUntilItWaits();
    EXPECT_TRUE(runWaitsForUser()) << onCard;
    EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
    // An early stop must still leave a full permutation of the deck.
    EXPECT_EQ(Sorted(deck()), inOrder());
  }
}

TEST_F(ShuffleScenario, WithoutMotionTheCardsSimplyGoAndNoSoundPlays) {
  // The sound file is written so that only the motion setting, not a missing file, can account for
  // the silence.
  context.settings.ShowCardMotion = 0;
  dir.writeBytes(QStringLiteral("WAV/EF02.WAV"), QByteArray("RIFF"));
  start("10");
  pressStart();
  // A right click ends this shuffle as well; with motion off, card 40 is then not shown at all
  // instead of being brought back to the pile.
  rightClickTable();
  settleUntilItWaits();
  EXPECT_FALSE(table.cardBox(40)->isVisible());
  EXPECT_TRUE(sounds->played.isEmpty());
}

TEST_F(ShuffleScenario, TheManualShuffleMovesACardOnlyWhenTheMouseMovesAndWrapsAfterTheLast) {
  // Five cards keep the wrap-around short enough to trace.
  start("11", 5);
  pressStart();
  ASSERT_TRUE(runWaitsForUser()) << "the manual shuffle waits for the mouse";
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルストップ"));
  EXPECT_FALSE(pacing->ticking) << "no time limit";
  const QPointF pile = table.cardBox(1)->pos();
  pacing->settle();
  EXPECT_EQ(table.cardBox(1)->pos(), pile) << "a resting mouse moves nothing";
  // The first move takes card 1 off the pile, leaving card 2 as the one seen at the pile's place.
  moveMouseTo(QPointF(10, 100));
  EXPECT_NE(table.cardBox(1)->pos(), pile);
  EXPECT_EQ(table.cardBox(2)->pos(), pile);
  // Five more moves make six in all: cards 1 to 5, then card 1 again, so card 2 is the next to
  // move.
  for (int move = 0; move < 5; ++move) moveMouseTo(QPointF(12 + move, 100));
  EXPECT_EQ(context.modes.ManualShuffleCard, 2) << "after card 5 the next move takes card 1 again";
  // In the manual shuffle the start button itself ends the shuffle.
  pressStart();
  settleUntilItWaits();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_EQ(Sorted(deck(5)), inOrder(5));
  EXPECT_FALSE(context.modes.ManualShuffleActive);
}

TEST_F(ShuffleScenario, AStopBeforeTheShuffleBeganLeavesTheDeckUnchanged) {
  // start() presses start only once, so just the layout step is under way when the other spread is
  // picked.
  start("10");
  writeSpread(2, ScenarioSpread(QStringLiteral("37")));
  pickSpread(2);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(deck(), inOrder());
  // The spread's deck list keeps the scenario's default, so nothing from the stopped run was
  // written back into it.
  EXPECT_EQ(context.spread.DeckList, ScenarioSpread(QString()).DeckList);
}

TEST_F(ShuffleScenario, TheStripTakesNoNewSpreadUntilTheShuffleIsStopped) {
  start("10");
  pressStart();
  ASSERT_TRUE(context.state.ShuffleRunning);
  writeSpread(2, ScenarioSpread(QStringLiteral("37")));
  // The strip refuses a new spread while a shuffle runs; ending the shuffle first is the user's way.
  pickSpread(2);
  EXPECT_EQ(context.state.CurrentSpread, 1);
  // A left click on the table ends the shuffle; only after the run settles can spread 2 be picked.
  leftClickTable();
  settleUntilItWaits();
  pickSpread(2);
  EXPECT_EQ(context.state.CurrentSpread, 2);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(context.spread.DeckList, ScenarioSpread(QString()).DeckList);
  EXPECT_FALSE(pacing->ticking);
}

}  // namespace
}  // namespace quillory
