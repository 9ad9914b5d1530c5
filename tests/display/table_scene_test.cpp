/*
 * Tests for TableScene and its parts: looking up elements by kind and index, docking the strip,
 * the menu bar and the meaning bars, z ordering, reporting mouse hits through the pressed and
 * released signals, sizing labels, DrawingSurface layering, and the DrawStrokeInto line routine.
 * Scenes are built bare rather than through the table fixture, so each test sets the sizes it
 * relies on. DrawingSurface is checked by comparing image() against what paint() actually draws.
 */
#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include "display/table_scene.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::SolidPicture;

TEST(TableSceneTest, HoldsEveryElementUnderItsNameHiddenExceptTheBars) {
  TableScene table;
  struct Element {
    TableElement element;
    int first;
    int last;
  };
  // first and last give the inclusive index range each kind answers for. A range of -1 to -1 runs
  // once, for a kind with a single element asked for with index -1.
  const Element elements[] = {
      {TableElement::CardBox, 1, 81},          {TableElement::PositionLabel, 1, 78},
      {TableElement::NameLabel, 1, 78},        {TableElement::Message, -1, -1},
      {TableElement::StartMessage, -1, -1},    {TableElement::OperationLabel, -1, -1},
      {TableElement::SelectedNumber, -1, -1},  {TableElement::PileBox, 0, 2},
      {TableElement::TopBottomButton, 0, 2},   {TableElement::RangeLabel, 0, 2},
      {TableElement::ReverseButton, -1, -1},   {TableElement::SelectButton, -1, -1},
      {TableElement::MeaningCardBox, -1, -1},  {TableElement::SignificatorBox, -1, -1},
      {TableElement::KeyCardBox, -1, -1},      {TableElement::MeaningPanel, -1, -1},
      {TableElement::PanelLabel, 0, 3},        {TableElement::UpperBar, -1, -1},
      {TableElement::LowerBar, -1, -1},        {TableElement::BarText, 0, 1},
      {TableElement::UpperBarCaption, -1, -1}, {TableElement::LowerBarCaption, -1, -1},
      {TableElement::StripButton, 0, 50},      {TableElement::MenuButton, 0, 14},
  };
  for (const Element& e : elements) {
    for (int i = e.first; i <= e.last; ++i) {
      QGraphicsItem* item = table.element(e.element, i);
      ASSERT_NE(item, nullptr) << TableElementName(e.element) << " " << i;
      // Visibility is checked up to the scene, so an item shown under a hidden parent would also
      // count as hidden.
      EXPECT_FALSE(item->isVisibleTo(nullptr)) << TableElementName(e.element) << " " << i;
    }
  }
  // Only the strip and the menu bar start out shown.
  EXPECT_TRUE(table.element(TableElement::Strip)->isVisible());
  EXPECT_TRUE(table.element(TableElement::MenuBar)->isVisible());
  EXPECT_EQ(table.element(TableElement::CardBox, 12), table.cardBox(12));
  // The meaning card box and specialBox(79) are the same item.
  EXPECT_EQ(table.element(TableElement::MeaningCardBox), table.specialBox(79));
}

TEST(TableSceneTest, BarsAreDockedTopAndBottomAndFollowTheTableSize) {
  TableScene table;
  table.setScreenWidth(1280);
  // The inner size sets the scene rect. The outer size is the window's.
  table.setTableSize(QSize(900, 500), QSize(916, 539));
  EXPECT_EQ(table.strip()->pos(), QPointF(0, 0));
  // The menu bar sits kBarHeight above the bottom of the 500-high inner area.
  EXPECT_EQ(table.menuBar()->pos(), QPointF(0, 500 - TableScene::kBarHeight));
  // The strip's surface spans the screen width, not the table width.
  EXPECT_EQ(table.strip()->surfaceSize(), QSize(1280, TableScene::kBarHeight));
  EXPECT_EQ(table.sceneRect(), QRectF(0, 0, 900, 500));
}

TEST(TableSceneTest, MeaningBarsDockBesideTheStripAndTheMenuBarNeverOverThem) {
  TableScene table;
  table.setScreenWidth(1280);
  for (const QSize inner : {QSize(900, 500), QSize(1280, 800)}) {
    table.setTableSize(inner, inner + QSize(16, 39));
    const QRectF upper = table.upperBar()->sceneBoundingRect();
    const QRectF lower = table.lowerBar()->sceneBoundingRect();
    const QRectF strip = table.strip()->sceneBoundingRect();
    const QRectF menuBar = table.menuBar()->sceneBoundingRect();
    // At both table sizes, the meaning bars touch the strip and the menu bar exactly, have equal
    // non-zero heights, and never overlap them.
    EXPECT_EQ(upper.top(), strip.bottom()) << inner.height();
    EXPECT_EQ(lower.bottom(), menuBar.top()) << inner.height();
    EXPECT_GT(upper.height(), 0);
    EXPECT_EQ(lower.height(), upper.height());
    EXPECT_FALSE(upper.intersects(strip) || lower.intersects(menuBar)) << inner.height();
  }
}

TEST(TableSceneTest, BringToFrontAndSendToBackOrderTheElements) {
  TableScene table;
  PictureBox* a = table.cardBox(1);
  PictureBox* b = table.cardBox(2);
  // Each bringToFront puts an element above all others, so the one raised last ends on top.
  table.bringToFront(a);
  table.bringToFront(b);
  EXPECT_GT(b->zValue(), a->zValue());
  table.bringToFront(a);
  EXPECT_GT(a->zValue(), b->zValue());
  const qreal top = a->zValue();
  table.bringToFront(a);
  EXPECT_EQ(a->zValue(), top) << "the topmost element stays as it is";
  table.sendToBack(a);
  EXPECT_LT(a->zValue(), b->zValue());
  EXPECT_GT(a->zValue(), table.surface()->zValue()) << "nothing goes behind the table itself";
}

// Sends a scene mouse event straight to the scene. A release carries no buttons still held, which
// matches a real release.
void Press(TableScene& table, QPointF point, Qt::MouseButton button, QEvent::Type type) {
  QGraphicsSceneMouseEvent event(type);
  event.setScenePos(point);
  event.setButton(button);
  event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
  QCoreApplication::sendEvent(&table, &event);
}

TEST(TableSceneTest, MouseButtonsReportTheTopmostVisibleElementOrTheBareTable) {
  TableScene table;
  table.setTableSize(QSize(800, 600), QSize(800, 600));
  PictureBox* lower = table.cardBox(3);
  PictureBox* upper = table.cardBox(4);
  // Box 4 is raised last, so it is topmost over the shared point (110, 110).
  for (PictureBox* box : {lower, upper}) {
    box->setPicture(SolidPicture({40, 60}, Qt::red));
    box->moveTo(100, 100);
    box->show();
    table.bringToFront(box);
  }
  table.cardBox(5)->setPicture(SolidPicture({40, 60}, Qt::red));
  // Box 5 is never shown, so a click over it falls through to the bare table.
  table.cardBox(5)->moveTo(300, 300);  // hidden: clicks go through it

  QSignalSpy pressed(&table, &TableScene::pressed);
  QSignalSpy released(&table, &TableScene::released);
  Press(table, {110, 110}, Qt::LeftButton, QEvent::GraphicsSceneMousePress);
  // The release is far from any box and is still reported as box 4, the element pressed.
  Press(table, {500, 300}, Qt::LeftButton, QEvent::GraphicsSceneMouseRelease);
  // A right press over hidden box 5 is reported as Table with index -1.
  Press(table, {310, 310}, Qt::RightButton, QEvent::GraphicsSceneMousePress);
  // The release emits only released, so pressed counts two presses.
  ASSERT_EQ(pressed.size(), 2);
  EXPECT_EQ(pressed[0][0].value<TableElement>(), TableElement::CardBox);
  EXPECT_EQ(pressed[0][1].toInt(), 4);
  EXPECT_EQ(pressed[0][2].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(pressed[1][0].value<TableElement>(), TableElement::Table);
  EXPECT_EQ(pressed[1][1].toInt(), -1);
  ASSERT_EQ(released.size(), 1);
  EXPECT_EQ(released[0][0].value<TableElement>(), TableElement::CardBox)
      << "the release belongs to the element pressed";
  EXPECT_EQ(released[0][1].toInt(), 4);
}

TEST(TableSceneTest, ButtonsOnABarAreFoundThroughTheBar) {
  TableScene table;
  table.setTableSize(QSize(800, 600), QSize(800, 600));
  TableLabel* button = table.menuButton(7);
  button->setFixedSize(QSize(121, 15));
  button->moveTo(50, 6);
  button->show();
  // The button's (50, 6) is relative to the menu bar, so this scene point falls 10 px into the bar
  // and inside the button.
  QGraphicsItem* hit = table.elementAt(QPointF(60, 600 - TableScene::kBarHeight + 10));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(TableItemElement(*hit), TableElement::MenuButton);
  EXPECT_EQ(TableItemIndex(*hit), 7);
  // x = 400 lies past the button's 121 px width, so the hit is the bar itself.
  hit = table.elementAt(QPointF(400, 600 - TableScene::kBarHeight + 10));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(TableItemElement(*hit), TableElement::MenuBar);
}

TEST(TableLabelTest, SizesItselfToItsCaptionLineByLine) {
  TableLabel label;
  label.setCaption(QStringLiteral("過去"));
  // The size of a one-line, two-character caption, used as the unit for the checks below.
  const QSize one(label.width(), label.height());
  label.setCaption(QStringLiteral("過去の出来事"));
  EXPECT_GT(label.width(), one.width());
  EXPECT_EQ(label.height(), one.height());
  // CRLF splits the caption into lines. The width is that of the widest line and the height grows
  // by one line each.
  label.setCaption(QStringLiteral("過去\r\n過去"));
  EXPECT_EQ(label.width(), one.width());
  EXPECT_EQ(label.height(), 2 * one.height());
  // A fixed size overrides sizing by caption, even for a caption that would not fit.
  label.setFixedSize(QSize(121, 15));
  label.setCaption(QStringLiteral("とても長いスプレッドの名前です"));
  EXPECT_EQ(label.width(), 121);
  EXPECT_EQ(label.height(), 15);
}

TEST(DrawingSurfaceTest, DrawingsStayUntilErasedAndThePictureStaysAfterwards) {
  DrawingSurface surface;
  // The layers from bottom to top: back colour, back picture, then drawings.
  surface.ensureSize(QSize(100, 100));
  surface.setBackColour(Qt::white);
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  surface.setBackPicture(picture);
  surface.drawLine({0, 50}, {99, 50}, Qt::red, 1, DrawingSurface::DrawMode::CopyPen);
  EXPECT_EQ(surface.image().pixelColor(60, 50), QColor(Qt::red));
  // Growing keeps the drawings, and the new area shows the back colour.
  surface.ensureSize(QSize(200, 120));
  EXPECT_EQ(surface.image().pixelColor(60, 50), QColor(Qt::red)) << "growing keeps the drawings";
  EXPECT_EQ(surface.image().pixelColor(150, 110), QColor(Qt::white));
  // Erasing removes only the drawings and shows the picture and colour again.
  surface.eraseDrawings();
  EXPECT_EQ(surface.image().pixelColor(60, 50), QColor(Qt::white));
  EXPECT_EQ(surface.image().pixelColor(10, 10), QColor(Qt::blue));
}

TEST(DrawingSurfaceTest, AnInvertedLineDrawnTwiceDisappears) {
  DrawingSurface surface;
  surface.ensureSize(QSize(100, 100));
  surface.setBackColour(QColor(10, 200, 30));
  const QImage before = surface.image();
  surface.drawLine({5, 5}, {90, 70}, Qt::red, 3, DrawingSurface::DrawMode::Invert);
  EXPECT_NE(surface.image(), before);
  // Each channel becomes 255 minus its value in (10, 200, 30), whatever the pen colour.
  EXPECT_EQ(surface.image().pixelColor(5, 5), QColor(245, 55, 225)) << "inverts what lies below, whatever the pen";
  surface.drawLine({5, 5}, {90, 70}, Qt::red, 3, DrawingSurface::DrawMode::Invert);
  EXPECT_EQ(surface.image(), before);
}

// A surface that holds only its colour and picture paints them without an image of its own; what it
// paints must be what its image says at every step.
TEST(DrawingSurfaceTest, PaintsWhatItsImageShowsWithAndWithoutDrawings) {
  DrawingSurface surface;
  surface.ensureSize(QSize(100, 80));
  surface.setBackColour(QColor(250, 240, 200));
  QImage picture(140, 30, QImage::Format_RGB32);  // wider than the surface: cut at its edge
  picture.fill(Qt::blue);
  surface.setBackPicture(picture);
  // Paints into a black image of the surface size, so any pixel that paint leaves out stays black
  // and differs from image().
  const auto painted = [&surface] {
    QImage shown(surface.surfaceSize(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    surface.paint(&painter, nullptr, nullptr);
    return shown;
  };
  const auto expectSame = [&](const char* step) {
    const QImage image = surface.image();
    EXPECT_EQ(image.size(), surface.surfaceSize()) << step;
    EXPECT_EQ(painted(), image) << step;
  };
  expectSame("colour and picture only");
  // The 140-wide picture is cut at the surface's 100 px edge, so x = 99 is still blue.
  EXPECT_EQ(surface.image().pixelColor(99, 10), QColor(Qt::blue));
  EXPECT_EQ(surface.image().pixelColor(50, 50), QColor(250, 240, 200));
  surface.ensureSize(QSize(160, 90));
  expectSame("grown without drawings");
  // After growing to 160, the picture shows up to x = 139 and the colour lies beyond it.
  EXPECT_EQ(surface.image().pixelColor(139, 10), QColor(Qt::blue));
  EXPECT_EQ(surface.image().pixelColor(150, 10), QColor(250, 240, 200));
  surface.drawLine({0, 60}, {159, 60}, Qt::red, 1, DrawingSurface::DrawMode::CopyPen);
  expectSame("with a drawing");
  surface.ensureSize(QSize(200, 100));
  expectSame("grown with a drawing");
  EXPECT_EQ(surface.image().pixelColor(150, 60), QColor(Qt::red));
  EXPECT_EQ(surface.image().pixelColor(190, 95), QColor(250, 240, 200));
  // Setting a new back colour also erases the drawings.
  surface.setBackColour(Qt::white);
  expectSame("a new colour erases the drawings");
  EXPECT_EQ(surface.image().pixelColor(150, 60), QColor(Qt::white));
  // A fully transparent picture lets the back colour show everywhere.
  QImage seeThrough(300, 200, QImage::Format_ARGB32);
  seeThrough.fill(Qt::transparent);
  surface.setBackPicture(seeThrough);
  expectSame("a picture that lets the colour through");
  EXPECT_EQ(surface.image().pixelColor(50, 50), QColor(Qt::white));
}

TEST(DrawStrokeTest, LeavesOutTheEndPointAndDrawsOnlyStraightEdges) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::black);
  // A vertical stroke from y 2 to 6 sets rows 2 to 5 and leaves out the end point.
  DrawStrokeInto(image, {2, 2}, {2, 6}, Qt::white);
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(2, 6), QColor(Qt::black));
  // Right to left, the start (8, 8) is set and the end (5, 8) is left out.
  DrawStrokeInto(image, {8, 8}, {5, 8}, Qt::white);
  EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 8), QColor(Qt::black));
  const QImage unchanged = image;
  // A diagonal stroke draws nothing at all.
  DrawStrokeInto(image, {0, 0}, {3, 3}, Qt::white);
  DrawStrokeInto(image, {-5, 1}, {20, 1}, Qt::white);  // clipped, never out of the picture
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  // The clipped line still fills its row up to the last column, x = 9.
  EXPECT_EQ(image.pixelColor(9, 1), QColor(Qt::white));
}

}  // namespace
}  // namespace quillory
