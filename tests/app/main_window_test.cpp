/*
 * Drives MainWindow over an AppContext built on a temporary program folder, with scripted message
 * boxes. It covers loading, window geometry in twips, closing and exit, and the table's strip and
 * menu buttons. It also covers runs under scripted pacing and the journal, designer, real-deck,
 * card of the day and help windows, along with keyboard use. Later tests open each window through
 * OpenWindow, as its command would. They check that shortcut keys work from any focus, that
 * windows open centred over the table and close on Escape, and that no control is clipped. Tests
 * that start a run end it with exitProgram and a settle.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <functional>
#include <string_view>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "datafiles/preferences_file.h"
#include "designer/designer_window.h"
#include "designer/step_list_editor.h"
#include "display/table_scene.h"
#include "display/window_manners.h"
#include "editors/card_settings_window.h"
#include "editors/deck_chooser_window.h"
#include "editors/description_window.h"
#include "editors/settings_window.h"
#include "editors/version_window.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "engine/step_runner.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_window.h"
#include "journalview/statistics_window.h"
#include "platform/screen_units.h"
#include "realdeck/card_of_day.h"
#include "realdeck/card_of_day_window.h"
#include "realdeck/card_picker.h"
#include "realdeck/real_deck_window.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/scenario.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

class MainWindowTest : public ::testing::Test {
 protected:
  // The scripted pacing that lets a test click through a run, and spread 2 with the program given.
  testing::ScenarioPacing* useScenarioPacing(const QString& program) {
    // The context takes ownership of the pacing. The returned pointer stays valid for as long as
    // context lives, which is the whole test.
    auto scenario = std::make_unique<testing::ScenarioPacing>();
    testing::ScenarioPacing* pacing = scenario.get();
    context.usePacing(std::move(scenario));
    testing::WriteSpreadFile(dir, 2, testing::ScenarioSpread(program));
    return pacing;
  }

  // Declared before context, so the folder and message boxes exist when context is built from
  // them.
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
};

// Names and sizes set before load are kept, and the unset ones take defaults. Groups past 17 have
// no default and stay 0.
TEST_F(MainWindowTest, LoadFillsFontsLineModeAndCaption) {
  context.settings.FontNames[3] = QStringLiteral("ＭＳ Ｐ明朝");
  context.settings.FontSizes[4] = 20.0f;
  MainWindow window(context);
  window.load(nullptr);

  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillory    "));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(context.settings.FontNames[0], QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(context.settings.FontNames[3], QStringLiteral("ＭＳ Ｐ明朝"));
  EXPECT_EQ(context.settings.FontNames[20], QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(context.settings.FontSizes[0], 9.75f);
  EXPECT_EQ(context.settings.FontSizes[3], 18.0f);
  EXPECT_EQ(context.settings.FontSizes[4], 20.0f);
  EXPECT_EQ(context.settings.FontSizes[14], 24.0f);
  EXPECT_EQ(context.settings.FontSizes[18], 0.0f) << "groups past 17 have no default";
  EXPECT_EQ(context.settings.LineDrawMode, QStringLiteral("13"));
  window.hide();
}

// 15 twips make a pixel here: 1500 → 100, 750 → 50, 9000 → 600, 6000 → 400. currentGeometry
// converts back to the same twips and reports State 0 for a normal window.
TEST_F(MainWindowTest, StoredGeometryIsRestoredAndReportedInTwips) {
  Settings& s = context.settings;
  s.KeepWindowGeometry = 1;
  s.WindowLeft = 1500;
  s.WindowTop = 750;
  s.WindowWidth = 9000;
  s.WindowHeight = 6000;
  MainWindow window(context);
  window.load(nullptr);
  EXPECT_EQ(window.pos(), QPoint(100, 50));
  EXPECT_EQ(window.size(), QSize(600, 400));
  const WindowGeometry g = window.currentGeometry();
  EXPECT_EQ(g.Left, 1500);
  EXPECT_EQ(g.Top, 750);
  EXPECT_EQ(g.Width, 9000);
  EXPECT_EQ(g.Height, 6000);
  EXPECT_EQ(g.State, 0);
  window.hide();
}

TEST_F(MainWindowTest, AStoredPlaceOutsideTheScreenIsBroughtBackOntoIt) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  Settings& s = context.settings;
  s.KeepWindowGeometry = 1;
  // Left is 500 pixels past the right edge and top far above it. The window is pulled back so its
  // 600-pixel width ends at the right edge and its top meets the available top.
  s.WindowLeft = PixelsToTwips(available.right() + 500);
  s.WindowTop = -3000;
  s.WindowWidth = 9000;
  s.WindowHeight = 6000;
  MainWindow window(context);
  window.load(nullptr);
  EXPECT_EQ(window.pos(), QPoint(available.right() + 1 - 600, available.top()));
  EXPECT_EQ(window.size(), QSize(600, 400));
  window.hide();
}

TEST_F(MainWindowTest, MaximisedWhenAskedOrWhenTheStoredSizeExceedsTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  struct Case {
    const char* name;
    qint16 keep, maximiseAtStart, state;
    int widthPixels;
    bool maximised;
  };
  // With keep 0 the stored state and an oversize width are both ignored, while MaximiseAtStart
  // still maximises.
  const Case cases[] = {
      {"fits", 1, 0, 0, screen.width() / 2, false},
      {"wider than the screen", 1, 0, 0, screen.width() + 10, true},
      {"stored maximised", 1, 0, 2, screen.width() / 2, true},
      {"maximise at start", 0, 1, 0, 0, true},
      {"geometry not kept", 0, 0, 2, screen.width() + 10, false},
  };
  for (const Case& c : cases) {
    // A fresh folder and context per case keep one case's saved settings from feeding the next,
    // while the message boxes are shared.
    TempAppDir caseDir;
    AppContext caseContext(caseDir.root(), messages);
    Settings& s = caseContext.settings;
    s.KeepWindowGeometry = c.keep;
    s.MaximiseAtStart = c.maximiseAtStart;
    s.WindowState = c.state;
    // widthPixels × 15 turns pixels into twips, e.g. a 960-pixel half screen becomes 14400.
    s.WindowWidth = c.widthPixels * 15;
    s.WindowHeight = 300 * 15;
    MainWindow window(caseContext);
    window.load(nullptr);
    EXPECT_EQ(window.isMaximized(), c.maximised) << c.name;
    window.hide();
  }
}

TEST_F(MainWindowTest, ClosingSavesOnceAndClampsNegativePlaces) {
  context.settings.KeepWindowGeometry = 1;
  context.settings.WindowLeft = -300;
  context.settings.WindowTop = 30;
  context.settings.WindowWidth = 9000;
  context.settings.WindowHeight = 6000;
  MainWindow window(context);
  // Closing saves the settings with a negative left clamped to 0, while a positive top stays.
  window.load(nullptr);
  window.close();
  Settings read;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), read));
  EXPECT_EQ(read.WindowLeft, 0);
  EXPECT_EQ(read.WindowTop, 30);
  EXPECT_EQ(read.WindowWidth, 9000);

  // A second close (the frame after "終了") must not write again.
  QFile::remove(dir.path(QStringLiteral("DATA/TAROT.DAT")));
  window.show();
  window.close();
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/TAROT.DAT")));
}

TEST_F(MainWindowTest, ExitFromTheMenuKeepsANegativePlace) {
  context.settings.KeepWindowGeometry = 1;
  context.settings.WindowLeft = -300;
  context.settings.WindowWidth = 9000;
  context.settings.WindowHeight = 6000;
  MainWindow window(context);
  window.load(nullptr);
  // Unlike a close, exiting from the menu saves the negative left unchanged.
  window.exitProgram();
  EXPECT_FALSE(window.isVisible());
  Settings read;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), read));
  EXPECT_EQ(read.WindowLeft, -300);
}

TEST_F(MainWindowTest, LoadShowsTheTableWithBothBarsAndTheStartMessage) {
  for (int i = 1; i <= 50; ++i) context.settings.SpreadNames[i] = QStringLiteral("名前%1").arg(i);
  context.settings.StartMessage = QStringLiteral("スプレッドを選んでください");
  MainWindow window(context);
  window.load(nullptr);
  const TableScene& table = window.table();
  // Of strip buttons 0 to 50 only 1 to 5 show, and of the menu buttons only 0 to 4.
  for (int i = 0; i <= 50; ++i) EXPECT_EQ(table.stripButton(i)->isVisible(), i >= 1 && i <= 5) << i;
  for (int i = 0; i < kMenuButtons; ++i) EXPECT_EQ(table.menuButton(i)->isVisible(), i <= 4) << i;
  EXPECT_EQ(table.stripButton(2)->caption(), QStringLiteral("名前2"));
  const TableLabel* start = table.startMessage();
  EXPECT_TRUE(start->isVisible());
  // The start message is centred horizontally on the table's centre.
  EXPECT_DOUBLE_EQ(start->left(), table.metrics().centreX - start->width() / 2.0);
  EXPECT_EQ(table.innerSize(), window.size());
  // No card pictures in this program folder: the start-up says so once and carries on.
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("カード画像ファイルの存在を確認して下さい。")));
  window.hide();
}

TEST_F(MainWindowTest, AClickOnAStripButtonStartsItsSpread) {
  MainWindow window(context);
  window.load(nullptr);
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  const TableLabel* button = window.table().stripButton(3);
  // The offset (60, 7) from the button's scene position falls inside it. mapFromScene turns it
  // into viewport coordinates for QTest.
  const QPoint centre = view->mapFromScene(button->scenePos() + QPointF(60, 7));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(context.state.CurrentSpread, 3);
  // Spread 3 has no file in this folder, so choosing it puts the table message on show.
  EXPECT_EQ(window.table().message()->caption(), QStringLiteral("スプレッド設定ファイルが存在しません。"));
  EXPECT_TRUE(window.table().message()->isVisible());
  window.hide();
}

// Spread 2's program is written by useScenarioPacing. Choosing it and pressing start begins
// exactly one run, which waits for the user and turns the start caption to the next-step text.
TEST_F(MainWindowTest, TheStartButtonRunsTheSpreadAndTheExitCommandEndsTheWaitingRun) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  // Clicks the centre of a table label, then settles the pacing so queued steps run before the
  // next check.
  const auto clickOn = [&](const TableLabel* button) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(button->sceneBoundingRect().center().toPoint()));
    pacing->settle();
  };
  clickOn(window.table().stripButton(2));
  clickOn(window.table().menuButton(kStartButtonIndex));
  EXPECT_EQ(window.runner().runsUnderWay(), 1);
  EXPECT_EQ(pacing->waitingForUser(), 1);
  EXPECT_EQ(window.table().menuButton(kStartButtonIndex)->caption(), QStringLiteral("次へ"));
  EXPECT_TRUE(window.table().message()->isVisible());

  // exitProgram ends the waiting run, but only the settle afterwards lets the count reach 0.
  window.exitProgram();
  pacing->settle();
  EXPECT_EQ(window.runner().runsUnderWay(), 0);
  EXPECT_EQ(pacing->waitingForUser(), 0);
}

// Ctrl+J opens the journal and creates journal.sqlite on first use, and Ctrl+Shift+J opens the
// statistics. The journal button on row 3 opens it again, and no message may mention the journal.
TEST_F(MainWindowTest, TheJournalAndItsStatisticsOpenFromTheirKeysAndTheFourthRow) {
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view->viewport(), Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(window.journalWindow(), nullptr);
  EXPECT_TRUE(window.journalWindow()->isVisible());
  EXPECT_TRUE(dir.exists(QStringLiteral("DATA/journal.sqlite"))) << "made when first needed";
  window.journalWindow()->close();
  // Closing the journal can move the focus, so the main window is activated again before the next
  // key.
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  QTest::keyClick(view->viewport(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(window.statisticsWindow(), nullptr);
  EXPECT_TRUE(window.statisticsWindow()->isVisible());
  window.statisticsWindow()->close();

  window.menuBar().showRow(3);
  window.menuBar().press(kJournalButtonIndex);
  EXPECT_TRUE(window.journalWindow()->isVisible());
  EXPECT_FALSE(messages.shown.join(u'|').contains(QStringLiteral("ジャーナル")))
      << messages.shown.join(u'|').toStdString();
}

// Ctrl+E opens the designer on the current spread, slot 2, with the three positions of its
// program. Menu button 19 on row 3 reopens it.
TEST_F(MainWindowTest, TheDesignerOpensFromCtrlEAndTheFourthRowOnTheCurrentSpread) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(window.table().stripButton(2)->sceneBoundingRect().center().toPoint()));
  pacing->settle();
  ASSERT_EQ(context.state.CurrentSpread, 2);

  QTest::keyClick(view->viewport(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_NE(window.designerWindow(), nullptr);
  EXPECT_TRUE(window.designerWindow()->isVisible());
  EXPECT_EQ(window.designerWindow()->design().slot(), 2);
  EXPECT_EQ(window.designerWindow()->design().spread().PositionCount, 3);
  window.designerWindow()->close();
  ASSERT_FALSE(window.designerWindow()->isVisible());

  window.menuBar().showRow(3);
  ASSERT_TRUE(window.table().menuButton(19)->isVisible());
  EXPECT_EQ(window.table().menuButton(19)->caption(), QStringLiteral("スプレッド作成"));
  window.menuBar().press(19);
  EXPECT_TRUE(window.designerWindow()->isVisible());
  window.designerWindow()->close();
}

TEST_F(MainWindowTest, TryingADesignedSpreadStartsItOnTheTableUnderItsNewName) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  window.showDesigner();
  SpreadDesigner* designer = window.designerWindow();
  ASSERT_NE(designer, nullptr);
  // A slot of the third page, on the strip's page only after the start.
  ASSERT_TRUE(designer->openSlot(107));
  designer->nameEdit()->setText(QString());
  for (const QChar c : QStringLiteral("試作")) {
    // Key_unknown with the character as text types each character as text input rather than as a
    // key.
    QTest::sendKeyEvent(QTest::Click, designer->nameEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  designer->stepList()->useRecipe(2);
  // Trying out stores the typed name, marks the settings dirty, moves the strip to the slot's
  // page, hides the designer and brings up row 0.
  ASSERT_TRUE(designer->tryOut());
  pacing->settle();
  EXPECT_EQ(context.settings.SpreadNames[107], QStringLiteral("試作"));
  EXPECT_TRUE(context.state.SettingsDirty);
  EXPECT_EQ(context.state.CurrentSpread, 107);
  EXPECT_EQ(context.state.ListPage, 2);
  EXPECT_EQ(window.table().stripButton(7)->caption(), QStringLiteral("試作"));
  EXPECT_EQ(window.table().menuButton(kStartButtonIndex)->caption(), QStringLiteral("スタート"));
  EXPECT_EQ(context.spread.Program, designer->design().spread().Program);
  EXPECT_FALSE(designer->isVisible()) << "the designer steps aside while the spread is tried";
  EXPECT_EQ(context.state.MenuRow, 0) << "the row with the start button is up";

  // Ctrl+E's way brings it back as it was, with the way back to the strip's former page.
  window.showDesigner();
  ASSERT_TRUE(designer->isVisible());
  EXPECT_EQ(designer->design().slot(), 107);
  // isVisibleTo asks whether the button is shown within the designer. Clicking it puts the strip
  // back on page 0 with slot 1 first.
  ASSERT_TRUE(designer->pageBackButton()->isVisibleTo(designer));
  designer->pageBackButton()->click();
  EXPECT_EQ(context.state.ListPage, 0);
  EXPECT_EQ(window.table().stripButton(1)->caption(), context.settings.SpreadNames[1]);
  designer->close();
}

// saveAnswers scripts the reply to the save question. Cancel keeps both windows open, and Save
// lets the exit finish and writes the spread file for the designer's slot.
TEST_F(MainWindowTest, TheExitWaitsForTheDesignersUnsavedSpread) {
  useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  window.showDesigner();
  SpreadDesigner* designer = window.designerWindow();
  ASSERT_NE(designer, nullptr);
  designer->stepList()->addStep(1);
  ASSERT_TRUE(designer->modified());
  messages.saveAnswers = {SaveAnswer::Cancel};
  window.exitProgram();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(designer->isVisible());

  messages.saveAnswers = {SaveAnswer::Save};
  window.exitProgram();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(dir.exists(SpreadFilePath(designer->design().slot())));
}

TEST_F(MainWindowTest, ARealDeckReadingNeedsASpreadAndRunsItOnTheEnteredCardsEvenWhenItWasUnderWay) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("12230827"));
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  // With no spread chosen, Ctrl+R opens no entry window and only shows a message.
  QTest::keyClick(view->viewport(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(window.realDeckWindow(), nullptr);
  EXPECT_TRUE(messages.shown.join(u'|').contains(QStringLiteral("先に選んでください"))) << "no spread chosen yet";

  const auto clickOn = [&](const TableLabel* button) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(button->sceneBoundingRect().center().toPoint()));
    pacing->settle();
  };
  // Each number is typed into the filter and added with Shift+Return, and a plain Return ends the
  // entry. Pacing is then settled for at most 200 rounds while it stays paused, so a run that
  // never stops pausing fails instead of hanging.
  const auto enterAndRead = [&](const std::vector<int>& cards) {
    RealDeckWindow* entry = window.realDeckWindow();
    ASSERT_NE(entry, nullptr);
    for (const int card : cards) {
      QTest::keyClicks(entry->picker()->filterEdit(), QString::number(card));
      QTest::keyClick(entry->picker()->filterEdit(), Qt::Key_Return, Qt::ShiftModifier);
    }
    QTest::keyClick(entry->picker()->filterEdit(), Qt::Key_Return);
    for (int round = 0; round < 200 && pacing->paused() > 0; ++round) pacing->settle();
  };
  clickOn(window.table().stripButton(2));
  window.menuBar().showRow(3);
  window.menuBar().press(kRealDeckButtonIndex);
  enterAndRead({7, 8, 9});
  for (int k = 1; k <= 3; ++k) {
    // Cards 7, 8 and 9 fill slots 1 to 3 in order, each with orientation 1.
    EXPECT_EQ(context.deck.SlotCard[size_t(k)], 6 + k);
    EXPECT_EQ(context.deck.SlotOrientation[size_t(k)], 1);
  }
  EXPECT_GT(window.runner().runsUnderWay(), 0) << "the program waits at its opening";

  // With the program under way, the spread starts again on the new cards.
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  // A second entry while the first run still waits restarts the spread on cards 70 to 72 and fills
  // a history entry.
  QTest::keyClick(view->viewport(), Qt::Key_R, Qt::ControlModifier);
  enterAndRead({70, 71, 72});
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(context.deck.SlotCard[size_t(k)], 69 + k);
  EXPECT_FALSE(context.history.Entries[size_t(context.history.HistoryIndex)].isEmpty());
  window.exitProgram();
  pacing->settle();
}

TEST_F(MainWindowTest, TheCardOfTheDayOpensFromItsKeyAndIsDrawnOnceADayAtStartWhenAsked) {
  {
    MainWindow window(context);
    window.load(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.cardOfDayWindow(), nullptr) << "off unless the user asked for it";
    ASSERT_TRUE(testing::ActivateForKeys(&window));
    QTest::keyClick(window.findChild<QGraphicsView*>()->viewport(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_NE(window.cardOfDayWindow(), nullptr);
    EXPECT_TRUE(window.cardOfDayWindow()->isVisible());
    EXPECT_FALSE(window.cardOfDayWindow()->shown().has_value());
    window.cardOfDayWindow()->close();
  }
  ASSERT_TRUE(SetCardOfDayAtStart(context.appDir, true));
  qint64 drawn = 0;
  // Each start builds a fresh MainWindow over the same context and folder. The second start
  // therefore finds the first start's journal entry and must show the same card without adding
  // another.
  for (int start = 0; start < 2; ++start) {
    MainWindow window(context);
    window.load(nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(window.cardOfDayWindow(), nullptr) << start;
    ASSERT_TRUE(window.journal().settle()) << "the journal takes the day's card";
    ASSERT_TRUE(window.cardOfDayWindow()->shown().has_value()) << start;
    if (start == 0) drawn = window.cardOfDayWindow()->shown()->id;
    EXPECT_EQ(window.cardOfDayWindow()->shown()->id, drawn) << start;
    window.cardOfDayWindow()->close();
    JournalFilter filter;
    filter.source = JournalSource::CardOfDay;
    qint64 count = 0;
    ASSERT_TRUE(window.journal().store()->count(filter, count));
    EXPECT_EQ(count, 1) << "the second start of the day shows the same card";
  }
  EXPECT_NE(drawn, 0);
}

TEST_F(MainWindowTest, HelpOpensTheProgramsHelpPageOrSaysWhereItWasLookedFor) {
  MainWindow window(context);
  window.load(nullptr);
  // Start-up messages are cleared, so the one message counted is the help lookup's own.
  messages.shown.clear();
  window.showHelp();
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("ヘルプファイルが見つかりません。")));
  EXPECT_TRUE(messages.shown[0].endsWith(QStringLiteral("HELP/QLY.HTM")));

  // Written in lower case, yet found and shown without another message, so the lookup does not
  // depend on the case of the names.
  dir.writeBytes(QStringLiteral("help/qly.htm"),
                 "<html><head><meta charset=\"utf-8\"></head><body><h1>はじめに</h1></body></html>");
  window.showHelp();
  ASSERT_NE(window.helpWindow(), nullptr);
  EXPECT_TRUE(window.helpWindow()->isVisible());
  EXPECT_TRUE(window.helpWindow()->shownPath().endsWith(QStringLiteral("help/qly.htm")));
  EXPECT_EQ(messages.shown.size(), 1);
  window.helpWindow()->close();
  window.hide();
}

TEST_F(MainWindowTest, InstalledTheHelpComesFromTheDefaultsAndTellsWhereTheDataLives) {
  QTemporaryDir installed;
  QDir(installed.path()).mkpath(QStringLiteral("HELP"));
  QFile page(installed.filePath(QStringLiteral("HELP/QLY.HTM")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><meta charset=\"utf-8\"></head><body>installed</body></html>");
  page.close();
  // defaultsDir needs the trailing slash. Only the installed page exists at first, so it is shown
  // with a line giving the cleaned native path of the data folder.
  context.defaultsDir = installed.path() + QStringLiteral("/");
  MainWindow window(context);
  window.load(nullptr);
  messages.shown.clear();
  window.showHelp();
  EXPECT_TRUE(messages.shown.isEmpty());
  ASSERT_NE(window.helpWindow(), nullptr);
  EXPECT_EQ(window.helpWindow()->shownPath(), installed.filePath(QStringLiteral("HELP/QLY.HTM")));
  EXPECT_EQ(window.helpWindow()->dataFolderLine(),
            QStringLiteral("データフォルダ: ") + QDir::toNativeSeparators(QDir::cleanPath(dir.root())));

  // The data folder's own help comes first.
  dir.writeBytes(QStringLiteral("HELP/QLY.HTM"), "<html><body>own</body></html>");
  window.showHelp();
  EXPECT_EQ(window.helpWindow()->shownPath(), dir.path(QStringLiteral("HELP/QLY.HTM")));
  window.helpWindow()->close();
  window.hide();
}

TEST(SplashWindow, IsThreeTimesItsHolderAndCentredOnTheScreen) {
  SplashWindow splash(QStringLiteral("Quillory"));
  splash.showNow();
  EXPECT_EQ(splash.size(), QSize(600, 444));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Integer division centres the 600x444 window, e.g. (1920 − 600) / 2 = 660.
  EXPECT_EQ(splash.pos(), QPoint((screen.width() - 600) / 2, (screen.height() - 444) / 2));
  const QImage picture = SplashWindow::composePicture(QStringLiteral("Quillory")).toImage();
  // The stored picture covers the yellow ground.
  EXPECT_NE(picture.pixelColor(599, 443), QColor(255, 255, 0));
  EXPECT_EQ(splash.pixmap().toImage(), picture) << "shown with the whole picture, decoded while the window was made";
  splash.close();
}

TEST_F(MainWindowTest, TheTableTakesTheKeysAndTheHelpTextIsNamedByItsPage) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  EXPECT_TRUE(view->hasFocus());
  EXPECT_EQ(view->accessibleName(), QStringLiteral("テーブル"));

  // The strip, its first button, its second: Return picks spread 2; F5 starts it.
  for (int k = 0; k < 3; ++k) QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(window.table().keyFocus(), window.table().stripButton(2));
  QTest::keyClick(view, Qt::Key_Return);
  pacing->settle();
  EXPECT_EQ(context.state.CurrentSpread, 2);
  // F5 starts the chosen spread just as the start button does.
  QTest::keyClick(view, Qt::Key_F5);
  pacing->settle();
  EXPECT_EQ(window.runner().runsUnderWay(), 1);
  EXPECT_EQ(window.table().menuButton(kStartButtonIndex)->caption(), QStringLiteral("次へ"));
  window.exitProgram();
  pacing->settle();

  dir.writeBytes(QStringLiteral("HELP/QLY.HTM"),
                 "<html><head><meta charset=\"utf-8\"><title>はじめに</title></head><body><p>本文</p></body></html>");
  window.showHelp();
  ASSERT_NE(window.helpWindow(), nullptr);
  // The help browser takes its accessible name from the page's title element.
  EXPECT_EQ(window.helpWindow()->browser()->accessibleName(), QStringLiteral("はじめに"));
  window.helpWindow()->close();
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

// One of the program's windows opened as its menu command or key opens it; nullptr for a name it
// does not know.
QWidget* OpenWindow(MainWindow& window, std::string_view name) {
  // Maps each name to a lambda that runs the window's show command and returns the window. The
  // lambdas capture window by reference and run only when chosen. Help is found among the
  // top-level widgets by its type.
  const std::pair<std::string_view, std::function<QWidget*()>> windows[] = {
      {"results",
       [&] {
         window.showResults();
         return static_cast<QWidget*>(window.resultsWindow());
       }},
      {"journal",
       [&] {
         window.showJournal();
         return static_cast<QWidget*>(window.journalWindow());
       }},
      {"statistics",
       [&] {
         window.showStatistics();
         return static_cast<QWidget*>(window.statisticsWindow());
       }},
      {"card of the day",
       [&] {
         window.showCardOfTheDay();
         return static_cast<QWidget*>(window.cardOfDayWindow());
       }},
      {"deck chooser",
       [&] {
         window.showDeckChooser();
         return static_cast<QWidget*>(window.deckChooser());
       }},
      {"designer",
       [&] {
         window.showDesigner();
         return static_cast<QWidget*>(window.designerWindow());
       }},
      {"settings",
       [&] {
         window.showSettings();
         return static_cast<QWidget*>(window.settingsWindow());
       }},
      {"version",
       [&] {
         window.showVersion();
         return static_cast<QWidget*>(window.versionWindow());
       }},
      {"card settings",
       [&] {
         window.showCardSettings();
         return static_cast<QWidget*>(window.cardSettingsWindow());
       }},
      {"description",
       [&] {
         window.showDescription();
         return static_cast<QWidget*>(window.descriptionWindow());
       }},
      {"help", [&]() -> QWidget* {
         window.showHelp();
         for (QWidget* top : QApplication::topLevelWidgets()) {
           if (qobject_cast<HelpWindow*>(top) != nullptr) return top;
         }
         return nullptr;
       }}};
  // The first matching name opens its window. An unknown name opens nothing and returns nullptr.
  for (const auto& [known, open] : windows) {
    if (known == name) return open();
  }
  return nullptr;
}

// The editable text field a user would be typing in, or the window itself.
QWidget* TypingPlace(QWidget* window) {
  // Takes the first visible, enabled, editable line, text or plain text edit in findChildren
  // order. Read-only fields are skipped, and the window is returned when none qualifies.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (!child->isVisible() || !child->isEnabled()) continue;
    if (auto* line = qobject_cast<QLineEdit*>(child); line != nullptr && !line->isReadOnly()) return line;
    if (auto* text = qobject_cast<QTextEdit*>(child); text != nullptr && !text->isReadOnly()) return text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(child); plain != nullptr && !plain->isReadOnly()) return plain;
  }
  return window;
}

TEST_F(MainWindowTest, TheFourthRowKeysWorkFromEveryWindowWhateverHasTheFocus) {
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  // The card of the day is left out of the list because it is the window that Ctrl+D must open.
  for (const char* name : {"results", "journal", "statistics", "designer", "deck chooser", "settings", "help"}) {
    QWidget* opened = OpenWindow(window, name);
    ASSERT_NE(opened, nullptr) << name;
    ASSERT_TRUE(testing::ActivateForKeys(opened)) << name;
    QWidget* typing = TypingPlace(opened);
    // With the focus in a text field, Ctrl+D could be taken as editing input. The test requires it
    // to reach the card of the day anyway.
    typing->setFocus();
    QTest::keyClick(typing, Qt::Key_D, Qt::ControlModifier);
    ASSERT_NE(window.cardOfDayWindow(), nullptr) << name;
    EXPECT_TRUE(window.cardOfDayWindow()->isVisible())
        << name << " with the focus on " << typing->metaObject()->className();
    // The card window is closed and its events processed before the opened window closes, so the
    // next round starts with neither.
    window.cardOfDayWindow()->close();
    QCoreApplication::processEvents();
    opened->close();
  }
}

TEST_F(MainWindowTest, TheProgramsOwnWindowsOpenOverTheTableAndCloseOnEscape) {
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  struct Case {
    const char* name;
    // The classic windows keep their written place, centred on the screen.
    bool overTheTable = true;
  };
  const Case windows[] = {{"journal"},  {"statistics"},     {"card of the day"}, {"deck chooser"},
                          {"designer"}, {"results", false}, {"version", false}};
  const QWidget* viewport = window.tableViewport();
  // The table is the viewport, in global coordinates, less the bars at its top and bottom.
  const QRect table(viewport->mapToGlobal(QPoint(0, TableScene::kBarHeight)),
                    QSize(viewport->width(), viewport->height() - 2 * TableScene::kBarHeight));
  for (const auto& [name, overTheTable] : windows) {
    // QPointer turns null if Escape deletes the window, which the check after the key accepts.
    QPointer<QWidget> opened = OpenWindow(window, name);
    ASSERT_NE(opened, nullptr) << name;
    ASSERT_TRUE(testing::ActivateForKeys(opened)) << name;
    // The test screen is small: a window larger than the table is centred on it as far as the screen
    // allows, and one larger than the screen is left where the platform puts it.
    const QRect frame = opened->frameGeometry();
    const QRect screen = opened->screen()->availableGeometry();
    // Centring is checked only for a frame that fits the screen, and containment only for one that
    // fits the table.
    if (overTheTable && frame.width() <= screen.width() && frame.height() <= screen.height()) {
      EXPECT_EQ(frame.topLeft(), CentredOver(frame.size(), table, screen)) << name;
    }
    if (overTheTable && frame.width() <= table.width() && frame.height() <= table.height()) {
      EXPECT_TRUE(table.contains(frame)) << name;
    }
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_TRUE(opened.isNull() || !opened->isVisible()) << name;
    QCoreApplication::processEvents();
  }
}

TEST_F(MainWindowTest, AReadingStartedFromTheStripShowsTheRowWithTheStartButton) {
  testing::ScenarioPacing* pacing = useScenarioPacing(QStringLiteral("0137"));
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  // Row 3 is up before the click, so the switch to row 0 comes from starting the reading.
  window.menuBar().showRow(3);
  auto* view = window.findChild<QGraphicsView*>();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(window.table().stripButton(2)->sceneBoundingRect().center().toPoint()));
  pacing->settle();
  ASSERT_EQ(context.state.CurrentSpread, 2);
  EXPECT_EQ(context.state.MenuRow, 0);
  EXPECT_TRUE(window.table().menuButton(kStartButtonIndex)->isVisible());
  window.exitProgram();
  pacing->settle();
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

// The controls of a window that are cut: lying partly outside the window, or a button or a label
// narrower (or, where the window's layout sets heights, lower) than its text needs. Whatever
// scrolls inside a scroll area is left out.
QStringList CutControls(QWidget* window, bool heightsAreWritten) {
  QStringList cut;
  // Walks up the parents to the window. A parent named qt_scrollarea_viewport, Qt's name for a
  // scroll area's viewport, marks content that scrolls.
  const auto insideScrolling = [window](const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
      if (up->objectName() == QLatin1String("qt_scrollarea_viewport")) return true;
    }
    return false;
  };
  // Labels an entry by class, followed by the button text, the first 30 characters of a label, or
  // the object name.
  const auto name = [](const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* label = qobject_cast<const QLabel*>(widget);
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), button != nullptr  ? button->text()
                                                                     : label != nullptr ? label->text().left(30)
                                                                                        : widget->objectName());
  };
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // Hidden children, separate windows and scrolled content are skipped.
    if (!child->isVisibleTo(window) || child->isWindow() || insideScrolling(child)) continue;
    const QRect place(child->mapTo(window, QPoint(0, 0)), child->size());
    // The child's whole rectangle, in window coordinates, must lie inside the window.
    if (!window->rect().contains(place)) cut << name(child) + QStringLiteral(" outside the window");
    // Only buttons and labels with text and no pixmap are measured against their text.
    const bool text = qobject_cast<QAbstractButton*>(child) != nullptr ||
                      (qobject_cast<QLabel*>(child) != nullptr && !qobject_cast<QLabel*>(child)->text().isEmpty() &&
                       qobject_cast<QLabel*>(child)->pixmap().isNull());
    if (!text) continue;
    const QSize needed = child->minimumSizeHint();
    // Sizes are compared with minimumSizeHint, and heights are skipped when heightsAreWritten. A
    // cut button reads e.g. "QPushButton "OK" 40x20 of 52x23".
    if (child->width() < needed.width() || (!heightsAreWritten && child->height() < needed.height())) {
      cut << name(child) + QStringLiteral(" %1x%2 of %3x%4")
                               .arg(child->width())
                               .arg(child->height())
                               .arg(needed.width())
                               .arg(needed.height());
    }
  }
  return cut;
}

TEST_F(MainWindowTest, NoWindowCutsAControlOrItsText) {
  MainWindow window(context);
  window.load(nullptr);
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  struct Case {
    const char* name;
    // The classic windows lay out their controls at written sizes in twips, a line a pixel lower
    // than some fonts' line height: there only the widths count.
    bool classic = false;
  };
  const Case windows[] = {
      {"journal"},        {"statistics"},    {"card of the day"}, {"deck chooser"},        {"designer"},
      {"settings", true}, {"results", true}, {"version", true},   {"card settings", true}, {"description", true}};
  for (const auto& [name, classic] : windows) {
    QPointer<QWidget> opened = OpenWindow(window, name);
    ASSERT_NE(opened, nullptr) << name;
    // Waiting for the window to be exposed lets the layout give the controls their final sizes
    // before they are measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened)) << name;
    QCoreApplication::processEvents();
    // Comparing the joined list with "" makes a failure print every cut control.
    EXPECT_EQ(CutControls(opened, classic).join(u'\n').toStdString(), "") << name;
    opened->close();
    QCoreApplication::processEvents();
  }
}

}  // namespace
}  // namespace quillory
