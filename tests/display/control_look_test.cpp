/*
 * Tests the bevelled frames drawn around controls. FrameStrokes turns an element rectangle, a
 * raised or sunken state, a single or double choice and pixel or twip units into a list of
 * coloured line strokes; the first tests check that geometry exactly. The rest read pixels to
 * check that DrawTableFrame, DrawBarFrame, DrawWindowFrame and DrawDialogFrame paint those strokes
 * on the table surface, a bar, a FramedWindow, or the box that holds a control. Other cases cover
 * the normal and selected button looks held in context.state, and the error messages for missing
 * or foreign arguments. They also check that window frames replace earlier ones rather than piling
 * up, and that they can be cleared.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "display/colour_settings.h"
#include "display/control_look.h"
#include "display/table_scene.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// The background differs from every frame colour, so pixels inside and outside the frame show
// where nothing was drawn.
const QColor kBackground(0x20, 0x40, 0x60);

// One frame as its four strokes: left, bottom, right, top, from the top left corner.
std::vector<FrameStroke> Frame(QPoint topLeft, QPoint bottomRight, QColor lit, QColor shaded) {
  // The strokes run left, bottom, right, then top; the lit colour goes on the left and top, the
  // shaded one on the bottom and right.
  const QPoint bottomLeft(topLeft.x(), bottomRight.y());
  const QPoint topRight(bottomRight.x(), topLeft.y());
  return {{topLeft, bottomLeft, lit},
          {bottomLeft, bottomRight, shaded},
          {bottomRight, topRight, shaded},
          {topRight, topLeft, lit}};
}

std::vector<FrameStroke> Join(std::vector<FrameStroke> first, const std::vector<FrameStroke>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(FrameStrokes, GeometryOfEveryKindOfFrame) {
  const QColor light = kFrameLight;
  const QColor dark = kFrameDark;
  const QColor deep = kFrameDeep;
  // Element at (150, 300), 900 wide and 450 high: pixels and twips alike.
  const QRect element(150, 300, 900, 450);
  // A pixel frame lies one pixel out on the left and top (149, 299) and at x + width, y + height
  // on the far sides (1050, 750).
  const QPoint pixelTopLeft(149, 299);
  const QPoint pixelBottomRight(1050, 750);
  // A twip frame lies 10 out on the left and top but shares the pixel frame's bottom right. Its
  // second frame lies 30 out at the top left and 10 past the bottom right, at (1060, 760).
  const QPoint twipTopLeft(140, 290);
  const QPoint twipOuterTopLeft(120, 270);
  const QPoint twipOuterBottomRight(1060, 760);
  struct Case {
    const char* name;
    FrameState state;
    bool doubled;
    FrameUnits units;
    std::vector<FrameStroke> expected;
  };
  // A pixel double frame repeats the same rectangle. When sunken, the second pass turns the lit
  // side deep.
  const Case cases[] = {
      {"pixels raised", FrameState::Raised, false, FrameUnits::Pixels,
       Frame(pixelTopLeft, pixelBottomRight, light, dark)},
      {"pixels sunken", FrameState::Sunken, false, FrameUnits::Pixels,
       Frame(pixelTopLeft, pixelBottomRight, dark, light)},
      {"pixels raised double", FrameState::Raised, true, FrameUnits::Pixels,
       Join(Frame(pixelTopLeft, pixelBottomRight, light, dark), Frame(pixelTopLeft, pixelBottomRight, light, dark))},
      {"pixels sunken double", FrameState::Sunken, true, FrameUnits::Pixels,
       Join(Frame(pixelTopLeft, pixelBottomRight, dark, light), Frame(pixelTopLeft, pixelBottomRight, deep, light))},
      {"twips raised", FrameState::Raised, false, FrameUnits::Twips, Frame(twipTopLeft, pixelBottomRight, light, dark)},
      {"twips sunken", FrameState::Sunken, false, FrameUnits::Twips, Frame(twipTopLeft, pixelBottomRight, dark, light)},
      {"twips raised double", FrameState::Raised, true, FrameUnits::Twips,
       Join(Frame(twipTopLeft, pixelBottomRight, light, dark),
            Frame(twipOuterTopLeft, twipOuterBottomRight, light, dark))},
      {"twips sunken double", FrameState::Sunken, true, FrameUnits::Twips,
       Join(Frame(twipTopLeft, pixelBottomRight, dark, light),
            Frame(twipOuterTopLeft, twipOuterBottomRight, deep, light))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameStrokes(element, c.state, c.doubled, c.units), c.expected) << c.name;
  }
}

TEST(FrameStrokes, StartDownTheLeftEdgeFromTheTopLeftCorner) {
  const auto strokes = FrameStrokes(QRect(10, 20, 30, 15), FrameState::Raised, false, FrameUnits::Pixels);
  // For (10, 20, 30, 15): left 10 − 1 = 9, top 19, right 10 + 30 = 40, bottom 20 + 15 = 35.
  const std::vector<FrameStroke> expected = {{QPoint(9, 19), QPoint(9, 35), kFrameLight},
                                             {QPoint(9, 35), QPoint(40, 35), kFrameDark},
                                             {QPoint(40, 35), QPoint(40, 19), kFrameDark},
                                             {QPoint(40, 19), QPoint(9, 19), kFrameLight}};
  EXPECT_EQ(strokes, expected);
}

// The colours at a frame's corners and edge midpoints: each corner belongs to the edge that
// starts there (top left and top right lit, bottom corners shaded).
struct FramePixels {
  QRgb topLeft, topRight, bottomRight, bottomLeft, left, top, right, bottom, inside, outside;
};

FramePixels PixelsAround(const QImage& image, QRect element) {
  // l and t lie one pixel outside the element, and r and b at x + width and y + height. inside is
  // the element's own top-left pixel, and outside lies one pixel beyond the frame's corner.
  const int l = element.left() - 1;
  const int t = element.top() - 1;
  const int r = element.x() + element.width();
  const int b = element.y() + element.height();
  const int midX = (l + r) / 2;
  const int midY = (t + b) / 2;
  return {image.pixel(l, t),         image.pixel(r, t),        image.pixel(r, b),    image.pixel(l, b),
          image.pixel(l, midY),      image.pixel(midX, t),     image.pixel(r, midY), image.pixel(midX, b),
          image.pixel(l + 1, t + 1), image.pixel(l - 1, t - 1)};
}

void ExpectFrameColours(const FramePixels& p, const QColor& lit, const QColor& shaded, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(p.topLeft, lit.rgb());
  EXPECT_EQ(p.topRight, lit.rgb());
  EXPECT_EQ(p.left, lit.rgb());
  EXPECT_EQ(p.top, lit.rgb());
  EXPECT_EQ(p.bottomRight, shaded.rgb());
  EXPECT_EQ(p.bottomLeft, shaded.rgb());
  EXPECT_EQ(p.right, shaded.rgb());
  EXPECT_EQ(p.bottom, shaded.rgb());
  EXPECT_EQ(p.inside, kBackground.rgb());
  EXPECT_EQ(p.outside, kBackground.rgb());
}

class TableFrames : public ::testing::Test {
 protected:
  TableFrames() : context(dir.root(), messages) {
    table.surface()->setBackColour(kBackground);
    button = table.topBottomButton(1);
    button->setFixedSize(QSize(60, 20));
    // The fractional place must round to buttonRect's (100, 50) for the pixel checks to line up.
    button->moveTo(100.4, 49.6);  // rounds to (100, 50)
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context;
  TableScene table;
  TableLabel* button = nullptr;
  const QRect buttonRect{100, 50, 60, 20};
};

TEST_F(TableFrames, ATableFramePaintsTheFrameColoursAroundTheElement) {
  struct Case {
    const char* name;
    FrameState state;
    bool doubled;
    QColor lit;
    QColor shaded;
  };
  const Case cases[] = {
      {"raised", FrameState::Raised, false, kFrameLight, kFrameDark},
      {"sunken", FrameState::Sunken, false, kFrameDark, kFrameLight},
      {"raised double looks single", FrameState::Raised, true, kFrameLight, kFrameDark},
      {"sunken double goes deep", FrameState::Sunken, true, kFrameDeep, kFrameLight},
  };
  for (const Case& c : cases) {
    // Erasing between cases keeps an earlier frame from passing for the current one.
    table.surface()->eraseDrawings();
    ASSERT_TRUE(DrawTableFrame(messages, table, button, c.state, c.doubled)) << c.name;
    ExpectFrameColours(PixelsAround(table.surface()->image(), buttonRect), c.lit, c.shaded, c.name);
  }
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(TableFrames, APressedThenReleasedButtonEndsRaisedInTheNormalLook) {
  // Numbers are in 0x00BBGGRR form, so 0x0000FF is red and 0xFFFF00 is cyan.
  context.state.ButtonNormalFore = 0x00FF00;  // green
  context.state.ButtonNormalBack = 0x0000FF;  // red
  context.state.ButtonNormalStyle = 0;
  context.state.ButtonSelectedFore = 0xC00000;  // RGB 0, 0, 192
  context.state.ButtonSelectedBack = 0xFFFF00;  // RGB 0, 255, 255
  context.state.ButtonSelectedStyle = 1;

  // The selected look takes the selected colours and turns opaque because its style is 1.
  ShowButtonSelected(context, *button);
  ASSERT_TRUE(DrawTableFrame(messages, table, button, FrameState::Sunken, true));
  EXPECT_EQ(button->foreColour(), QColor(0, 0, 192));
  EXPECT_EQ(button->backColour(), QColor(0, 255, 255));
  EXPECT_TRUE(button->opaque());
  ExpectFrameColours(PixelsAround(table.surface()->image(), buttonRect), kFrameDeep, kFrameLight, "pressed");

  // The normal look has style 0, so the button turns transparent again.
  ShowButtonNormal(context, *button);
  ASSERT_TRUE(DrawTableFrame(messages, table, button, FrameState::Raised, true));
  EXPECT_EQ(button->foreColour(), QColor(0, 255, 0));
  EXPECT_EQ(button->backColour(), QColor(255, 0, 0));
  EXPECT_FALSE(button->opaque());
  ExpectFrameColours(PixelsAround(table.surface()->image(), buttonRect), kFrameLight, kFrameDark, "released");
}

TEST_F(TableFrames, ABarFrameDrawsOnTheBarAtTheButtonsPlaceInIt) {
  table.setTableSize(QSize(400, 300), QSize(410, 330));
  DrawingSurface* bar = table.menuBar();
  bar->setBackColour(kBackground);
  TableLabel* menuButton = table.menuButton(2);
  menuButton->setFixedSize(QSize(50, 19));
  menuButton->moveTo(80, 4);
  // Copied so the test can show that drawing on the bar leaves the table surface untouched.
  const QImage tableBefore = table.surface()->image();

  ASSERT_TRUE(DrawBarFrame(messages, bar, menuButton, FrameState::Sunken, false));
  // The frame lies at the menu button's place within the bar image.
  ExpectFrameColours(PixelsAround(bar->image(), QRect(80, 4, 50, 19)), kFrameDark, kFrameLight, "menu bar");
  EXPECT_EQ(table.surface()->image(), tableBefore);
}

TEST_F(TableFrames, AFailedRoutineReportsUnderItsOwnNameAndDrawsNothing) {
  const QImage before = table.surface()->image();
  FramedWindow window;
  QLabel stranger;  // not a control of the window

  // Each null or foreign argument makes the call return false. The messages name the routine that
  // failed: BEV_M for the table, BEV_BAR for a bar and BEV_C for a window or dialog.
  EXPECT_FALSE(DrawTableFrame(messages, table, nullptr, FrameState::Sunken, true));
  EXPECT_FALSE(DrawBarFrame(messages, nullptr, button, FrameState::Raised, false));
  EXPECT_FALSE(DrawBarFrame(messages, table.strip(), nullptr, FrameState::Raised, false));
  EXPECT_FALSE(DrawWindowFrame(messages, nullptr, QRect(0, 0, 300, 300), FrameState::Raised, false));
  EXPECT_FALSE(DrawWindowFrame(messages, &window, &stranger, FrameState::Raised, false));
  DrawDialogFrame(nullptr, QRect(0, 0, 300, 300), FrameState::Raised, true);
  DrawDialogFrame(&window, &stranger, FrameState::Raised, true);

  EXPECT_EQ(messages.shown, QStringList({QStringLiteral("内部関数 BEV_M でエラーが発生しました。"),
                                         QStringLiteral("内部関数 BEV_BAR でエラーが発生しました。"),
                                         QStringLiteral("内部関数 BEV_BAR でエラーが発生しました。"),
                                         QStringLiteral("内部関数 BEV_C でエラーが発生しました。"),
                                         QStringLiteral("内部関数 BEV_C でエラーが発生しました。")}));
  // A failed call leaves both the surface and the window without strokes.
  EXPECT_EQ(table.surface()->image(), before);
  EXPECT_TRUE(window.frameStrokes().empty());
}

// A sub-window with one control at (20, 30), 60 x 20 pixels: 300, 450, 900, 300 twips.
class DialogFrames : public ::testing::Test {
 protected:
  DialogFrames() {
    // The window background is filled with kBackground so that grabbed pixels off the frame show
    // it.
    window.resize(200, 120);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kBackground);
    window.setPalette(palette);
    control = new QLabel(QStringLiteral("OK"), &window);
    control->setGeometry(20, 30, 60, 20);
  }

  ScriptedMessageBoxes messages;
  FramedWindow window;
  QLabel* control = nullptr;
  const QRect controlTwips{300, 450, 900, 300};
};

TEST_F(DialogFrames, ADoubleFrameLiesOnePixelOutAndASecondTwoOutOnTheLeftAndTop) {
  // The control spans (20, 30) to (80, 50), so the first frame runs (19, 29) to (80, 50) and the
  // second lies one pixel further out on every side.
  ASSERT_TRUE(DrawWindowFrame(messages, &window, control, FrameState::Raised, true));
  const QImage image = window.grab().toImage();
  // First frame (19, 29)-(80, 50); second (18, 28)-(81, 51).
  const struct {
    QPoint at;
    QColor colour;
  } expected[] = {
      {{19, 29}, kFrameLight}, {{19, 40}, kFrameLight}, {{50, 29}, kFrameLight}, {{80, 29}, kFrameLight},
      {{80, 50}, kFrameDark},  {{80, 40}, kFrameDark},  {{50, 50}, kFrameDark},  {{19, 50}, kFrameDark},
      {{18, 28}, kFrameLight}, {{18, 40}, kFrameLight}, {{50, 28}, kFrameLight}, {{81, 28}, kFrameLight},
      {{81, 51}, kFrameDark},  {{81, 40}, kFrameDark},  {{50, 51}, kFrameDark},  {{18, 51}, kFrameDark},
      {{17, 27}, kBackground}, {{82, 52}, kBackground},
  };
  for (const auto& e : expected) EXPECT_EQ(image.pixel(e.at), e.colour.rgb()) << e.at.x() << "," << e.at.y();
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(DialogFrames, AControlAndItsTwipRectangleGiveTheSameFrame) {
  FramedWindow byRectangle;
  ASSERT_TRUE(DrawWindowFrame(messages, &window, control, FrameState::Sunken, true));
  // 20 × 15 = 300 twips, so both calls must describe the same rectangle. Two frames of four
  // strokes give 8.
  ASSERT_TRUE(DrawWindowFrame(messages, &byRectangle, controlTwips, FrameState::Sunken, true));
  EXPECT_EQ(window.frameStrokes(), byRectangle.frameStrokes());
  EXPECT_EQ(window.frameStrokes().size(), 8u);
}

TEST_F(DialogFrames, FramesStayUnderTheControlsAndSurviveRepeatedPresses) {
  // An opaque control over the bottom right corner hides that part of the frame.
  auto* cover = new QWidget(&window);
  // The red cover spans (75, 45) to (95, 65), over the frame's bottom right corner at (80, 50).
  cover->setGeometry(75, 45, 20, 20);
  cover->setAutoFillBackground(true);
  QPalette palette = cover->palette();
  palette.setColor(QPalette::Window, Qt::red);
  cover->setPalette(palette);

  // Two hundred draws still leave 8 strokes, so each call replaces the window's frames. The last
  // call is raised, hence lit at the top left.
  for (int press = 0; press < 100; ++press) {
    DrawWindowFrame(messages, &window, control, FrameState::Sunken, true);
    DrawWindowFrame(messages, &window, control, FrameState::Raised, true);
  }
  EXPECT_EQ(window.frameStrokes().size(), 8u);

  // Grabbing twice checks that the frames are repainted the same, still beneath the cover.
  for (int paint = 0; paint < 2; ++paint) {
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixel(19, 29), kFrameLight.rgb());
    EXPECT_EQ(image.pixel(18, 40), kFrameLight.rgb());
    EXPECT_EQ(image.pixel(50, 51), kFrameDark.rgb());
    EXPECT_EQ(image.pixel(80, 50), QColor(Qt::red).rgb());
  }

  // After clearing, the frame's former pixel shows the background again.
  window.clearFrames();
  EXPECT_EQ(window.grab().toImage().pixel(19, 29), kBackground.rgb());
}

TEST_F(DialogFrames, DrawDialogFrameDrawsOnTheBoxThatHoldsTheControl) {
  // The control moves into a child FramedWindow at the same local place, so the frame must be
  // drawn on that box, not on the outer window.
  auto* box = new FramedWindow(&window);
  box->setGeometry(10, 10, 150, 90);
  control->setParent(box);
  control->setGeometry(20, 30, 60, 20);

  DrawDialogFrame(box, control, FrameState::Sunken, true);
  EXPECT_TRUE(window.frameStrokes().empty());
  const QImage image = box->grab().toImage();
  // A sunken double: the first frame is dark at the top left, the second is deep there, and light
  // lies on the bottom right.
  EXPECT_EQ(image.pixel(19, 29), kFrameDark.rgb());
  EXPECT_EQ(image.pixel(18, 28), kFrameDeep.rgb());
  EXPECT_EQ(image.pixel(81, 51), kFrameLight.rgb());
  EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
}  // namespace quillory
