/*
 * Tests StartSpread, which reads a slot's spread file into the context and shows its message,
 * layout, line, labels and background as the file's flags ask. Also tests the helpers
 * ClearSpreadDef, ScanProgramForKeyCard and ResetInteraction. The fixture sets the line colour, a
 * name for every slot and a white surface. Each test writes spread files into its directory, calls
 * start(slot) and then reads context fields and table elements. The pacing hook lets StartSpread
 * be called again from inside a running start, which is how a second pick mid-layout is tested.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "display/spread_display.h"
#include "engine/spread_start.h"
#include "session/run_control.h"
#include "support/spread_fields.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

// Two upright positions joined by a line, with labels, a message and a key card in its program.
SpreadDef TwoCardSpread() {
  // The positions at (100, 200) and (500, 200) put the joining line through (300, 200). The
  // program "102333" with StepCount 3 holds the codes 10, 23 and 33, and that whole 33 is what
  // makes KeyCardPlanned 1.
  SpreadDef s;
  s.FileName = QStringLiteral("二枚");
  s.PositionCount = 2;
  s.LabelCount = 2;
  s.Positions[1] = SpreadPosition{100, 200, 0, 0, QStringLiteral("過去"), 100, 250, 100, 150, 0};
  s.Positions[2] = SpreadPosition{500, 200, 0, 0, QStringLiteral("未来"), 500, 250, 500, 150, 0};
  s.LineFrom[0] = 1;
  s.LineTo[0] = 2;
  s.LineEnabled[0] = 1;
  s.LineWidth = 1;
  s.DeckList = QStringLiteral("010203");
  s.DeckCount = 3;
  s.Message = QStringLiteral("心を静めて");
  s.Program = QStringLiteral("102333");
  s.StepCount = 3;
  s.MessageAtStart = 1;
  s.LayoutAtStart = 1;
  s.MeaningPanelX = 20;
  s.MeaningPanelY = 30;
  s.MeaningCardBoxX = 700;
  s.MeaningCardBoxY = 100;
  s.SignificatorBoxX = 700;
  s.SignificatorBoxY = 300;
  s.KeyCardBoxX = 700;
  s.KeyCardBoxY = 450;
  return s;
}

class SpreadStartTest : public TableFixture {
 protected:
  SpreadStartTest() {
    // The pixel checks below expect the line drawn with this setting to show Qt::red.
    context.settings.LineColour = QString::number(0x0000FF);
    context.settings.LineDrawMode = QStringLiteral("13");
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("スプレッド%1").arg(i);
    table.surface()->setBackColour(Qt::white);
  }
  void start(int slot) {
    auto run = StartSpread(context, table, slot);
    // A failed ASSERT here returns only from this helper, so the calling test goes on running.
    ASSERT_TRUE(run.isReady());
  }
  QColor surfaceAt(int x, int y) const { return table.surface()->image().pixelColor(x, y); }
};

TEST_F(SpreadStartTest, AMissingSpreadFileSaysSoAndStillWaitsForStart) {
  context.state.ListPage = 2;
  start(4);
  // The spread number is the list page times 50 plus the slot: page 2, slot 4 gives 104.
  EXPECT_EQ(context.state.CurrentSpread, 104);
  EXPECT_FALSE(context.state.SpreadLoaded);
  EXPECT_TRUE(context.run.AwaitingStart);
  EXPECT_FALSE(context.run.StartBusy);
  const TableLabel* message = table.message();
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->caption(), QStringLiteral("スプレッド設定ファイルが存在しません。"));
  // The message is centred on x 408, so its left edge moves with its width.
  EXPECT_DOUBLE_EQ(message->left(), 408 - message->width() / 2.0);
  EXPECT_EQ(table.menuButton(2)->caption(), QStringLiteral("スタート"));
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SpreadStartTest, ASpreadShowsItsMessageLayoutLinesAndLabelsAsItsFileAsks) {
  WriteSpreadFile(dir, 3, TwoCardSpread());
  start(3);
  const AppState& state = context.state;
  EXPECT_EQ(state.CurrentSpread, 3);
  EXPECT_TRUE(state.SpreadLoaded);
  EXPECT_TRUE(context.run.AwaitingStart);
  EXPECT_EQ(context.spread.Name, QStringLiteral("スプレッド3"));
  EXPECT_EQ(context.spread.InitialDeckList, QStringLiteral("010203"));
  EXPECT_EQ(context.spread.KeyCardPlanned, 1);
  EXPECT_TRUE(table.message()->isVisible());
  EXPECT_EQ(table.message()->caption(), QStringLiteral("心を静めて"));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(table.cardBox(i)->isVisible()) << i;
    EXPECT_TRUE(table.positionLabel(i)->isVisible()) << i;
  }
  EXPECT_FALSE(table.cardBox(3)->isVisible());
  // 480 is the position's CardX of 500 less 20.
  EXPECT_EQ(table.cardBox(2)->left(), 480);
  EXPECT_EQ(surfaceAt(300, 200), QColor(Qt::red)) << "the line between the two cards";
  EXPECT_EQ(table.positionLabel(2)->caption(), QStringLiteral("未来"));
  EXPECT_EQ(table.menuButton(2)->caption(), QStringLiteral("スタート"));
  // The special boxes are centred on their points with the upright back; the panel moved.
  EXPECT_EQ(table.specialBox(80)->left(), 680);
  EXPECT_EQ(table.specialBox(80)->top(), 270);
  EXPECT_EQ(table.meaningPanel()->pos(), QPointF(20, 30));
}

TEST_F(SpreadStartTest, TheStartedSpreadsStripButtonIsTheOnlySelectedOne) {
  context.state.ButtonNormalBack = 0x00FF00;
  context.state.ButtonSelectedBack = 0x0000FF;
  WriteSpreadFile(dir, 2, TwoCardSpread());
  // Slot 1 has no file, yet start(2) still has to take the selected colour away from slot 1's
  // button.
  start(1);
  start(2);
  EXPECT_EQ(table.stripButton(2)->backColour(), QColor(Qt::red));
  EXPECT_EQ(table.stripButton(1)->backColour(), QColor(Qt::green));
  EXPECT_EQ(table.menuButton(2)->backColour(), QColor(Qt::green));
}

TEST_F(SpreadStartTest, ARuneSpreadPutsTheRuneBackOnItsTwentyFiveCards) {
  SpreadDef rune = TwoCardSpread();
  rune.Kind = 1;
  rune.LayoutAtStart = 0;
  WriteSpreadFile(dir, 1, rune);
  start(1);
  EXPECT_EQ(context.spread.Kind, 1);
  // With LayoutAtStart 0 nothing is laid out, yet card box 25 and special box 81 already hold the
  // back picture for Kind 1.
  EXPECT_EQ(table.cardBox(25)->picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(table.specialBox(81)->picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(SpreadStartTest, AStartDuringARunningLayoutEndsTheFirstOne) {
  SpreadDef first = TwoCardSpread();
  first.PositionCount = 2;
  SpreadDef second = TwoCardSpread();
  second.Positions[1].CardX = 300;
  second.Positions[1].CardY = 400;
  second.LineEnabled[0] = 0;
  second.Message = QStringLiteral("二つ目");
  WriteSpreadFile(dir, 1, first);
  WriteSpreadFile(dir, 2, second);

  // The first spread's layout is under way (its first card is placed) when the user picks again.
  bool picked = false;
  // The hook runs on each pacing step. The picked flag makes the nested StartSpread for slot 2
  // happen only once, as soon as the first layout has shown card box 1.
  pacing->onStep = [&] {
    if (!picked && table.cardBox(1)->isVisible() && context.state.CurrentSpread == 1) {
      picked = true;
      auto again = StartSpread(context, table, 2);
      EXPECT_TRUE(again.isReady());
    }
  };
  start(1);
  ASSERT_TRUE(picked);
  EXPECT_EQ(context.state.CurrentSpread, 2);
  EXPECT_EQ(table.message()->caption(), QStringLiteral("二つ目"));
  // 280 is spread 2's CardX of 300 less 20. A value of 80, which is 100 less 20, would mean the
  // first run kept drawing.
  EXPECT_EQ(table.cardBox(1)->left(), 280) << "the second spread's place, not overwritten by the first";
  EXPECT_EQ(surfaceAt(300, 200), QColor(Qt::white)) << "the first spread never drew its line";
  EXPECT_FALSE(context.run.StopRequested);
}

TEST_F(SpreadStartTest, AStartWhileAnotherIsStillPreparingOnlyStopsBoth) {
  // StartBusy stands for a start that is still preparing. The new start then only raises
  // StopRequested, bumps RunGeneration and drops the pending proceed, and CurrentSpread stays 0.
  context.run.StartBusy = true;
  context.run.ProceedSignal = true;
  const quint64 generation = context.run.RunGeneration;
  start(5);
  EXPECT_TRUE(context.run.StopRequested);
  EXPECT_GT(context.run.RunGeneration, generation);
  EXPECT_FALSE(context.run.ProceedSignal);
  EXPECT_EQ(context.state.CurrentSpread, 0);
}

TEST_F(SpreadStartTest, TheSpreadsOwnBackgroundShowsTheBmpWhenGifAndBmpExist) {
  SpreadDef s = TwoCardSpread();
  s.BackgroundAtStart = 1;
  s.BackgroundNumber = 1;  // BACK02
  WriteSpreadFile(dir, 1, s);
  QImage gif(16, 16, QImage::Format_RGB32);
  gif.fill(Qt::green);
  // The PNG fallback covers Qt builds without a GIF writer; either way a file named BACK02.GIF
  // exists.
  ASSERT_TRUE(gif.save(dir.path("PICT/BACK02.GIF"), "GIF") || gif.save(dir.path("PICT/BACK02.GIF"), "PNG"));
  QImage bmp(16, 16, QImage::Format_RGB32);
  bmp.fill(Qt::magenta);
  ASSERT_TRUE(bmp.save(dir.path("PICT/BACK02.BMP"), "BMP"));
  start(1);
  // Green at (5, 5) would mean the GIF was picked. The 16 by 16 BMP is not stretched, so (700,
  // 500) stays white.
  EXPECT_EQ(surfaceAt(700, 500), QColor(Qt::white)) << "a plain picture keeps its own size";
  EXPECT_EQ(surfaceAt(5, 5), QColor(Qt::magenta));
}

TEST_F(SpreadStartTest, ClearSpreadDefEmptiesTheModelButLeavesWhatTheNextReadSets) {
  SpreadDef& s = context.spread;
  s = TwoCardSpread();
  s.Kind = 1;
  s.DesignWidth = 640;
  s.KeyCardBoxX = 9;
  s.Positions[1].Excluded = 1;
  // Text, counts, positions, lines and start flags are cleared. Kind, DesignWidth, the special box
  // places and each position's Excluded flag survive, and LoadedVersion is set to 1.3.
  ClearSpreadDef(context);
  EXPECT_EQ(s.PositionCount, 0);
  EXPECT_EQ(s.LabelCount, 0);
  EXPECT_TRUE(s.Program.isEmpty());
  EXPECT_TRUE(s.Message.isEmpty());
  EXPECT_TRUE(s.Positions[2].LabelText.isEmpty());
  EXPECT_EQ(s.Positions[2].CardX, 0);
  EXPECT_EQ(s.LineEnabled[0], 0);
  EXPECT_EQ(s.LayoutAtStart, 0);
  EXPECT_EQ(s.Kind, 1);
  EXPECT_EQ(s.DesignWidth, 640);
  EXPECT_EQ(s.KeyCardBoxX, 9);
  EXPECT_EQ(s.Positions[1].Excluded, 1);
  EXPECT_EQ(context.state.LoadedVersion, QStringLiteral("1.3"));
}

TEST_F(SpreadStartTest, KeyCardIsPlannedOnlyForAWholeCode33) {
  struct Case {
    const char* program;
    int planned;
  };
  // Codes are read as whole two-character entries. "0330" holds 03 and 30, and "033" ends in a
  // lone 3, so neither holds a 33.
  for (const Case& c : {Case{"0133", 1}, Case{"3301", 1}, Case{"0330", 0}, Case{"", 0}, Case{"033", 0}}) {
    context.spread.Program = QString::fromLatin1(c.program);
    context.spread.KeyCardPlanned = 0;
    ScanProgramForKeyCard(context);
    EXPECT_EQ(context.spread.KeyCardPlanned, c.planned) << c.program;
  }
}

// These three flags are what a motion or shuffle ended by a stop can leave set, and
// ResetInteraction must clear each of them.
TEST_F(SpreadStartTest, ResetInteractionReleasesAMotionEndedByAStop) {
  context.run.MotionBusy = true;
  context.state.ShuffleRunning = true;
  context.run.ProceedSignal = true;
  ResetInteraction(context);
  EXPECT_FALSE(context.run.MotionBusy);
  EXPECT_FALSE(context.state.ShuffleRunning);
  EXPECT_FALSE(context.run.ProceedSignal);
}

}  // namespace
}  // namespace quillory
