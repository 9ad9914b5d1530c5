/*
 * Tests StepCode and the step runner, which carries out a spread's program, two digits per entry,
 * once the start button or a right click on the table starts it. Each test writes spread 1 through
 * ScenarioFixture, picks it from the strip and drives it with start presses and clicks.
 * runsUnderWay tells whether a run is alive, and runWaitsForUser whether it is paused for the
 * user. startCaption says what the start button does next. pacing's stepBudget and counters let a
 * test stop an endless or long run part-way and see how it came back to the event loop.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "display/colour_value.h"
#include "engine/step_runner.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

class StepRunnerTest : public ScenarioFixture {
 protected:
  // Spread 1 holding the program, picked from the strip.
  void pickProgram(const QString& program, int stepCount = -1) {
    // A negative stepCount keeps the StepCount that ScenarioSpread gives; any other value
    // overrides it.
    SpreadDef spread = ScenarioSpread(program);
    if (stepCount >= 0) spread.StepCount = static_cast<qint16>(stepCount);
    writeSpread(1, spread);
    pickSpread(1);
  }
  void writeSound(int n) {
    // The number is padded to two digits, so 1 gives SD01.WAV and 10 gives SD10.WAV.
    dir.writeBytes(QStringLiteral("WAV/SD%1.WAV").arg(n, 2, 10, QLatin1Char('0')), QByteArray("RIFF----WAVE"));
  }
  QStringList soundsPlayed() const {
    QStringList names;
    // Only the part after the last '/' is kept, so the checks compare bare file names.
    for (const QString& path : sounds->played) names << path.section(QLatin1Char('/'), -1);
    return names;
  }
};

// Entry i is the pair of characters at 2i and 2i + 1. A pair that does not read as a number, or a
// pair that is incomplete or missing, gives 0.
TEST(StepCode, ReadsTwoDigitsPerEntryAndZeroForAnythingElse) {
  const QString steps = QStringLiteral("0037 5x--");
  EXPECT_EQ(StepCode(steps, 0), 0);
  EXPECT_EQ(StepCode(steps, 1), 37);
  EXPECT_EQ(StepCode(steps, 2), 5);  // " 5"
  EXPECT_EQ(StepCode(steps, 3), 0);  // "x-"
  EXPECT_EQ(StepCode(steps, 4), 0);  // "-": a lone character
  EXPECT_EQ(StepCode(steps, 5), 0);  // past the end
}

TEST_F(StepRunnerTest, APauseWaitsWithNextThenTheShuffleAsksToBeStarted) {
  pickProgram(QStringLiteral("3710"));
  table.message()->show();
  pressStart();
  EXPECT_FALSE(table.message()->isVisible()) << "the run begins with a clear table";
  EXPECT_FALSE(context.run.AwaitingStart);
  EXPECT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  pressStart();
  EXPECT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルスタート"));
  // On the table the right button does what the start button does: the first click starts the
  // shuffle and the second stops it.
  rightClickTable();
  EXPECT_EQ(startCaption(), QStringLiteral("シャッフルストップ"));
  rightClickTable();
  settleUntilItWaits();
  EXPECT_EQ(runner.runsUnderWay(), 0) << "the program has run to its end";
  EXPECT_EQ(startCaption(), QString());
}

TEST_F(StepRunnerTest, EachWaitingCodeNamesWhatTheStartButtonDoesNow) {
  struct Case {
    const char* program;
    const char16_t* caption;
  };
  const Case cases[] = {
      {"37", u"次へ"}, {"10", u"シャッフルスタート"}, {"11", u"シャッフルスタート"}, {"27", u"次へ"}, {"28", u"次へ"}};
  for (const Case& c : cases) {
    // Spread 1 is written and picked again each round, so each case starts from a fresh pick after
    // the previous run ended.
    pickProgram(QString::fromLatin1(c.program));
    pressStart();
    EXPECT_TRUE(runWaitsForUser()) << c.program;
    EXPECT_EQ(startCaption(), QString::fromUtf16(c.caption)) << c.program;
    pressStart();
    // A shuffle, once started, runs until it is stopped.
    if (startCaption() == QStringLiteral("シャッフルストップ")) pressStart();
    settleUntilItWaits();
    EXPECT_EQ(runner.runsUnderWay(), 0) << c.program;
    EXPECT_EQ(startCaption(), QString()) << c.program;
  }
}

TEST_F(StepRunnerTest, AProgramThatJumpsToItsStartLoopsUntilAnotherSpreadIsPicked) {
  // A small stepBudget makes pacing hand control back to the test while the endless run still goes
  // on.
  pacing->stepBudget = 50;
  // Entry 0 shows the message and code 34 goes back to entry 0, so the run never ends by itself.
  pickProgram(QStringLiteral("0134"));
  pressStart();
  // The run has not ended and does not wait for the user: it keeps going, and comes back to the
  // event loop after every entry.
  EXPECT_EQ(runner.runsUnderWay(), 1);
  EXPECT_EQ(pacing->paused(), 1);
  EXPECT_EQ(table.message()->caption(), QStringLiteral("心を静めて"));
  const int yieldsBefore = pacing->yields;
  pacing->settle();
  EXPECT_GT(pacing->yields, yieldsBefore + 20) << "the loop went on";
  EXPECT_EQ(runner.runsUnderWay(), 1);

  writeSpread(2, ScenarioSpread(QStringLiteral("08")));
  pickSpread(2);
  // Picking another spread is what ends the loop: no run remains, and spread 2 waits for its
  // start.
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(context.state.CurrentSpread, 2);
  EXPECT_TRUE(context.run.AwaitingStart);
  EXPECT_EQ(startCaption(), QStringLiteral("スタート"));
}

TEST_F(StepRunnerTest, AJumpToTheSecondEntryNeverReachesTheEntryAfterIt) {
  pacing->stepBudget = 60;
  writeSound(1);
  writeSound(2);
  // Entry 0 plays SD01. Every recorded sound being SD01, at least ten times, shows that the run
  // keeps coming back to it and that code 51 never plays.
  pickProgram(QStringLiteral("503551"));
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 1);
  const QStringList played = soundsPlayed();
  EXPECT_GE(played.size(), 10);
  EXPECT_EQ(played.count(QStringLiteral("SD01.WAV")), played.size()) << played.join(' ').toStdString();
}

TEST_F(StepRunnerTest, OnlyTheFirstStepCountCodesRun) {
  writeSound(1);
  writeSound(2);
  // StepCount 1 ends the run after entry 0, so 51 never plays even though it is in the program.
  pickProgram(QStringLiteral("5051"), 1);
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(soundsPlayed(), QStringList{QStringLiteral("SD01.WAV")});
}

TEST_F(StepRunnerTest, ADeckTooSmallForTheSpreadReloadsItWithoutRunningAStep) {
  writeSound(1);
  SpreadDef spread = ScenarioSpread(QStringLiteral("50"));
  // A 22-card deck is too small for 78 positions. The start reloads the spread instead of running
  // code 50, which shows as DeckOrder[1] going from 5 back to 1.
  spread.PositionCount = 78;
  spread.DeckCount = 22;
  spread.DeckList = spread.DeckList.left(44);
  writeSpread(1, spread);
  pickSpread(1);
  context.deck.DeckOrder[1] = 5;
  table.message()->show();
  pressStart();
  EXPECT_TRUE(sounds->played.isEmpty());
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_TRUE(context.run.StopRequested);
  EXPECT_TRUE(context.state.SpreadLoaded);
  EXPECT_EQ(context.state.CurrentSpread, 1);
  EXPECT_EQ(context.deck.DeckOrder[1], 1) << "the spread was read again";
  EXPECT_FALSE(table.message()->isVisible());
  EXPECT_TRUE(messages.shown.isEmpty()) << "no message is shown";
}

TEST_F(StepRunnerTest, AProceedWhileNothingWaitsIsNotCarriedIntoTheNextWait) {
  pacing->stepBudget = 5;
  // With forty message entries and a budget of 5, the run is still busy when the right click
  // comes, so that proceed arrives while nothing waits. If it were kept, the 37 pause would be
  // passed at once.
  pickProgram(QStringLiteral("01").repeated(40) + QStringLiteral("37"));
  pressStart();
  ASSERT_EQ(pacing->paused(), 1) << "still among the messages";
  rightClickTable();
  settleUntilItWaits();
  EXPECT_FALSE(context.run.ProceedSignal) << "the pause cleared the signal before waiting";
  EXPECT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  rightClickTable();
  EXPECT_EQ(runner.runsUnderWay(), 0);
}

TEST_F(StepRunnerTest, AfterTheLastEntryAClickOnlySendsAProceedThatNothingTakes) {
  pickProgram(QStringLiteral("01"));
  pressStart();
  ASSERT_EQ(runner.runsUnderWay(), 0);
  rightClickTable();
  // The proceed is still recorded, but with no run left nothing reads it.
  EXPECT_TRUE(context.run.ProceedSignal);
  EXPECT_EQ(runner.runsUnderWay(), 0) << "nothing starts again";
}

TEST_F(StepRunnerTest, TheRightButtonStartsAndProceedsFromTheTableItsLabelsAndTheMessage) {
  // After the first pause card 1 is shown, and position 2 is excluded. Right clicks on a card box,
  // on a position label and on the message each move the run on.
  SpreadDef spread = ScenarioSpread(QStringLiteral("05373701"));
  spread.Positions[2].Excluded = 1;
  writeSpread(1, spread);
  pickSpread(1);
  rightClickTable();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(table.cardBox(1)->isVisible());
  const int waits = pacing->waits;
  click(table.cardBox(1), Qt::RightButton);
  EXPECT_TRUE(runWaitsForUser());
  EXPECT_GT(pacing->waits, waits) << "the card's right button proceeded to the second pause";
  click(table.positionLabel(3), Qt::RightButton);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_TRUE(table.message()->isVisible());
  click(table.message(), Qt::RightButton);
  EXPECT_TRUE(context.run.ProceedSignal);
}

TEST_F(StepRunnerTest, WhileCardsMayBeOpenedTheRightButtonOnACardBelongsToTheOpening) {
  // While opening is active, a right click on card 1 does not proceed. A right click on the
  // excluded position 2 ends the opening and reaches the 37 pause.
  SpreadDef spread = ScenarioSpread(QStringLiteral("0826283701"));
  spread.Positions[2].Excluded = 1;
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(context.state.OpeningActive);
  EXPECT_TRUE(context.state.ManualOpening);
  EXPECT_TRUE(context.state.MoveWhileOpening);
  click(table.cardBox(1), Qt::RightButton);
  EXPECT_FALSE(context.run.ProceedSignal) << "an opening position does not proceed";
  click(table.cardBox(2), Qt::RightButton);
  EXPECT_EQ(startCaption(), QStringLiteral("次へ")) << "the excluded position proceeded to the pause";
  EXPECT_FALSE(context.state.OpeningActive);
  EXPECT_FALSE(context.state.ManualOpening);
  EXPECT_FALSE(context.state.MoveWhileOpening);
}

TEST_F(StepRunnerTest, TheEndOfAnOpeningStepTurnsEveryCardBackAndEmptiesTheMeaningDisplay) {
  pickProgram(QStringLiteral("2737"));
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  // The opened slots and bar texts are set by hand, so the next start press, which ends the 27
  // step, must clear them.
  context.deck.SlotOpened[1] = 1;
  context.deck.SlotOpened[3] = 1;
  table.upperBarText()->setCaption(QStringLiteral("始まり"));
  table.lowerBarText()->setCaption(QStringLiteral("停滞"));
  table.meaningPanel()->show();
  pressStart();
  EXPECT_EQ(context.deck.SlotOpened[1], 0);
  EXPECT_EQ(context.deck.SlotOpened[3], 0);
  EXPECT_EQ(table.upperBarText()->caption(), QString());
  EXPECT_EQ(table.lowerBarText()->caption(), QString());
  EXPECT_FALSE(table.meaningPanel()->isVisible());
}

TEST_F(StepRunnerTest, TheEndOfTheSpreadShowsTheStartScreenAndRunsNothingAfterIt) {
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  ASSERT_TRUE(picture.save(dir.path(QStringLiteral("PICT/BACK03.BMP"))));
  context.settings.UseStartBackground = 1;
  // StartBackground 2 loads BACK03.BMP, one above the setting, just as BackgroundNumber 1 loads
  // BACK02.
  context.settings.StartBackground = 2;
  context.settings.StretchBackground = 1;
  context.settings.StartMessage = QStringLiteral("ようこそ");
  context.state.ButtonNormalBack = 0x00FF00;
  context.state.ButtonSelectedBack = 0x0000FF;
  // Code 38 ends the spread, so the 01 after it must never show the message. The end clears
  // Description1, CurrentSpread and both button highlights, and it shows the start message.
  SpreadDef spread = ScenarioSpread(QStringLiteral("083801"));
  spread.Description1 = QStringLiteral("説明");
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(context.state.CurrentSpread, 0);
  EXPECT_TRUE(context.run.StopRequested);
  EXPECT_FALSE(table.message()->isVisible()) << "the entry after the end never ran";
  EXPECT_FALSE(table.cardBox(1)->isVisible());
  EXPECT_TRUE(context.spread.Description1.isEmpty());
  EXPECT_EQ(table.surface()->backPicture().size(), QSize(30, 20)) << "never stretched";
  EXPECT_EQ(table.stripButton(1)->backColour(), QColor(Qt::green));
  EXPECT_EQ(table.menuButton(kStartButtonIndex)->backColour(), QColor(Qt::green));
  EXPECT_EQ(startCaption(), QString());
  EXPECT_TRUE(table.startMessage()->isVisible());
  EXPECT_EQ(table.startMessage()->caption(), QStringLiteral("ようこそ"));

  rightClickTable();
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0) << "with no spread on the table nothing starts";
}

TEST_F(StepRunnerTest, BackgroundAndSoundCodesShowRemoveAndPlay) {
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::cyan);
  ASSERT_TRUE(picture.save(dir.path(QStringLiteral("PICT/BACK02.BMP"))));
  context.settings.StretchBackground = 0;
  writeSound(1);
  writeSound(10);
  // Code 41 shows BACK02.BMP at its own size and 37 pauses. Then 50 and 59 play SD01 and SD10, in
  // that order.
  pickProgram(QStringLiteral("41375059"));
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(table.surface()->backPicture().size(), QSize(10, 10));
  pressStart();
  EXPECT_EQ(soundsPlayed(), (QStringList{QStringLiteral("SD01.WAV"), QStringLiteral("SD10.WAV")}));

  // A fresh pick of 41, then 39, then a 37 pause shows that code 39 takes the background off
  // again.
  pickProgram(QStringLiteral("413937"));
  pressStart();
  EXPECT_TRUE(table.surface()->backPicture().isNull());
}

TEST_F(StepRunnerTest, TheSpecialBoxCodesPutTheirCardsFaceDownAndMarkThem) {
  context.state.SignificatorChosen = false;
  // The program runs code 32 twice and then 33. The second 32 shows box 79 again, and 33 sets
  // KeyCardPlanned and puts box 81 face down.
  pickProgram(QStringLiteral("32323337"));
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(context.state.MeaningCardInUse);
  EXPECT_TRUE(table.specialBox(79)->isVisible()) << "the second mark shows the box again";
  EXPECT_TRUE(table.specialBox(81)->isVisible());
  EXPECT_EQ(context.spread.KeyCardPlanned, 1);
  EXPECT_EQ(table.specialBox(81)->picture().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(StepRunnerTest, TheInternalShuffleMixesTheDeckOnAClearTableWithoutWaiting) {
  // DeckList changes, but DeckOrder must stay a permutation of 1 to 78, which the sort below
  // checks.
  pickProgram(QStringLiteral("0812"));
  const QString before = context.spread.DeckList;
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_FALSE(table.cardBox(1)->isVisible()) << "the table was cleared";
  EXPECT_NE(context.spread.DeckList, before);
  QList<int> order;
  for (int i = 1; i <= 78; ++i) order << context.deck.DeckOrder[i];
  std::sort(order.begin(), order.end());
  for (int i = 1; i <= 78; ++i) ASSERT_EQ(order[i - 1], i);
  EXPECT_EQ(context.spread.InitialDeckList, before) << "the spread's own list stays for action 22";
}

TEST_F(StepRunnerTest, ALeftPressOnTheTableEndsARunningShuffle) {
  pickProgram(QStringLiteral("37"));
  context.state.ShuffleRunning = true;
  // A second left press with no shuffle running must leave the flag false rather than toggle it.
  leftClickTable();
  EXPECT_FALSE(context.state.ShuffleRunning);
  leftClickTable();
  EXPECT_FALSE(context.state.ShuffleRunning);
}

TEST_F(StepRunnerTest, NoStartOrProceedWhileACardMotionRuns) {
  pickProgram(QStringLiteral("37"));
  // MotionBusy alone blocks both the right click and the start press; once it is cleared, the same
  // press starts the run.
  context.run.MotionBusy = true;
  rightClickTable();
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_TRUE(context.run.AwaitingStart);
  context.run.MotionBusy = false;
  pressStart();
  EXPECT_TRUE(runWaitsForUser());
}

}  // namespace
}  // namespace quillory
