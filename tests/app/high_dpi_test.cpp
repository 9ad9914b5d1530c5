/*
 * Checks that a grabbed main window and the splash picture carry the screen's device pixel ratio
 * while their sizes stay in device-independent pixels. It also checks that the saved table picture
 * keeps ratio 1 at any scale.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "display/table_scene.h"
#include "results/result_image.h"
#include "support/scenario.h"

namespace quillory {
namespace {

// These hold at every scale; the test command runs them again with the screen scaled by 1.5 and 2.
class HighDpiTest : public testing::ScenarioFixture {};

TEST_F(HighDpiTest, WindowsDrawAtTheScreensResolutionWhileTheirGeometryStaysInTablePixels) {
  const qreal ratio = qApp->devicePixelRatio();
  // When QUILLORY_EXPECTED_SCALE is set, the screen must really run at that ratio, so a run that
  // fell back to 1 fails here.
  if (qEnvironmentVariableIsSet("QUILLORY_EXPECTED_SCALE")) {
    ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QUILLORY_EXPECTED_SCALE").toDouble()) << "the screen is scaled";
  }
  MainWindow window(context);
  window.load(nullptr);
  window.show();
  const QPixmap shot = window.grab();
  EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), ratio);
  // At ratio 1.5 a window of 800x600 grabs to 1200x900 device pixels.
  EXPECT_EQ(shot.size(), (QSizeF(window.size()) * ratio).toSize());

  const QPixmap splash = SplashWindow::composePicture(QStringLiteral("Quillory"));
  EXPECT_DOUBLE_EQ(splash.devicePixelRatio(), ratio) << "the splash title is drawn sharp";
  EXPECT_EQ(splash.deviceIndependentSize().toSize(), QSize(600, 444));
  window.hide();
}

TEST_F(HighDpiTest, TheSavedTablePictureHasTheTablesOwnSizeAtEveryScale) {
  const QImage picture = TablePicture(table, true);
  // The picture's height is 573 less the two bars, and its ratio stays 1 even on a scaled screen.
  EXPECT_EQ(picture.size(), QSize(800, 573 - 2 * TableScene::kBarHeight));
  EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 1.0);
}

}  // namespace
}  // namespace quillory
