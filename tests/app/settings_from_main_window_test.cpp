/*
 * Opens the settings window through the main window's menu bar and checks that a save reaches
 * every open window. The fonts and colours chosen on the screen page must show on the table, its
 * strip and menu buttons, and the version, results and settings windows. Menu button 5 keeps its
 * selected colour while the settings window is open and turns white once it closes. A rename made
 * on the strip must appear on the open window's spread page and be kept by its save.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/main_window.h"
#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "editors/click_label.h"
#include "editors/settings_screen_page.h"
#include "editors/settings_spread_page.h"
#include "editors/settings_window.h"
#include "editors/version_window.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "platform/fonts.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/saved_settings.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "support/widget_actions.h"

// The settings window as the main window opens it: its saves reach every open window.
namespace quillory {
namespace {

using testing::Click;
using testing::ClickRow;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

class SettingsFromMainWindowTest : public ::testing::Test {
 protected:
  // Starts from the saved settings and loads the main window with no parent.
  SettingsFromMainWindowTest() {
    context.settings = testing::SavedSettings();
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    window.load(nullptr);
  }
  ~SettingsFromMainWindowTest() override { window.hide(); }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  // Declaration order matters: the context is built from the directory's root and the scripted
  // message boxes, and the main window from the context.
  AppContext context{dir.root(), messages};
  MainWindow window{context};
};

TEST_F(SettingsFromMainWindowTest, TheMenuOpensItAndItsSaveGivesEveryOpenWindowTheNewLook) {
  // Menu button 5 opens the settings window and takes the selected foreground colour while it is
  // open.
  window.menuBar().press(5);
  SettingsWindow* settings = window.settingsWindow();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->isVisible());
  EXPECT_EQ(window.table().menuButton(5)->foreColour(), ColourFromNumber(context.state.ButtonSelectedFore));
  window.showVersion();
  ASSERT_NE(window.versionWindow(), nullptr);
  window.showResults();
  ASSERT_NE(window.resultsWindow(), nullptr);

  context.settings.FontSizes[0] = 18.0f;  // a stored size the window holds no copy of is not taken
  Click(settings->button(SettingsWindow::ScreenPageButton));
  SettingsScreenPage* page = settings->screenPage();
  ClickRow(page->fontList(), 0);
  Click(page->upButton());
  // The working size is read after the up press, so the checks below follow whatever step the page
  // takes.
  const float common = page->workingFontSize(0);
  ClickRow(page->fontList(), 12);
  Click(page->upButton());
  const float strip = page->workingFontSize(12);
  ClickRow(page->colourList(), 0);
  // These two picks show up below as a blue table surface and white button text.
  Click(page->swatch(23));
  ClickRow(page->colourList(), 25);
  Click(page->swatch(0));
  Click(settings->button(SettingsWindow::Save));

  // After Save, every window opened before the change must carry the new fonts and colours.
  EXPECT_EQ(window.table().surface()->backColour(), QColor(Qt::blue));
  EXPECT_EQ(RealisedPoints(window.table().stripButton(1)->labelFont()), strip);
  EXPECT_EQ(RealisedPoints(window.versionWindow()->okButton()->font()), common);
  EXPECT_EQ(RealisedPoints(window.resultsWindow()->button(ResultsWindow::Copy)->font()), common);
  EXPECT_EQ(window.resultsWindow()->button(ResultsWindow::Copy)->palette().color(QPalette::WindowText),
            QColor(Qt::white));
  EXPECT_EQ(RealisedPoints(settings->button(SettingsWindow::Save)->font()), common);
  EXPECT_EQ(window.versionWindow()->okButton()->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(window.table().menuButton(3)->foreColour(), QColor(Qt::white));
  // Buttons whose windows are open keep the selected colour instead of the new white.
  EXPECT_EQ(window.table().menuButton(1)->foreColour(), ColourFromNumber(context.state.ButtonSelectedFore))
      << "the results window is open";
  EXPECT_EQ(window.table().menuButton(5)->foreColour(), ColourFromNumber(context.state.ButtonSelectedFore))
      << "still open";

  settings->close();
  EXPECT_FALSE(settings->isVisible());
  // Closing the settings window returns its menu button to the newly saved white.
  EXPECT_EQ(window.table().menuButton(5)->foreColour(), QColor(Qt::white));
}

TEST_F(SettingsFromMainWindowTest, ARenameOnTheStripReachesTheOpenWindow) {
  window.showSettings();
  window.strip().beginRename(2);
  // The rename is typed into the strip's editor and confirmed with Return, while the settings
  // window is already open.
  window.strip().renameEditor()->setText(QStringLiteral("改名"));
  QTest::keyClick(window.strip().renameEditor(), Qt::Key_Return);
  EXPECT_EQ(window.settingsWindow()->spreadPage()->nameLabel(2)->text(), QStringLiteral("改名"));
  Click(window.settingsWindow()->button(SettingsWindow::Save));
  // Only after Save does the new name reach context.settings.
  EXPECT_EQ(context.settings.SpreadNames[2], QStringLiteral("改名"));
}

}  // namespace
}  // namespace quillory
