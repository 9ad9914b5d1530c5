/*
 * Drags cards, the meaning panel and the operation label across the table through the scenario
 * fixture, to check where each lands and what the drag leaves behind. DragScenario lays out three
 * cards and reaches an opening step, with moving allowed or not by one code in the program. The
 * tests compare positions before and after dragBetween. One of them reads pixels from the table
 * surface to check that the lines between cards are drawn again after a card moves.
 */
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

class DragScenario : public ScenarioFixture {
 protected:
  // Three cards laid out, then an opening step, with or without leave to move the cards.
  void startOpening(bool moveAllowed) {
    const QString program =
        QStringLiteral("2308") + (moveAllowed ? QStringLiteral("26") : QString()) + QStringLiteral("2837");
    writeSpread(1, ScenarioSpread(program));
    pickSpread(1);
    pressStart();
    pressStart();  // the draw by seven
    settleUntilItWaits();
    ASSERT_TRUE(runWaitsForUser());
    ASSERT_TRUE(context.state.OpeningActive);
  }
};

TEST_F(DragScenario, ACardMovedWhileOpeningLandsWithItsGrabPointUnderThePointer) {
  startOpening(true);
  PictureBox* card = table.cardBox(1);
  const QPointF start = card->pos();
  // Grabbed 5 pixels in from its top left corner and dropped onto the second card.
  const QPointF grabbed = start + QPointF(5, 5);
  const QPointF dropped = table.cardBox(2)->pos() + QPointF(15, 25);
  // The item count is taken before the drag, so any copy added while dragging must be removed
  // again by the drop.
  const qsizetype items = table.items().size();
  dragBetween(grabbed, dropped);
  EXPECT_EQ(table.items().size(), items) << "the faint copy that followed the pointer is gone";
  // The card's top left goes to the drop point less the 5-pixel grab offset, so the grab point
  // ends up under the pointer.
  EXPECT_EQ(card->pos(), dropped - QPointF(5, 5));
  // (380, 270) is card 2's place before the drag; a drop onto it neither moves it nor swaps it
  // with the dragged card.
  EXPECT_EQ(table.cardBox(2)->pos(), QPointF(400 - 20, 300 - 30)) << "the card dropped on stays where it was";
  EXPECT_FALSE(tableDrag.dragging());
}

TEST_F(DragScenario, WithoutLeaveToMoveAPressOnlyOpensTheCard) {
  startOpening(false);
  PictureBox* card = table.cardBox(1);
  const QPointF start = card->pos();
  // Without the code, a 200-pixel sideways drag only counts as a press, which opens the card in
  // slot 1.
  dragBetween(start + QPointF(5, 5), start + QPointF(200, 5));
  EXPECT_EQ(card->pos(), start);
  EXPECT_EQ(context.deck.SlotOpened[1], 1);
}

TEST_F(DragScenario, ThePanelMovesWholeWhenDraggedByItsMeaningLabel) {
  writeSpread(1, ScenarioSpread(QStringLiteral("3137")));
  context.spread.MeaningDisplayMode = 0;
  pickSpread(1);
  table.meaningPanel()->setFixedSize(QSize(200, 300));
  pressStart();
  ASSERT_TRUE(table.meaningPanel()->isVisible());
  const QPointF panel = table.meaningPanel()->pos();
  TableLabel* meaning = table.panelLabel(3);
  // scenePos gives the grab point in table coordinates, while the later check compares the labels'
  // own pos() inside the panel.
  const QPointF grabbed = meaning->scenePos() + QPointF(10, 10);
  dragBetween(grabbed, grabbed + QPointF(100, 50));
  // The panel moves by exactly the drag, 100 right and 50 down.
  EXPECT_EQ(table.meaningPanel()->pos(), panel + QPointF(100, 50));
  EXPECT_EQ(meaning->pos().y(), table.panelLabel(2)->pos().y() + table.panelLabel(2)->height())
      << "the label keeps its place in the panel";
}

TEST_F(DragScenario, NothingLandsOnTheBareTableWhileThePilesAreShown) {
  // With operations shown, the operation label is visible together with the piles.
  context.settings.ShowCardOperations = 1;
  SpreadDef spread = ScenarioSpread(QStringLiteral("1937"));
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(table.operationLabel()->isVisible());
  TableLabel* label = table.operationLabel();
  const QPointF start = label->pos();
  // (30, 500) is bare table while the piles are shown, so the drop is refused and the label goes
  // back to where it was.
  dragBetween(label->sceneBoundingRect().center(), QPointF(30, 500));
  EXPECT_EQ(label->pos(), start);

  // Without piles the operation label goes where it is dropped.
  pressStart();
  // The label is shown again by hand so that the second drag has something to grab after the step.
  label->show();
  dragBetween(label->sceneBoundingRect().center(), QPointF(30, 500));
  EXPECT_NE(label->pos(), start);
}

TEST_F(DragScenario, TheLinesDrawnAgainJoinTheCardsAtTheirNewPlaces) {
  context.settings.LineColour = QString::number(0x0000FF);
  context.settings.LineDrawMode = QStringLiteral("13");
  table.surface()->setBackColour(Qt::white);
  SpreadDef spread = ScenarioSpread(QStringLiteral("2308262800093701"));
  spread.LineFrom[0] = 1;
  spread.LineTo[0] = 2;
  spread.LineEnabled[0] = 1;
  spread.LineWidth = 1;
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  pressStart();
  settleUntilItWaits();
  // Card 2 goes 200 pixels down; after the step the lines are drawn again.
  const QPointF grabbed = table.cardBox(2)->pos() + QPointF(20, 30);
  // The grab point lies inside card 2, and the drag is straight down, so only its y changes.
  dragBetween(grabbed, grabbed + QPointF(0, 200));
  pressStart();
  settleUntilItWaits();
  // The line runs from card 1's centre (250, 300) to card 2's new centre (400, 500).
  EXPECT_EQ(table.surface()->image().pixelColor(325, 400), QColor(Qt::red));
  // (325, 300) is the midpoint of the old line from (250, 300) to (400, 300); it must be back to
  // the white background, so the old line was cleared before the new one was drawn.
  EXPECT_EQ(table.surface()->image().pixelColor(325, 300), QColor(Qt::white));
}

}  // namespace
}  // namespace quillory
