/*
 * Tests for laying out a spread on the table: metrics, centring the message, card backs at their
 * positions (placed at once or flown from a pile), position labels, lines between card boxes,
 * clearing, name labels and the combined layout actions. The fixture supplies a context holding
 * the spread, settings, deck and run state, a TableScene, and a pacing recorder. The recorder
 * counts delays and sleeps and calls onStep at each pause, so tests can watch the motion of a
 * coroutine frame by frame. The layout coroutines finish without real waiting, and the tests
 * assert this with isReady().
 */
#include <gtest/gtest.h>

#include "display/spread_display.h"
#include "session/run_control.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

class SpreadDisplayTest : public TableFixture {
 protected:
  // Three positions: upright at (100, 200), sideways at (301, 150), upright at (500, 400).
  void threePositions() {
    // Positions are indexed from 1. Placement 1 marks the sideways position, which takes the 60 x
    // 40 back instead of the upright 40 x 60 one.
    SpreadDef& s = context.spread;
    s.PositionCount = 3;
    s.Positions[1].CardX = 100;
    s.Positions[1].CardY = 200;
    s.Positions[2].CardX = 301;
    s.Positions[2].CardY = 150;
    s.Positions[2].Placement = 1;
    s.Positions[3].CardX = 500;
    s.Positions[3].CardY = 400;
  }
  // Reads a box's geometry as one rect, so a whole placement is compared in a single expectation.
  QRectF boxRect(int i) const {
    const PictureBox* box = table.cardBox(i);
    return QRectF(box->left(), box->top(), box->width(), box->height());
  }
};

TEST(TableMetricsTest, CentreIsHalfTheOuterSizeRoundedHalfToEven) {
  struct Case {
    QSize outer;
    int centreX;
    int centreY;
  };
  // 816 x 612 halves to 408, 306. 817 x 613 gives 408.5 and 306.5, which round half to even down
  // to 408, 306. 819 x 615 gives 409.5 and 307.5, which round up to 410, 308.
  for (const Case& c : {Case{{816, 612}, 408, 306}, Case{{817, 613}, 408, 306}, Case{{819, 615}, 410, 308}}) {
    TableScene table;
    // The inner size is the outer size less 16 by 39. The centre comes from the outer size, which
    // must be kept unchanged.
    table.setTableSize(c.outer - QSize(16, 39), c.outer);
    ComputeTableMetrics(table);
    EXPECT_EQ(table.metrics().centreX, c.centreX) << c.outer.width();
    EXPECT_EQ(table.metrics().centreY, c.centreY) << c.outer.height();
    EXPECT_EQ(table.outerSize().width(), c.outer.width());
    EXPECT_EQ(table.outerSize().height(), c.outer.height());
  }
}

TEST_F(SpreadDisplayTest, MessageIsCentredOnTheTableCentre) {
  context.spread.Message = QStringLiteral("カードを引いてください");
  ShowTableMessage(context, table);
  const TableLabel* message = table.message();
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->caption(), context.spread.Message);
  // The fixture's table centre is (408, 306). The message is centred on it using half its own
  // width and height as doubles.
  EXPECT_DOUBLE_EQ(message->left(), 408 - message->width() / 2.0);
  EXPECT_DOUBLE_EQ(message->top(), 306 - message->height() / 2.0);
}

TEST_F(SpreadDisplayTest, LayOutCardsCentresEachBackOnItsPointByPlacement) {
  threePositions();
  context.settings.CardMotionDelay = 1234;
  // Box 7 belongs to no position, so LayOutCards must hide it.
  table.cardBox(7)->show();
  auto run = LayOutCards(context, table);
  ASSERT_TRUE(run.isReady());
  // The upright back is 40 x 60, so the point (100, 200) gives the corner (80, 170). The sideways
  // back, 60 x 40 around (301, 150), gives (271, 130).
  EXPECT_EQ(boxRect(1), QRectF(80, 170, 40, 60));
  EXPECT_EQ(boxRect(2), QRectF(271, 130, 60, 40)) << "sideways positions take the sideways back";
  EXPECT_EQ(boxRect(3), QRectF(480, 370, 40, 60));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(table.cardBox(i)->isVisible());
  EXPECT_FALSE(table.cardBox(7)->isVisible());
  // One pause of CardMotionDelay for each card laid.
  EXPECT_EQ(pacing->delays, 3);
  EXPECT_EQ(pacing->delayTotal, 3 * 1234);
  // The bars end up above the cards, so a laid card never covers the menu bar or the strip.
  EXPECT_GT(table.menuBar()->zValue(), table.cardBox(3)->zValue());
  EXPECT_GT(table.strip()->zValue(), table.cardBox(3)->zValue());
}

// PositionCount is left at zero. A box already raised to the front stays hidden and is still
// pushed below the bars.
TEST_F(SpreadDisplayTest, NoPositionsLaysOutNothingButStillRaisesTheBars) {
  table.bringToFront(table.cardBox(1));
  auto run = LayOutCards(context, table);
  EXPECT_FALSE(table.cardBox(1)->isVisible());
  EXPECT_GT(table.menuBar()->zValue(), table.cardBox(1)->zValue());
}

TEST(FlightPointTest, EachStepIsComputedFromTheStartAndTruncatedTowardZero) {
  struct Case {
    int dx, dy, frames, k;
    QPoint expected;
  };
  // The pile corner for this table. The first three cases trace an offset of (-308, -76) over 3
  // frames.
  const QPoint start(388, 276);
  const Case cases[] = {
      {-308, -76, 3, 1, {286, 251}},  // -102.67 → -102, -25.33 → -25
      {-308, -76, 3, 2, {183, 226}},  // -205.33 → -205, -50.67 → -50
      {-308, -76, 3, 3, {80, 200}},   // the last step lands exactly
      {100, 7, 1, 1, {488, 283}},     // one frame: a single jump
      {100, 7, 0, 0, {488, 283}},     // no frames: straight to the end
      {10, 10, 1000, 999, {397, 285}},
  };
  for (const Case& c : cases) {
    // Each step is start + offset * k / frames, truncated and computed from the start rather than
    // from the previous step, so rounding never drifts. Zero frames goes straight to the end
    // point.
    EXPECT_EQ(FlightPoint(start, c.dx, c.dy, c.frames, c.k), c.expected) << c.dx << "," << c.dy << " " << c.k;
  }
}

TEST_F(SpreadDisplayTest, FlyingLayoutMovesEachCardFromThePileAndLandsItByItsRealSize) {
  threePositions();
  context.settings.CardMoveFrames = 4;
  std::vector<QRectF> flightOfCard2;
  bool busyDuringFlight = false;
  pacing->onStep = [&] {
    const PictureBox* box = table.cardBox(2);
    // Records a rect only when it changed, so several pauses with the box at rest give a single
    // entry.
    if (box->isVisible() && (flightOfCard2.empty() || flightOfCard2.back() != boxRect(2))) {
      flightOfCard2.push_back(boxRect(2));
    }
    // MotionBusy must be seen true at some pause and false once the run has ended.
    busyDuringFlight = busyDuringFlight || context.run.MotionBusy;
  };
  auto run = LayOutCardsWithMotion(context, table);
  ASSERT_TRUE(run.isReady());
  EXPECT_TRUE(busyDuringFlight);
  EXPECT_FALSE(context.run.MotionBusy);
  // Pile corner: centre (408, 306) less half the upright back (20, 30).
  ASSERT_GE(flightOfCard2.size(), 5u);
  // The first rect seen is the pile corner with the upright back.
  EXPECT_EQ(flightOfCard2.front(), QRectF(388, 276, 40, 60));
  // The offset from the table centre to position 2's point. FlightPoint moves the pile corner by
  // this offset.
  const int dx = 301 - 408;
  const int dy = 150 - 306;
  // The last frame is followed at once by the landing, so steps 1-3 are the ones seen between pauses.
  for (int k = 1; k <= 3; ++k) {
    const QPoint step = FlightPoint({388, 276}, dx, dy, 4, k);
    EXPECT_EQ(flightOfCard2[k], QRectF(step.x(), step.y(), 40, 60)) << "step " << k << " still shows the upright back";
  }
  EXPECT_EQ(boxRect(2), QRectF(271, 130, 60, 40)) << "on arrival the sideways back, centred by its own size";
  EXPECT_EQ(boxRect(1), QRectF(80, 170, 40, 60));
  EXPECT_EQ(boxRect(3), QRectF(480, 370, 40, 60));
}

TEST_F(SpreadDisplayTest, AStopDuringTheFlightLeavesPlacedCardsAndTheRestOnThePile) {
  threePositions();
  context.settings.CardMoveFrames = 3;
  pacing->onStep = [&] {
    // Stops as soon as card 1 has landed. The StopRequested check keeps StopAllRuns from being
    // called again on later pauses.
    if (boxRect(1) == QRectF(80, 170, 40, 60) && !context.run.StopRequested) {
      StopAllRuns(context.run, context.pacing());
    }
  };
  auto run = LayOutCardsWithMotion(context, table);
  ASSERT_TRUE(run.isReady());
  EXPECT_EQ(boxRect(1), QRectF(80, 170, 40, 60));
  // Card 3 never left the pile corner (388, 276).
  EXPECT_EQ(boxRect(3), QRectF(388, 276, 40, 60)) << "still on the pile";
}

TEST_F(SpreadDisplayTest, OnlyTheSpreadsLabelCountIsShownEachCentredOnItsPoint) {
  SpreadDef& s = context.spread;
  // Ten positions carry labels, but LabelCount 3 limits the display to the first three.
  s.PositionCount = 10;
  s.LabelCount = 3;
  for (int i = 1; i <= 10; ++i) {
    s.Positions[i].LabelText = QStringLiteral("位置%1").arg(i);
    s.Positions[i].LabelX = 50 * i + 1;
    s.Positions[i].LabelY = 100;
  }
  auto run = ShowPositionLabels(context, table);
  for (int i = 1; i <= 3; ++i) {
    const TableLabel* label = table.positionLabel(i);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->caption(), s.Positions[i].LabelText);
    // Integer halving here, unlike the double halving used for the message and names.
    EXPECT_EQ(label->left(), 50 * i + 1 - label->width() / 2);
    EXPECT_EQ(label->top(), 100 - label->height() / 2);
  }
  EXPECT_FALSE(table.positionLabel(4)->isVisible());
}

TEST_F(SpreadDisplayTest, LinesJoinTheBoxCentresWhereTheyStandInTheLineColour) {
  threePositions();
  SpreadDef& s = context.spread;
  s.LineFrom[0] = 1;
  s.LineTo[0] = 3;
  s.LineEnabled[0] = 1;
  s.LineFrom[1] = 1;
  s.LineTo[1] = 2;
  s.LineEnabled[1] = 2;  // only 1 draws
  s.LineWidth = 0;
  context.settings.LineColour = QString::number(0x0000FF);  // red in 0x00BBGGRR
  // Under mode "13" the line takes the pen colour. Mode "6" in the next test inverts the pixels
  // instead.
  context.settings.LineDrawMode = QStringLiteral("13");
  table.surface()->setBackColour(Qt::white);
  // Cards are laid first because line ends are taken from the box centres.
  auto run = LayOutCards(context, table);
  table.cardBox(3)->moveTo(480, 200);  // moved after the layout: the line follows the box
  DrawSpreadLines(context, table);
  EXPECT_EQ(s.LineWidth, 1) << "a width of 0 becomes 1 in the spread itself";
  const QImage& image = table.surface()->image();
  EXPECT_EQ(image.pixelColor(300, 215), QColor(Qt::red)) << "from (100,200) to (500,230)";
  EXPECT_EQ(image.pixelColor(300, 217), QColor(Qt::white)) << "one pixel wide";
  // (200, 175) lies on the 1-to-2 line that is enabled with 2.
  EXPECT_EQ(image.pixelColor(200, 175), QColor(Qt::white)) << "a line enabled with 2 is not drawn";
}

TEST_F(SpreadDisplayTest, InvertingLinesDrawnTwiceLeaveTheTableAsItWas) {
  threePositions();
  context.spread.LineFrom[0] = 1;
  context.spread.LineTo[0] = 3;
  context.spread.LineEnabled[0] = 1;
  context.spread.LineWidth = 2;
  context.settings.LineDrawMode = QStringLiteral("6");
  auto run = LayOutCards(context, table);
  const QImage before = table.surface()->image();
  DrawSpreadLines(context, table);
  // Inverting a pixel twice restores it, so a second draw erases the first.
  EXPECT_NE(table.surface()->image(), before);
  DrawSpreadLines(context, table);
  EXPECT_EQ(table.surface()->image(), before);
}

TEST_F(SpreadDisplayTest, ClearTableHidesTheSpreadErasesLinesAndPutsTheKindsUprightBackOnEveryBox) {
  threePositions();
  // ClearTable puts the upright back of this Kind on all 78 boxes. The test reads blue at the
  // back's corner.
  context.spread.Kind = 1;
  context.spread.LineFrom[0] = 1;
  context.spread.LineTo[0] = 3;
  context.spread.LineEnabled[0] = 1;
  table.surface()->setBackColour(Qt::white);
  auto run = LayOutCards(context, table);
  DrawSpreadLines(context, table);
  ShowTableMessage(context, table);
  table.meaningPanel()->show();
  table.topBottomButton(1)->show();
  // ClearTable must also disarm the names.
  context.state.ShowNamesOnOpen = true;

  ClearTable(context, table);
  for (int i = 1; i <= 78; ++i) {
    EXPECT_FALSE(table.cardBox(i)->isVisible());
    EXPECT_EQ(table.cardBox(i)->picture().toImage().pixelColor(0, 0), QColor(Qt::blue)) << i;
  }
  EXPECT_FALSE(table.message()->isVisible());
  EXPECT_FALSE(table.meaningPanel()->isVisible());
  EXPECT_FALSE(table.topBottomButton(1)->isVisible());
  EXPECT_FALSE(context.state.ShowNamesOnOpen);
  // (300, 300) lies on the line from (100, 200) to (500, 400), so white there shows the line was
  // erased.
  EXPECT_EQ(table.surface()->image().pixelColor(300, 300), QColor(Qt::white));
}

TEST_F(SpreadDisplayTest, NamesAppearOnlyAfterArmingAndShowTheCardInTheSlot) {
  context.cards.Tarot[17].Name = QStringLiteral("星");
  context.spread.Positions[2].NameX = 300;
  context.spread.Positions[2].NameY = 250;
  // Slot 2 holds card 17, whose name is shown at position 2's name point.
  context.deck.SlotCard[2] = 17;
  table.nameLabel(2)->show();
  // Arming hides the name labels and sets ShowNamesOnOpen. A name appears only on a later
  // ShowCardName for its slot.
  ArmCardNames(context, table);
  EXPECT_FALSE(table.nameLabel(2)->isVisible());
  EXPECT_TRUE(context.state.ShowNamesOnOpen);
  ShowCardName(context, table, 2);
  const TableLabel* name = table.nameLabel(2);
  EXPECT_TRUE(name->isVisible());
  EXPECT_EQ(name->caption(), QStringLiteral("星"));
  EXPECT_DOUBLE_EQ(name->left(), 300 - name->width() / 2.0);
}

TEST_F(SpreadDisplayTest, LayoutActionsCombineCardsLabelsLinesAndNames) {
  threePositions();
  context.spread.LabelCount = 2;
  context.spread.LineFrom[0] = 1;
  context.spread.LineTo[0] = 2;
  context.spread.LineEnabled[0] = 1;
  table.surface()->setBackColour(Qt::white);
  struct Case {
    int action;
    bool cards, labels, lines, armed;
  };
  // Each row gives an action number and whether it shows cards and labels, draws lines and arms
  // names. Action 9 draws lines without laying cards.
  const Case cases[] = {{4, true, true, false, true},  {5, true, true, true, false},   {6, true, false, false, true},
                        {7, true, true, false, false}, {8, true, false, false, false}, {9, false, false, true, false}};
  for (const Case& c : cases) {
    // Clearing first keeps each action's result apart from the one before.
    ClearTable(context, table);
    auto run = LayOutSpread(context, table, c.action);
    EXPECT_EQ(table.cardBox(1)->isVisible(), c.cards) << c.action;
    EXPECT_EQ(table.positionLabel(1)->isVisible(), c.labels) << c.action;
    bool lined = false;
    // On the line from (100, 200) to (301, 150), y at x = 200 is about 175.1, so the band 170 to
    // 180 catches it.
    for (int y = 170; y <= 180; ++y) lined = lined || table.surface()->image().pixelColor(200, y) != QColor(Qt::white);
    EXPECT_EQ(lined, c.lines) << c.action;
    EXPECT_EQ(context.state.ShowNamesOnOpen, c.armed) << c.action;
  }
}

}  // namespace
}  // namespace quillory
