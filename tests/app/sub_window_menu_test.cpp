/*
 * Drives the main window's sub-windows through the menu bar, the table's strip events, the step
 * runner and the shared AppContext, and checks three things: each opens at most once, marks its
 * menu button while open, and follows later changes to the context. The fixture is built in member
 * order. First a temporary program folder and scripted message boxes, then a context over them,
 * and last the MainWindow that takes the context. Each test reads results through the window's
 * sub-window accessors. For the four menu windows checked here, those accessors give null once the
 * window has closed.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "app/main_window.h"
#include "datafiles/settings_file.h"
#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/table_scene.h"
#include "editors/card_settings_window.h"
#include "editors/description_window.h"
#include "editors/spread_list_window.h"
#include "editors/version_window.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "engine/step_runner.h"
#include "results/reading_result.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/saved_settings.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

class SubWindowMenuTest : public ::testing::Test {
 protected:
  // The settings and sub-window size are put into the context before load is called, so they are
  // in place when the window loads.
  SubWindowMenuTest() {
    context.settings = testing::SavedSettings();
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    window.load(nullptr);
  }
  ~SubWindowMenuTest() override { window.hide(); }

  // Members are built in declaration order: context needs dir.root() and messages, and window
  // needs context, so this order must stay; destruction runs the other way, window first.
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  MainWindow window{context};
};

TEST_F(SubWindowMenuTest, EachMenuEntryOpensItsWindowOnceAndMarksItselfWhileOpen) {
  // button is the menu button number, used both to press it and to read its colour; open is null
  // where the case has no flag to check.
  struct Case {
    int button;
    std::function<QWidget*()> shown;
    std::function<bool()> open;  // what the program reads as the window being open, where it reads one
  };
  const Case cases[] = {
      {1, [&] { return static_cast<QWidget*>(window.resultsWindow()); },
       [&] { return window.resultsWindow() != nullptr && window.resultsWindow()->isVisible(); }},
      {3, [&] { return static_cast<QWidget*>(window.descriptionWindow()); },
       [&] { return window.descriptionWindow() != nullptr && window.descriptionWindow()->isVisible(); }},
      {6, [&] { return static_cast<QWidget*>(window.cardSettingsWindow()); }, nullptr},
      {9, [&] { return static_cast<QWidget*>(window.versionWindow()); }, nullptr},
  };
  // Both colours come from numbers held in the state and are compared with the pressed button's
  // foreground.
  const QColor selected = ColourFromNumber(context.state.ButtonSelectedFore);
  const QColor normal = ColourFromNumber(context.state.ButtonNormalFore);
  for (const Case& c : cases) {
    window.menuBar().press(c.button);
    QWidget* opened = c.shown();
    ASSERT_NE(opened, nullptr) << c.button;
    EXPECT_TRUE(opened->isVisible());
    if (c.open) {
      EXPECT_TRUE(c.open());
    }
    EXPECT_EQ(window.table().menuButton(c.button)->foreColour(), selected);

    // A second press on a minimized window must bring back the same window rather than build
    // another.
    opened->showMinimized();
    window.menuBar().press(c.button);
    EXPECT_EQ(c.shown(), opened) << "no second window";
    EXPECT_FALSE(opened->isMinimized());

    // Closing must clear the accessor and put the button back to its normal colour.
    opened->close();
    if (c.open) {
      EXPECT_FALSE(c.open());
    }
    EXPECT_EQ(window.table().menuButton(c.button)->foreColour(), normal);
    EXPECT_EQ(c.shown(), nullptr);
    // Opened again before the old one is deleted: a new window that stays.
    window.menuBar().press(c.button);
    // Pending deletions are flushed only after the new window is opened, so the old window's
    // deletion runs while the new one is current; the next lines fail if that clears or hides the
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(c.shown(), nullptr);
    EXPECT_TRUE(c.shown()->isVisible());
    if (c.open) {
      EXPECT_TRUE(c.open());
    }
    c.shown()->close();
    // Flushing again leaves no closing window behind for the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(SubWindowMenuTest, TheStripOpensTheSpreadListAndItsButtonClosesIt) {
  // A left press on the strip, index 0, opens the spread list and sets SpreadListOpen; pressing
  // again keeps the same window.
  emit window.table().pressed(TableElement::Strip, 0, Qt::LeftButton, QPointF());
  SpreadListWindow* list = window.spreadListWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(context.state.SpreadListOpen);
  emit window.table().pressed(TableElement::Strip, 0, Qt::LeftButton, QPointF());
  EXPECT_EQ(window.spreadListWindow(), list);

  // Moving over the table brings it back from the task bar; over the strip it stays.
  list->showMinimized();
  emit window.table().moved(TableElement::Strip, 0, Qt::NoButton, QPointF());
  EXPECT_TRUE(list->isMinimized());
  emit window.table().moved(TableElement::Table, -1, Qt::NoButton, QPointF());
  EXPECT_FALSE(list->isMinimized());

  // A strip button press closes the list and takes its index as the current spread: button 3 gives
  // CurrentSpread 3.
  emit window.table().pressed(TableElement::StripButton, 3, Qt::LeftButton, QPointF());
  EXPECT_FALSE(context.state.SpreadListOpen);
  EXPECT_EQ(context.state.CurrentSpread, 3);
}

// The stored file and the in-memory settings disagree on purpose: the file carries a new caption
// for tarot button 1 and another name for spread 4, while memory holds a renamed spread 4 marked
// dirty. Opening the card settings must take the caption from the file and leave the unsaved name
// alone.
TEST_F(SubWindowMenuTest, CardSettingsReadTheStoredSettingsButKeepUnsavedSpreadNames) {
  Settings stored = testing::SavedSettings();
  stored.TarotListCaptions[1] = QStringLiteral("魔術師");
  stored.SpreadNames[4] = QStringLiteral("保存済みの名前");
  ASSERT_TRUE(WriteSettings(context.dataFiles(), stored));
  context.settings.SpreadNames[4] = QStringLiteral("改名したばかり");
  context.state.SettingsDirty = true;

  window.menuBar().press(6);
  ASSERT_NE(window.cardSettingsWindow(), nullptr);
  EXPECT_EQ(window.cardSettingsWindow()->tarotButton(1)->text(), QStringLiteral("魔術師"));
  EXPECT_EQ(context.settings.SpreadNames[4], QStringLiteral("改名したばかり"));
}

// refreshDescription, not reopening, must carry a changed Description1 into section 1 of the
// window already shown.
TEST_F(SubWindowMenuTest, AnOpenDescriptionFollowsTheLoadedSpread) {
  window.showDescription();
  context.spread.Description1 = QStringLiteral("新しい説明");
  window.refreshDescription();
  EXPECT_EQ(window.descriptionWindow()->sectionContents(1), QStringLiteral("新しい説明"));
}

TEST_F(SubWindowMenuTest, ResultsOpenFromAProgramOnlyWithASpreadAndFollowEveryNewReading) {
  // With no spread chosen the runner's showResults opens nothing; after CurrentSpread is set to 4
  // it opens an empty results window.
  window.runner().windows.showResults();
  EXPECT_EQ(window.resultsWindow(), nullptr) << "no spread chosen";
  context.state.CurrentSpread = 4;
  window.runner().windows.showResults();
  ResultsWindow* results = window.resultsWindow();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->textArea()->toPlainText().isEmpty());

  context.spread.Name = QStringLiteral("いま引いた札");
  // Recording a reading while the window is open must add it at once, and the shown text must
  // match the history's result text.
  RecordReading(context);
  EXPECT_TRUE(results->textArea()->toPlainText().contains(QStringLiteral("いま引いた札")));
  EXPECT_EQ(context.state.ShownText, context.history.ResultText);
}

// ExportResultHtml is set only after the reading is recorded, so the picture and page files come
// from the resultPictureWanted event itself.
TEST_F(SubWindowMenuTest, TheFinishedReadingLeavesItsPictureAndPageWhenTheSettingsAskForThem) {
  context.spread.Name = QStringLiteral("絵と頁");
  RecordReading(context);
  context.settings.ExportResultHtml = 1;
  emit context.events.resultPictureWanted();
  EXPECT_TRUE(dir.exists(QStringLiteral("結果.BMP")));
  EXPECT_TRUE(dir.exists(QStringLiteral("結果.HTM")));
}

}  // namespace
}  // namespace quillory
