/*
 * Checks VersionWindow, built on an AppContext over a temporary program folder with scripted
 * message boxes. The tests cover the twips layout of the icon, the text and the OK button, the
 * exact version lines, a size that cannot change, and how OK closes the window by mouse and by
 * key. Geometry is read back through a local helper that turns each pixel edge into twips.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "display/bevel_button.h"
#include "editors/version_window.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Converts each pixel value on its own, so results are whole pixels in twips; 152 pixels reads as
// 2280, which the separator check below relies on.
QRect InTwips(const QWidget* w) {
  return QRect(PixelsToTwips(w->x()), PixelsToTwips(w->y()), PixelsToTwips(w->width()), PixelsToTwips(w->height()));
}

class VersionWindowTest : public ::testing::Test {
 protected:
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  // Declared after dir and messages, which it is built from, so both exist first.
  AppContext context{dir.root(), messages};
};

TEST_F(VersionWindowTest, LaysOutTheIconTextAndOkAndShowsTheFourLines) {
  VersionWindow window(context);
  window.open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("バージョン情報"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(InTwips(window.icon()), QRect(240, 180, 480, 480));
  EXPECT_EQ(InTwips(window.versionLabel()), QRect(1050, 240, 4215, 1905));
  EXPECT_EQ(InTwips(window.okButton()), QRect(5370, 180, 885, 225));
  EXPECT_EQ(window.okButton()->text(), QStringLiteral("OK"));
  EXPECT_FALSE(window.icon()->pixmap().isNull());
  // The text must match exactly, with CR LF after each of the four lines, the last one included.
  EXPECT_EQ(VersionText(),
            QStringLiteral("Quillory\r\n11,DEC,2001\r\nRelease Version 1.42\r\nFor use in Japan only.\r\n"));
  // Only the tooltip carries the build's own version, taken from the QUILLORY_PROJECT_VERSION
  // macro.
  EXPECT_EQ(window.versionLabel()->toolTip(), QStringLiteral("この版: Quillory " QUILLORY_PROJECT_VERSION))
      << "the version the package carries, from CMake's project()";
  EXPECT_EQ(window.versionLabel()->text().split(u'\n').size(), 4);

  // The separator is a sunken line across the whole width at 2280 twips (152 px).
  bool separator = false;
  for (const FrameStroke& s : window.frameStrokes()) {
    // The separator row is 152 pixels down, and the test looks for a dark stroke on pixel row 151.
    if (s.from.y() == 151 && s.to.y() == 151 && s.colour == kFrameDark) separator = true;
  }
  EXPECT_TRUE(separator);
}

TEST_F(VersionWindowTest, KeepsItsSizeAndOkClosesIt) {
  VersionWindow window(context);
  window.open();
  const QSize fixed = window.size();
  EXPECT_EQ(fixed, QSize(TwipsToPixels(6555 - 120), TwipsToPixels(3615 - 390)));
  // The resize is ignored, and the size stays at 6435 by 3225 twips converted to pixels.
  window.resize(fixed + QSize(100, 80));
  EXPECT_EQ(window.size(), fixed);

  QTest::mousePress(window.okButton(), Qt::LeftButton);
  // OK looks sunken on press but only closes the window on release.
  EXPECT_TRUE(window.okButton()->sunken());
  EXPECT_TRUE(window.isVisible());
  QTest::mouseRelease(window.okButton(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(VersionWindowTest, OkHasTheKeysOnOpeningAndSpaceClosesIt) {
  VersionWindow window(context);
  window.open();
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  // Opening gives OK the keyboard focus, so Space closes the window without any tabbing.
  EXPECT_EQ(QApplication::focusWidget(), window.okButton()) << "the window's one button takes the focus";
  const testing::AccessibleView seen = testing::AccessibleOf(window.okButton());
  EXPECT_EQ(seen.role, QAccessible::Button);
  EXPECT_EQ(seen.name, QStringLiteral("OK"));
  testing::KeyOnFocus(Qt::Key_Space);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quillory
