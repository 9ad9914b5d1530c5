#include <gtest/gtest.h>

#include <vector>

#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

class ReadingScenario : public ScenarioFixture {};

TEST_F(ReadingScenario, AUserStepsThroughASpreadThatOnlyShowsThings) {
  SpreadDef spread = ScenarioSpread(QStringLiteral("01053700083701"));
  spread.LineFrom[0] = 1;
  spread.LineTo[0] = 3;
  spread.LineEnabled[0] = 1;
  spread.LineWidth = 1;
  writeSpread(1, spread);
  context.settings.LineColour = QString::number(0x0000FF);
  context.settings.LineDrawMode = QStringLiteral("13");
  table.surface()->setBackColour(Qt::white);

  // The user picks the spread: it waits for its start.
  pickSpread(1);
  EXPECT_EQ(startCaption(), QStringLiteral("スタート"));

  // Start: the message, the cards laid out, their labels, the line; then a pause.
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_TRUE(table.message()->isVisible());
  EXPECT_EQ(table.message()->caption(), QStringLiteral("心を静めて"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(table.cardBox(i)->isVisible()) << i;
    EXPECT_TRUE(table.positionLabel(i)->isVisible()) << i;
  }
  EXPECT_EQ(table.cardBox(2)->left(), 400 - 20);
  EXPECT_EQ(table.surface()->image().pixelColor(325, 300), QColor(Qt::red)) << "the line from card 1 to card 3";

  // Next: a clear table, the cards again without their labels, then a pause.
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(table.cardBox(3)->isVisible());
  EXPECT_FALSE(table.positionLabel(3)->isVisible());

  // Next, from the table with the right button: the message once more, and the program's end.
  rightClickTable();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_TRUE(table.message()->isVisible());
  EXPECT_EQ(startCaption(), QString());
  EXPECT_EQ(context.state.CurrentSpread, 1) << "the spread stays on the table";
}

TEST_F(ReadingScenario, PickingAnotherSpreadMidReadingEndsTheOldRunAndStartsClean) {
  writeSpread(1, ScenarioSpread(QStringLiteral("370801")));
  SpreadDef second = ScenarioSpread(QStringLiteral("3701"));
  second.PositionCount = 2;
  writeSpread(2, second);

  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());

  // The old run was waiting; the pick ends it at once, and nothing of it reaches the new spread.
  pickSpread(2);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(context.state.CurrentSpread, 2);
  EXPECT_TRUE(context.run.AwaitingStart);
  EXPECT_EQ(startCaption(), QStringLiteral("スタート"));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(table.cardBox(i)->isVisible()) << "the old run's layout never came";

  // The new spread runs on its own.
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(runner.runsUnderWay(), 1);
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_TRUE(table.message()->isVisible());
  EXPECT_FALSE(table.cardBox(1)->isVisible());
}

TEST_F(ReadingScenario, ReadingsRunAgainAfterTheProgramHasEnded) {
  writeSpread(1, ScenarioSpread(QStringLiteral("0837")));
  for (int round = 0; round < 3; ++round) {
    pickSpread(1);
    pressStart();
    ASSERT_TRUE(runWaitsForUser()) << round;
    pressStart();
    ASSERT_EQ(runner.runsUnderWay(), 0) << round;
  }
  EXPECT_EQ(pacing->waitingForUser(), 0);
  EXPECT_EQ(pacing->paused(), 0);
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

TEST_F(ReadingScenario, AUserShufflesCutsTurnsPilesAndDrawsUntilTheCardsLieFaceDown) {
  dir.writeBytes(QStringLiteral("WAV/EF01.WAV"), QByteArray("RIFF"));
  dir.writeBytes(QStringLiteral("WAV/EF02.WAV"), QByteArray("RIFF"));
  table.metrics().halfCardWidth = 20;
  table.metrics().halfCardHeight = 30;
  context.settings.ShowCardOperations = 1;
  pacing->stepBudget = 1'000'000;  // whole motions of 78 cards between two clicks
  writeSpread(1, ScenarioSpread(QStringLiteral("1014202304")));
  pickSpread(1);

  // The shuffle: started, then stopped by a click on the table.
  pressStart();
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルスタート"));
  pressStart();
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルストップ"));
  leftClickTable();
  settleUntilItWaits();
  std::vector<int> shuffled;
  for (int i = 1; i <= 78; ++i) shuffled.push_back(context.deck.DeckOrder[i]);

  // The cut: the row is dealt with the operation's name; a cut at card 40, then on.
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_EQ(table.operationLabel()->caption(), QStringLiteral("カット位置の前後を交換"));
  hoverCard(40);
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カット位置  39｜40"));
  clickCard(40);
  EXPECT_EQ(context.deck.DeckOrder[1], shuffled[39]);
  EXPECT_EQ(context.deck.DeckOrder[40], shuffled[0]);
  pressStart();

  // Two piles: cut at card 10, the lower pile turned round, then on.
  EXPECT_EQ(table.operationLabel()->caption(), QStringLiteral("２分割してパイルの天地を選択"));
  const qint16 orientationOf11 = context.deck.DeckOrientation[11];
  clickCard(10);
  click(table.topBottomButton(2), Qt::LeftButton);
  rightClickTable();
  EXPECT_EQ(context.deck.DeckOrientation[11], FlipOrientation(orientationOf11));

  // The draw from card 3, and the cards laid out face down on their positions.
  EXPECT_EQ(table.selectedNumber()->caption(), QStringLiteral("カード選択"));
  clickCard(3);
  settleUntilItWaits();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(context.deck.SlotSource[1], 3);
  EXPECT_EQ(context.deck.SlotSource[2], 6);
  // The draw was recorded as the newest reading.
  EXPECT_EQ(context.history.HistoryIndex, 1);
  EXPECT_TRUE(context.history.ResultText.contains(QStringLiteral("スプレッド1")));
  EXPECT_EQ(context.history.DisplayedResult.Positions.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(table.cardBox(i)->isVisible()) << i;
    EXPECT_EQ(table.cardBox(i)->left(), 150 * i + 100 - 20) << i;
    EXPECT_EQ(table.cardBox(i)->picture().toImage().pixelColor(0, 0), QColor(Qt::red)) << "face down";
  }
  EXPECT_FALSE(table.cardBox(4)->isVisible());
  EXPECT_FALSE(sounds->played.isEmpty());
}

TEST_F(ReadingScenario, MeaningBarsLeaveTheStripAndMenuBarButtonsInReach) {
  // Action 31 under mode 1 shows both bars; the program then pauses.
  SpreadDef spread = ScenarioSpread(QStringLiteral("313701"));
  spread.MeaningDisplayMode = 1;
  writeSpread(1, spread);
  writeSpread(2, ScenarioSpread(QStringLiteral("01")));
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  ASSERT_TRUE(table.upperBar()->isVisible());
  ASSERT_TRUE(table.lowerBar()->isVisible());

  // Brought forward, as pointing at a bar or showing a meaning does, neither covers a button.
  table.bringToFront(table.upperBar());
  table.bringToFront(table.lowerBar());
  const QPointF startButton = table.menuButton(kStartButtonIndex)->sceneBoundingRect().center();
  const QPointF stripButton = table.stripButton(2)->sceneBoundingRect().center();
  EXPECT_EQ(table.elementAt(startButton), table.menuButton(kStartButtonIndex));
  EXPECT_EQ(table.elementAt(stripButton), table.stripButton(2));

  // A click on the start button with the pointer already resting there goes on.
  clickAt(startButton, Qt::LeftButton);
  EXPECT_EQ(runner.runsUnderWay(), 0) << "the start button was reached: the program went on to its end";
  pickSpread(2);
  EXPECT_EQ(context.state.CurrentSpread, 2);
}

}  // namespace
}  // namespace quillory
