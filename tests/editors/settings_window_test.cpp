/*
 * Drives the settings window with simulated clicks, key events and scripted message box answers,
 * then checks what it shows, what it stores in the app context and what it writes to disk. The
 * fixture builds a temporary app directory, saved settings with 250 named spread slots, a scene, a
 * spread strip and the window. It writes TAROT.DAT first, so tests can compare the file before and
 * after. Page edits stay in page-level working copies until Save copies them into context.settings
 * and writes the file, while Close drops them. The spread page's erase, survey and copy commands
 * act on the SP<n>.DAT files as soon as they run.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "datafiles/preferences_file.h"
#include "datafiles/settings_file.h"
#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/image_sets.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "editors/click_label.h"
#include "editors/settings_parameters_page.h"
#include "editors/settings_screen_page.h"
#include "editors/settings_spread_page.h"
#include "editors/settings_window.h"
#include "editors/version_window.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "platform/fonts.h"
#include "platform/screen_units.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/saved_settings.h"
#include "support/scripted_message_boxes.h"
#include "support/spread_fields.h"
#include "support/temp_app_dir.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::Click;
using testing::ClickRow;

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Select all followed by Backspace empties the box first, so an empty text leaves it empty; the
// clamp case for empty input depends on this.
void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  // Typed as key events with their text, as an input method delivers Japanese.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A check box or option button is clicked on its indicator.
void Tick(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// A minimal spread with one position and one step over 78 cards; only FileName varies between
// tests, and it is the name the survey and the erase and copy prompts show.
SpreadDef NamedSpread(const QString& name) {
  SpreadDef s;
  s.FileName = name;
  s.DeckCount = 78;
  s.PositionCount = 1;
  s.StepCount = 1;
  s.Program = QStringLiteral("04");
  return s;
}

class SettingsWindowTest : public ::testing::Test {
 protected:
  // Builds and writes the settings every test starts from, so TAROT.DAT is already on disk when
  // storedFile or ReadSettings first looks.
  SettingsWindowTest() {
    // The window size derives from these, in twips.
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    context.settings = testing::SavedSettings();
    // Every slot from 1 to 250 gets the name 名前n, so a label's text tells which slot it shows; for
    // example, slot 57 reads 名前57.
    for (int n = 1; n <= 250; ++n) context.settings.SpreadNames[n] = QStringLiteral("名前%1").arg(n);
    context.settings.LabelColours = {QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0")};
    // The parameters page must show this as 48.
    context.settings.CardMoveFrames = 48;
    // Font item 1 starts as IPAPGothic at 10 points; the font tests step from here.
    context.settings.FontNames[1] = QStringLiteral("IPAPGothic");
    context.settings.FontSizes[1] = 10.0f;
    EXPECT_TRUE(WriteSettings(context.dataFiles(), context.settings));
    strip.load(1280);
  }
  ~SettingsWindowTest() override { window.hide(); }

  // Opens the window on the page behind its button.
  void openOn(SettingsWindow::Button pageButton) {
    window.open();
    Click(window.button(pageButton));
  }
  void save() { Click(window.button(SettingsWindow::Save)); }
  // Read raw, so byte comparisons prove the file was not rewritten.
  QByteArray storedFile() const { return dir.readBytes(QStringLiteral("DATA/TAROT.DAT")); }
  void writeSpread(int n, const QString& name) { testing::WriteSpreadFile(dir, n, NamedSpread(name)); }
  // Slot n lives in DATA/SP<n>.DAT; for example, slot 57 is DATA/SP57.DAT.
  bool spreadExists(int n) const { return dir.exists(QStringLiteral("DATA/SP%1.DAT").arg(n)); }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  // Declared after dir and messages because it is built from them, and members are constructed in
  // declaration order.
  AppContext context{dir.root(), messages};
  TableScene table;
  SpreadStrip strip{context, table};
  // Declared last because it takes context, table and strip.
  SettingsWindow window{context, table, strip};
};

// ---- the window

TEST_F(SettingsWindowTest, OpensOnTheSpreadPageAndItsButtonsSwitchPages) {
  window.open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("基本設定"));
  EXPECT_TRUE(window.isVisible());
  // The window takes the stored sub-window size less 120 by 390 twips, converted to pixels: 10530
  // by 7095 twips here.
  EXPECT_EQ(window.size(), QSize(TwipsToPixels(10650 - 120), TwipsToPixels(7485 - 390)));
  // Left edges in twips, listed in Button enum order: save, close, screen page, parameters page,
  // spread page. All five share a top of 6780 and a size of 1305 by 225.
  const int lefts[] = {7680, 9090, 6270, 4860, 3450};
  const char16_t* captions[] = {u"保存", u"閉じる", u"画面設定", u"ﾊﾟﾗﾒｰﾀ設定", u"ｽﾌﾟﾚｯﾄﾞ登録"};
  for (int b = 0; b < 5; ++b) {
    BevelButton* button = window.button(SettingsWindow::Button(b));
    EXPECT_EQ(button->text(), QString::fromUtf16(captions[b]));
    EXPECT_EQ(button->geometry(), TwipsRect(lefts[b], 6780, 1305, 225));
  }
  EXPECT_TRUE(window.spreadPage()->isVisible());
  EXPECT_FALSE(window.parametersPage()->isVisible());

  // Press and release are sent apart, so the test can see the bevel sink while held and rise
  // again; the page is checked only after the release.
  QTest::mousePress(window.button(SettingsWindow::ScreenPageButton), Qt::LeftButton);
  EXPECT_TRUE(window.button(SettingsWindow::ScreenPageButton)->sunken());
  QTest::mouseRelease(window.button(SettingsWindow::ScreenPageButton), Qt::LeftButton);
  EXPECT_FALSE(window.button(SettingsWindow::ScreenPageButton)->sunken());
  EXPECT_TRUE(window.screenPage()->isVisible());
  EXPECT_FALSE(window.spreadPage()->isVisible());
  Click(window.button(SettingsWindow::ParametersPageButton));
  EXPECT_TRUE(window.parametersPage()->isVisible());
  EXPECT_FALSE(window.screenPage()->isVisible());

  Click(window.button(SettingsWindow::Close));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SettingsWindowTest, TheScreenPagesListsShowWholeRowsWithinTheirPlaces) {
  window.open();
  Click(window.button(SettingsWindow::ScreenPageButton));
  SettingsScreenPage* page = window.screenPage();
  // The survey fills the installed fonts list, which the loop below requires to be non-empty.
  Click(page->surveyButton());
  const std::pair<QListWidget*, QRect> lists[] = {{page->colourList(), TwipsRect(90, 390, 5385, 2175)},
                                                  {page->fontList(), TwipsRect(90, 3330, 5385, 2175)},
                                                  {page->installedFonts(), TwipsRect(5640, 4110, 3375, 1395)}};
  for (const auto& [list, placed] : lists) {
    ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
    // One row's height; all rows are taken to be the same.
    const int row = list->sizeHintForRow(0);
    const int shown = list->height() - 2 * list->frameWidth();
    // The inner height, frame excluded, must be a whole number of rows; with 16-pixel rows, 144
    // shows nine rows, while 150 would cut the tenth.
    EXPECT_EQ(shown % row, 0) << list->objectName().toStdString() << ": a row cut at the bottom";
    EXPECT_TRUE(placed.contains(list->geometry())) << list->objectName().toStdString();
    // Together with contains, this lets a list fall short of its place by less than one row: it is
    // trimmed down to whole rows and no further.
    EXPECT_GT(list->height(), placed.height() - row) << list->objectName().toStdString();
  }
}

TEST_F(SettingsWindowTest, TheParametersPageShowsEverySetting) {
  Settings& s = context.settings;
  s.CardMotionDelay = 1500;
  s.ShuffleMotionDelay = 70;
  // The end time is held in hundredths of a second, so 1250 shows as 12.5.
  s.ShuffleEndTime = 1250;
  // Backgrounds count from zero, so 4 selects the fifth file, BACK05.BMP.
  s.StartBackground = 4;
  // Decks also count from zero: option 3 carries the caption デッキ4.
  s.ImageSet = 3;
  s.MaximiseAtStart = 1;
  // The stored CRLF line break must show as a single newline in the text box.
  s.StartMessage = QStringLiteral("ようこそ\r\n二行目");
  openOn(SettingsWindow::ParametersPageButton);
  SettingsParametersPage* page = window.parametersPage();
  EXPECT_EQ(page->numberBox(SettingsParametersPage::CardMotionDelay)->text(), QStringLiteral("1500"));
  EXPECT_EQ(page->numberBox(SettingsParametersPage::ShuffleMotionDelay)->text(), QStringLiteral("70"));
  EXPECT_EQ(page->numberBox(SettingsParametersPage::CardMoveFrames)->text(), QStringLiteral("48"));
  EXPECT_EQ(page->numberBox(SettingsParametersPage::ShuffleEndTime)->text(), QStringLiteral("12.5"));
  EXPECT_EQ(page->backgroundList()->count(), 10);
  EXPECT_EQ(page->backgroundList()->itemText(0), QStringLiteral("BACK01.BMP"));
  EXPECT_EQ(page->backgroundList()->itemText(9), QStringLiteral("BACK10.BMP"));
  EXPECT_EQ(page->backgroundList()->currentText(), QStringLiteral("BACK05.BMP"));
  EXPECT_TRUE(page->deckOption(3)->isChecked());
  EXPECT_EQ(page->deckOption(3)->text(), QStringLiteral("デッキ4"));
  EXPECT_TRUE(page->check(SettingsParametersPage::MaximiseAtStart)->isChecked());
  EXPECT_FALSE(page->check(SettingsParametersPage::UseStartBackground)->isChecked());
  EXPECT_EQ(page->check(SettingsParametersPage::ShowOperationHelp)->text(), QStringLiteral("操作方法を表示する。"));
  // On this page the operation help check is hidden while the auto adjust check is shown.
  EXPECT_FALSE(page->check(SettingsParametersPage::ShowOperationHelp)->isVisible());
  EXPECT_TRUE(page->check(SettingsParametersPage::AutoAdjustPositions)->isVisible());
  EXPECT_EQ(page->startMessageBox()->toPlainText(), QStringLiteral("ようこそ\n二行目"));
  EXPECT_EQ(page->limitLabel(SettingsParametersPage::ShuffleEndTime)->text(), QStringLiteral("MAX 600（10分）"));
  // Loading valid settings must raise no message.
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SettingsWindowTest, AnImageSetOutOfRangeIsReportedAndKeptAtSave) {
  // 9 lies outside the deck options, so the load reports an error and the value passes through the
  // save untouched.
  context.settings.ImageSet = 9;
  window.open();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("内部関数 SET_P_LOAD でエラーが発生しました。")});
  save();
  EXPECT_EQ(context.settings.ImageSet, 9);
}

// One typed entry and the value the save must store for it.
struct ClampCase {
  SettingsParametersPage::Number box;
  const char* typed;
  qint32 stored;
};

class NumberBoxClamping : public SettingsWindowTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(NumberBoxClamping, StoresTheTypedNumberWithinItsLimit) {
  const ClampCase& c = GetParam();
  openOn(SettingsWindow::ParametersPageButton);
  Type(window.parametersPage()->numberBox(c.box), QString::fromUtf8(c.typed));
  save();
  const Settings& s = context.settings;
  // Indexed by the Number enum, so this order must match the enum's: card delay, shuffle delay,
  // move frames, end time.
  const qint32 stored[] = {s.CardMotionDelay, s.ShuffleMotionDelay, s.CardMoveFrames, s.ShuffleEndTime};
  EXPECT_EQ(stored[c.box], c.stored) << c.typed;
  // Read back from disk, so the check covers what was written as well as what was stored.
  Settings reread;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), reread));
  const qint32 reread_[] = {reread.CardMotionDelay, reread.ShuffleMotionDelay, reread.CardMoveFrames,
                            reread.ShuffleEndTime};
  EXPECT_EQ(reread_[c.box], c.stored) << "written";
}

using N = SettingsParametersPage;
// The two delays keep leading whole digits up to 100000000, and any negative entry stores
// 100000000. Fractions are dropped, trailing letters ignored (42x stores 42), and empty or
// non-numeric text stores 0. Move frames cap at 1000 and bottom at -32768, while -3 passes. End
// time is typed in seconds and stored in hundredths: 12.345 becomes 1234, 0.5 becomes 50, and 600
// or more stores 60000.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, NumberBoxClamping,
    ::testing::Values(ClampCase{N::CardMotionDelay, "100000001", 100000000},
                      ClampCase{N::CardMotionDelay, "-5", 100000000}, ClampCase{N::CardMotionDelay, "2500.5", 2500},
                      ClampCase{N::CardMotionDelay, "", 0}, ClampCase{N::CardMotionDelay, "abc", 0},
                      ClampCase{N::ShuffleMotionDelay, "100000000", 100000000},
                      ClampCase{N::ShuffleMotionDelay, "-0.1", 100000000}, ClampCase{N::ShuffleMotionDelay, "42x", 42},
                      ClampCase{N::CardMoveFrames, "5000", 1000}, ClampCase{N::CardMoveFrames, "1000", 1000},
                      ClampCase{N::CardMoveFrames, "999.4", 999}, ClampCase{N::CardMoveFrames, "-3", -3},
                      ClampCase{N::CardMoveFrames, "-40000", -32768}, ClampCase{N::ShuffleEndTime, "12.345", 1234},
                      ClampCase{N::ShuffleEndTime, "700", 60000}, ClampCase{N::ShuffleEndTime, "600", 60000},
                      ClampCase{N::ShuffleEndTime, "0.5", 50}, ClampCase{N::ShuffleEndTime, "x", 0}));

TEST_F(SettingsWindowTest, ClosingWithoutSavingChangesNeitherSettingsNorTheFile) {
  // Snapshots of the settings in memory and of the file's bytes, compared after Close.
  const QString before = SettingsFileText(context.settings);
  const QByteArray file = storedFile();
  window.open();
  // Edits on every page.
  SettingsSpreadPage* spreads = window.spreadPage();
  // Selects slot 2, so the protect command and the name box act on it.
  QTest::mousePress(spreads->nameLabel(2), Qt::LeftButton);
  Click(spreads->command(SettingsSpreadPage::Protect));
  Type(spreads->nameBox(), QStringLiteral("renamed"));
  Click(window.button(SettingsWindow::ParametersPageButton));
  Tick(window.parametersPage()->check(SettingsParametersPage::UseStartBackground));
  Type(window.parametersPage()->numberBox(SettingsParametersPage::CardMoveFrames), QStringLiteral("7"));
  Tick(window.parametersPage()->deckOption(2));
  Click(window.button(SettingsWindow::ScreenPageButton));
  ClickRow(window.screenPage()->colourList(), 0);
  Click(window.screenPage()->swatch(8));
  ClickRow(window.screenPage()->fontList(), 1);
  Click(window.screenPage()->upButton());

  // Close, not Save: every working copy above must be dropped.
  Click(window.button(SettingsWindow::Close));
  EXPECT_EQ(SettingsFileText(context.settings), before);
  EXPECT_EQ(storedFile(), file);
  // Ticking deck option 2 must not switch image sets until a save.
  EXPECT_EQ(context.state.ImageSetIndex, 0);
}

TEST_F(SettingsWindowTest, SavedSettingsSurviveARestart) {
  window.open();
  // Slot 4's label on the first page, later read back as SpreadProtected[4].
  QTest::mousePress(window.spreadPage()->nameLabel(4), Qt::LeftButton);
  Click(window.spreadPage()->command(SettingsSpreadPage::Protect));
  Click(window.button(SettingsWindow::ParametersPageButton));
  SettingsParametersPage* page = window.parametersPage();
  Tick(page->check(SettingsParametersPage::KeepWindowGeometry));
  // A tick flips a check, so the expected values below mean the saved settings start with window
  // geometry off and stretch on.
  Tick(page->check(SettingsParametersPage::StretchBackground));
  // A zero-based index, stored as StartBackground 6.
  page->backgroundList()->setCurrentIndex(6);
  page->startMessageBox()->setFocus();
  QTest::keyClicks(page->startMessageBox(), QStringLiteral("Hi"));
  Click(window.button(SettingsWindow::ScreenPageButton));
  ClickRow(window.screenPage()->colourList(), 0);
  // Colour row 0 is the screen background, so swatch 23 sets ScreenBackColour.
  Click(window.screenPage()->swatch(23));
  save();

  Settings restarted;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), restarted));
  EXPECT_EQ(restarted.SpreadProtected[4], 1);
  EXPECT_EQ(restarted.KeepWindowGeometry, 1);
  EXPECT_EQ(restarted.StretchBackground, 0);
  EXPECT_EQ(restarted.StartBackground, 6);
  EXPECT_EQ(restarted.StartMessage, QStringLiteral("Hi"));
  EXPECT_EQ(restarted.ScreenBackColour, QString::number(0x00FF0000));
  // After a round trip through the file, the whole settings text must match what the window
  // stored.
  EXPECT_EQ(SettingsFileText(restarted), SettingsFileText(context.settings));
}

TEST_F(SettingsWindowTest, ChoosingDeck3AndSavingSwitchesTheFoldersAtOnce) {
  openOn(SettingsWindow::ParametersPageButton);
  Tick(window.parametersPage()->deckOption(2));
  // The image set index is still 0 before the save.
  EXPECT_EQ(context.state.ImageSetIndex, 0) << "not before the save";
  save();
  EXPECT_EQ(context.settings.ImageSet, 2);
  EXPECT_EQ(context.state.ImageSetIndex, 2);
  // The save loads the folders for the chosen deck at once.
  EXPECT_EQ(context.state.ImageSetFolders[0], QStringLiteral("CARD_P_B"));
  EXPECT_EQ(context.state.ImageSetFolders[3], QStringLiteral("CARD_R_B"));
  // No completeness check: the folders hold no backs and nothing is said.
  EXPECT_TRUE(messages.shown.isEmpty());
}

// ---- colours

TEST_F(SettingsWindowTest, ALabelBackSwatchMakesItOpaqueAndTransparentTurnsItBack) {
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  // Row 2 is the label background, whose transparent toggle these steps use.
  ASSERT_EQ(page->colourList()->count(), 29);
  EXPECT_EQ(page->colourList()->item(2)->text(), QStringLiteral("ラベル（　背景色　）"));

  // With no colour row chosen, a swatch click changes nothing.
  Click(page->swatch(0));
  EXPECT_EQ(page->workingColours().LabelColours.Back, QStringLiteral("0")) << "no item chosen";

  ClickRow(page->colourList(), 2);
  EXPECT_TRUE(page->transparentToggle()->isVisible());
  EXPECT_FALSE(page->invertToggle()->isVisible());
  EXPECT_FALSE(page->sampleText()->autoFillBackground()) << "style 0 shows transparent";

  Click(page->swatch(20));  // &H00FFFF00
  // Colours are stored as decimal text: 0x00FFFF00 is 16776960.
  EXPECT_EQ(page->workingColours().LabelColours.Back, QStringLiteral("16776960"));
  // Choosing a background colour also sets the style to 1, opaque.
  EXPECT_EQ(page->workingColours().LabelColours.Style, QStringLiteral("1"));
  EXPECT_TRUE(page->sampleText()->autoFillBackground());
  EXPECT_EQ(page->sampleText()->palette().color(QPalette::Window), ColourFromNumber(0x00FFFF00));
  EXPECT_TRUE(page->transparentToggle()->autoFillBackground());

  // The toggle flips the working style only; the stored settings stay as they were until a save.
  Click(page->transparentToggle());
  EXPECT_EQ(page->workingColours().LabelColours.Style, QStringLiteral("0"));
  EXPECT_FALSE(page->sampleText()->autoFillBackground());
  EXPECT_FALSE(page->transparentToggle()->autoFillBackground());
  EXPECT_EQ(context.settings.LabelColours.Style, QStringLiteral("0")) << "only the save stores";

  // A second click restores the opaque style, so the save stores the swatch colour with style 1.
  Click(page->transparentToggle());
  save();
  EXPECT_EQ(context.settings.LabelColours.Back, QStringLiteral("16776960"));
  EXPECT_EQ(context.settings.LabelColours.Style, QStringLiteral("1"));
}

TEST_F(SettingsWindowTest, TheSampleShowsEachItemOnItsBackground) {
  context.settings.ScreenBackColour = QString::number(0x00008000);
  context.settings.MeaningPanelBackColour = QString::number(0x00C0C0C0);
  // The meaning text triple holds text colour, background colour and style, in that order; row 23
  // shows the first as the sample's text colour.
  context.settings.MeaningTextColours = {QString::number(0x000000FF), QString::number(0x00FFFFFF), QStringLiteral("1")};
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  // Row 23 draws the sample on the meaning panel background.
  ClickRow(page->colourList(), 23);
  EXPECT_EQ(page->sampleBox()->background(), ColourFromNumber(0x00C0C0C0));
  EXPECT_EQ(page->sampleText()->palette().color(QPalette::WindowText), ColourFromNumber(0x000000FF));
  ClickRow(page->colourList(), 0);
  EXPECT_EQ(page->sampleBox()->background(), ColourFromNumber(0x00008000));
  // Swatch 5 is black, stored as 0.
  Click(page->swatch(5));
  EXPECT_EQ(page->sampleBox()->background(), QColor(Qt::black));
  EXPECT_EQ(page->workingColours().ScreenBackColour, QStringLiteral("0"));
}

TEST_F(SettingsWindowTest, InvertIsIgnoredUnlessTheLineColourIsChosen) {
  // Mode 13 is the plain line mode; inverting turns it into 6 and back.
  context.settings.LineDrawMode = QStringLiteral("13");
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  // A white toggle means the invert is off.
  EXPECT_EQ(page->invertToggle()->palette().color(QPalette::Window), QColor(Qt::white));
  ClickRow(page->colourList(), 2);
  EXPECT_FALSE(page->invertToggle()->isVisible());
  page->toggleInvert();  // what a click there would run, were the toggle shown
  EXPECT_EQ(page->workingColours().LineDrawMode, QStringLiteral("13"));

  // Row 11 is the line colour, the only row that shows the invert toggle.
  ClickRow(page->colourList(), 11);
  ASSERT_TRUE(page->invertToggle()->isVisible());
  Click(page->invertToggle());
  EXPECT_EQ(page->workingColours().LineDrawMode, QStringLiteral("6"));
  EXPECT_EQ(page->invertToggle()->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(page->invertToggle()->palette().color(QPalette::WindowText), QColor(Qt::white));
  // The sample box draws its line with the working mode.
  EXPECT_EQ(page->sampleBox()->lineMode(), 6);
  Click(page->swatch(8));
  // Colour numbers keep red in the low byte: 255 draws red.
  EXPECT_EQ(page->workingColours().LineColour, QString::number(0x000000FF));
  EXPECT_EQ(page->sampleBox()->lineColour(), QColor(Qt::red));
  Click(page->invertToggle());
  EXPECT_EQ(page->workingColours().LineDrawMode, QStringLiteral("13"));
  // A third click leaves the invert on for the save, so 6 is stored.
  Click(page->invertToggle());
  save();
  EXPECT_EQ(context.settings.LineDrawMode, QStringLiteral("6"));
  EXPECT_EQ(context.settings.LineColour, QStringLiteral("255"));
}

// ---- fonts

struct SizeCase {
  // Which button to click, and the size both the label and the font must then show.
  bool up;
  float shown;
};

class FontSizeButtons : public SettingsWindowTest, public ::testing::WithParamInterface<SizeCase> {};

// The font system draws whole pixels at 96 per inch: 10 points are held as 13 pixels (9.75 points);
// one point more asks for 14.3 and gets 14 pixels, half a point less asks for 12.3 and gets 12.
TEST_P(FontSizeButtons, StepFromTenPointsToWhatTheFontSystemRealises) {
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  // Font row 1 is font item 1, which starts as IPAPGothic at 10 points.
  ClickRow(page->fontList(), 1);
  EXPECT_EQ(page->currentFontLabel()->text(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(page->sizeLabel()->text(), QStringLiteral("10"));
  EXPECT_EQ(page->fontSample()->font().family(), QStringLiteral("IPAPGothic"));

  Click(GetParam().up ? page->upButton() : page->downButton());
  EXPECT_EQ(page->sizeLabel()->text().toFloat(), GetParam().shown);
  EXPECT_EQ(RealisedPoints(page->fontSample()->font()), GetParam().shown);
  // The size changes only in the working copy until the save.
  EXPECT_EQ(context.settings.FontSizes[1], 10.0f) << "only the save stores";
  save();
  EXPECT_EQ(context.settings.FontSizes[1], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(UpAndDown, FontSizeButtons, ::testing::Values(SizeCase{true, 10.5f}, SizeCase{false, 9.0f}));

TEST_F(SettingsWindowTest, TheSizeButtonsAndTheFontListNeedAFontItem) {
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  Click(page->surveyButton());
  const QStringList fonts = ScreenFontNames();
  ASSERT_FALSE(fonts.isEmpty());
  // With no font item chosen, neither the up button nor a click in the installed list changes
  // anything, so both labels stay empty.
  Click(page->upButton());
  ClickRow(page->installedFonts(), 0);
  EXPECT_TRUE(page->sizeLabel()->text().isEmpty());
  EXPECT_TRUE(page->currentFontLabel()->text().isEmpty());

  ClickRow(page->fontList(), 1);
  // Picking the last installed font replaces the item's family; its size stays 10.
  ClickRow(page->installedFonts(), fonts.size() - 1);
  EXPECT_EQ(page->currentFontLabel()->text(), fonts.last());
  EXPECT_EQ(page->fontSample()->font().family(), fonts.last());
  save();
  EXPECT_EQ(context.settings.FontNames[1], fonts.last());
  EXPECT_EQ(context.settings.FontSizes[1], 10.0f);
}

TEST_F(SettingsWindowTest, ASecondFontSurveyListsEveryFontTwice) {
  openOn(SettingsWindow::ScreenPageButton);
  SettingsScreenPage* page = window.screenPage();
  Click(page->surveyButton());
  const QStringList fonts = ScreenFontNames();
  ASSERT_EQ(page->installedFonts()->count(), fonts.size());
  Click(page->surveyButton());
  // A second survey appends to the list without clearing it, so every name appears twice, in the
  // same order.
  ASSERT_EQ(page->installedFonts()->count(), 2 * fonts.size());
  for (int k = 0; k < fonts.size(); ++k) {
    EXPECT_EQ(page->installedFonts()->item(k)->text(), fonts[k]);
    EXPECT_EQ(page->installedFonts()->item(fonts.size() + k)->text(), fonts[k]);
    // No name in the survey begins with @.
    EXPECT_FALSE(fonts[k].startsWith(QLatin1Char('@')));
  }
}

// ---- spread files

TEST_F(SettingsWindowTest, PagesShowFiftySlotsRedWhenProtected) {
  // Slot 57 sits on the second page as its seventh label.
  context.settings.SpreadProtected[57] = 1;
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  EXPECT_EQ(page->nameLabel(1)->text(), QStringLiteral("名前1"));
  EXPECT_EQ(page->nameLabel(1)->geometry(), TwipsRect(390, 1710, 1695, 225));
  EXPECT_EQ(page->nameLabel(50)->geometry(), TwipsRect(8670, 1710 + 2700, 1695, 225));
  // Page p shows slots 50p+1 to 50p+50, so on page 1 label 7 is slot 57.
  Click(page->pageButton(1));
  EXPECT_EQ(page->shownPage(), 1);
  EXPECT_EQ(page->nameLabel(7)->text(), QStringLiteral("名前57"));
  EXPECT_EQ(page->numberLabel(7)->text(), QStringLiteral("57"));
  // Protected slots show red; all others show dark grey.
  EXPECT_EQ(page->nameLabel(7)->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_EQ(page->nameLabel(8)->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));

  // A press selects the slot, loads its name into the box and leaves its label sunken.
  QTest::mousePress(page->nameLabel(8), Qt::LeftButton);
  EXPECT_EQ(page->selectedSpread(), 58);
  EXPECT_EQ(page->nameBox()->text(), QStringLiteral("名前58"));
  EXPECT_TRUE(page->nameLabel(8)->sunken());
  Click(page->command(SettingsSpreadPage::Protect));
  EXPECT_EQ(page->nameLabel(8)->palette().color(QPalette::Window), QColor(Qt::red));
  // Choosing another slot raises the previous label.
  QTest::mousePress(page->nameLabel(7), Qt::LeftButton);
  EXPECT_FALSE(page->nameLabel(8)->sunken());
  Type(page->nameBox(), QStringLiteral("new name"));
  // The typed name reaches label 7 when the Unprotect command runs.
  Click(page->command(SettingsSpreadPage::Unprotect));
  EXPECT_EQ(page->nameLabel(7)->text(), QStringLiteral("new name"));
  EXPECT_EQ(page->nameLabel(7)->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
  save();
  EXPECT_EQ(context.settings.SpreadNames[57], QStringLiteral("new name"));
  EXPECT_EQ(context.settings.SpreadProtected[57], 0);
  // Protection marks and the new name reach the settings only through the save.
  EXPECT_EQ(context.settings.SpreadProtected[58], 1);
}

struct EraseCase {
  // The strip page shown before the erase, and the caption strip button 7 must show afterwards.
  qint16 stripPage;
  const char* stripCaption;
};

class EraseSlot57 : public SettingsWindowTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseSlot57, ClearsTheLabelAndTheStripLabelOnlyWhenTheStripShowsThatPage) {
  writeSpread(57, QStringLiteral("名前57"));
  writeSpread(7, QStringLiteral("名前7"));  // the survey after the erase keeps it
  // The strip follows the stored list page.
  context.state.ListPage = GetParam().stripPage;
  strip.showPage(context.state.ListPage);
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  Click(page->pageButton(1));
  QTest::mousePress(page->nameLabel(7), Qt::LeftButton);
  // Answers the confirmation with yes.
  messages.answers = {true};
  Click(page->command(SettingsSpreadPage::Erase));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("名前57を削除します。よろしいですか？")});
  EXPECT_FALSE(spreadExists(57));
  EXPECT_TRUE(page->nameLabel(7)->text().isEmpty());
  // Strip button 7 shows slot 57 on page 1 and is cleared there; on page 0 it shows slot 7, which
  // the survey after the erase keeps as 名前7.
  EXPECT_EQ(table.stripButton(7)->caption(), QString::fromUtf8(GetParam().stripCaption));
  // Stored and written at once.
  EXPECT_TRUE(context.settings.SpreadNames[57].isEmpty());
  Settings written;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), written));
  EXPECT_TRUE(written.SpreadNames[57].isEmpty());
  // The source list counts from zero, so index 56 is slot 57, now with no name after the number.
  EXPECT_EQ(page->sourceList()->itemText(56), QStringLiteral("[57] "));
}

INSTANTIATE_TEST_SUITE_P(StripPages, EraseSlot57, ::testing::Values(EraseCase{1, ""}, EraseCase{0, "名前7"}));

TEST_F(SettingsWindowTest, AProtectedEraseAsksWithTheProtectedWordingAndClearsTheMark) {
  writeSpread(5, QStringLiteral("名前5"));
  context.settings.SpreadProtected[5] = 1;
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  QTest::mousePress(page->nameLabel(5), Qt::LeftButton);
  // Saying no must leave both the file and the protection mark in place.
  messages.answers = {false};
  Click(page->command(SettingsSpreadPage::Erase));
  const QString question = QStringLiteral("名前5は変更禁止になっています。削除してよろしいですか？");
  EXPECT_EQ(messages.shown, QStringList{question});
  EXPECT_TRUE(spreadExists(5));
  EXPECT_EQ(page->workingProtected(5), 1);

  messages.answers = {true};
  Click(page->command(SettingsSpreadPage::Erase));
  EXPECT_FALSE(spreadExists(5));
  EXPECT_EQ(page->workingProtected(5), 0);
  EXPECT_EQ(context.settings.SpreadProtected[5], 0);
  // After the dialog, the command button must not be left pressed.
  EXPECT_FALSE(page->command(SettingsSpreadPage::Erase)->sunken());
}

TEST_F(SettingsWindowTest, EraseReportsAMissingFileAndARefusedDelete) {
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  // Slot 9 has no file yet, so the erase reports that before asking anything.
  QTest::mousePress(page->nameLabel(9), Qt::LeftButton);
  Click(page->command(SettingsSpreadPage::Erase));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイルの存在を確認できません。")});

  writeSpread(9, QStringLiteral("名前9"));
  const QString path = dir.path(QStringLiteral("DATA/SP9.DAT"));
  // Read-only permissions make the delete fail after the yes.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  messages.shown.clear();
  messages.answers = {true};
  Click(page->command(SettingsSpreadPage::Erase));
  // The first message is the question and the second the failure, which names the full path.
  ASSERT_EQ(messages.shown.size(), 2);
  EXPECT_EQ(messages.shown[1],
            QStringLiteral("ファイルを削除できませんでした。\r\n") + path +
                QStringLiteral("\r\nファイルの属性が読み取り専用になっていない事を確認して下さい。"));
  EXPECT_TRUE(spreadExists(9));
  EXPECT_EQ(page->nameLabel(9)->text(), QStringLiteral("名前9"));
}

TEST_F(SettingsWindowTest, TheSurveyReadsEveryNameFromItsFile) {
  writeSpread(2, QStringLiteral("ファイルの名前"));
  // A file with an empty name shows 名称不明.
  writeSpread(3, QString());
  // Unreadable content shows the fixed text Erorr on the label, while the stored name keeps 名前4.
  dir.writeText(QStringLiteral("DATA/SP4.DAT"), QStringLiteral("[9.9][古い]"));
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  QTest::mousePress(page->nameLabel(2), Qt::LeftButton);
  Type(page->nameBox(), QStringLiteral("改名"));
  // Unprotect carries the rename into slot 2's working name, which the survey then overwrites from
  // the file.
  Click(page->command(SettingsSpreadPage::Unprotect));
  Click(page->command(SettingsSpreadPage::Survey));
  EXPECT_EQ(page->nameLabel(1)->text(), QString()) << "no file";
  EXPECT_EQ(page->nameLabel(2)->text(), QStringLiteral("ファイルの名前")) << "the rename is lost";
  EXPECT_EQ(page->nameLabel(3)->text(), QStringLiteral("名称不明"));
  EXPECT_EQ(page->nameLabel(4)->text(), QStringLiteral("Erorr"));
  EXPECT_EQ(context.settings.SpreadNames[2], QStringLiteral("ファイルの名前"));
  EXPECT_EQ(context.settings.SpreadNames[4], QStringLiteral("名前4"));
  // Slot 200 has no file, so the survey clears its stored name, and the result is written at once.
  EXPECT_EQ(context.settings.SpreadNames[200], QString());
  // Target list index 1 is slot 2.
  EXPECT_EQ(page->targetList()->itemText(1), QStringLiteral("[2] ファイルの名前"));
  Settings written;
  ASSERT_TRUE(ReadSettings(context.dataFiles(), written));
  EXPECT_EQ(written.SpreadNames[2], QStringLiteral("ファイルの名前"));
}

TEST_F(SettingsWindowTest, CopyingSlot3OntoEmptySlot120ShowsItsNameThere) {
  writeSpread(3, QStringLiteral("名前3"));
  context.settings.SpreadNames[120].clear();
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  // One entry per slot, with none chosen at first.
  EXPECT_EQ(page->sourceList()->count(), 250);
  EXPECT_EQ(page->sourceList()->currentIndex(), -1);
  QTest::mousePress(page->nameLabel(3), Qt::LeftButton);
  // Takes the selected slot, 3, as the copy source.
  Click(page->copyCommand(SettingsSpreadPage::TakeSource));
  Click(page->pageButton(2));
  // On page 2, label 20 is slot 120.
  QTest::mousePress(page->nameLabel(20), Qt::LeftButton);
  Click(page->copyCommand(SettingsSpreadPage::TakeTarget));
  EXPECT_EQ(page->targetList()->currentText(), QStringLiteral("[120] "));
  messages.answers = {true};
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("[3] 名前3 を [120] にコピーします。よろしいですか？")});
  // The copy duplicates the source file byte for byte.
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/SP120.DAT")), dir.readBytes(QStringLiteral("DATA/SP3.DAT")));
  EXPECT_EQ(page->nameLabel(20)->text(), QStringLiteral("名前3"));
  EXPECT_EQ(context.settings.SpreadNames[120], QStringLiteral("名前3"));
  // Index 2 is slot 3, kept as the source after the copy.
  EXPECT_EQ(page->sourceList()->currentIndex(), 2);
  EXPECT_EQ(page->targetList()->currentText(), QStringLiteral("[120] 名前3"));
  EXPECT_EQ(page->workingProtected(120), 0);

  // Again: now it replaces a file.
  messages.shown.clear();
  // Slot 120 now has a file, so the question switches to the overwrite wording; the no leaves it
  // as is.
  messages.answers = {false};
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("[3] 名前3 を [120] 名前3に上書きコピーします。よろしいですか？")});
}

TEST_F(SettingsWindowTest, CopyWithNothingChosenDoesNothing) {
  writeSpread(3, QStringLiteral("名前3"));
  const QByteArray file = storedFile();
  window.open();
  // Changed only in memory after opening, to show that an empty copy stores nothing.
  context.settings.SpreadNames[1] = QStringLiteral("not yet stored");
  Click(window.spreadPage()->copyCommand(SettingsSpreadPage::RunCopy));
  EXPECT_TRUE(messages.shown.isEmpty());
  EXPECT_EQ(storedFile(), file);
  EXPECT_EQ(context.settings.SpreadNames[1], QStringLiteral("not yet stored")) << "no store either";
  // Only SP3.DAT exists, so no file was created.
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")).filter(QStringLiteral("SP")).size(), 1);
}

TEST_F(SettingsWindowTest, CopyReportsAMissingSourceAndAMissingTarget) {
  writeSpread(3, QStringLiteral("名前3"));
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  page->sourceList()->setCurrentIndex(6);  // slot 7 has no file
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  // Slot 3 has a file, but no target is chosen, which gives the second message.
  page->sourceList()->setCurrentIndex(2);
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  EXPECT_EQ(messages.shown, (QStringList{QStringLiteral("コピー元のファイルが存在しません。"),
                                         QStringLiteral("コピー先のファイルを指定してください。")}));
}

TEST_F(SettingsWindowTest, CopyOntoAProtectedSlotAsksFirst) {
  writeSpread(3, QStringLiteral("名前3"));
  writeSpread(8, QStringLiteral("名前8"));
  context.settings.SpreadProtected[8] = 1;
  window.open();
  SettingsSpreadPage* page = window.spreadPage();
  page->sourceList()->setCurrentIndex(2);
  page->targetList()->setCurrentIndex(7);
  messages.answers = {false};
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("[8] 名前8は変更禁止になっています。コピーしてよろしいですか？")});
  EXPECT_EQ(page->nameLabel(8)->text(), QStringLiteral("名前8"));

  messages.shown.clear();
  // The first yes answers the protection question and the second the copy confirmation.
  messages.answers = {true, true};
  Click(page->copyCommand(SettingsSpreadPage::RunCopy));
  ASSERT_EQ(messages.shown.size(), 2);
  EXPECT_EQ(page->nameLabel(8)->text(), QStringLiteral("名前3"));
  EXPECT_EQ(page->workingProtected(8), 1) << "the mark stays";
}

TEST_F(SettingsWindowTest, TheScreenPageReadsRowByRowAndTheKeysWorkTheToggleAndTheSwatches) {
  openOn(SettingsWindow::ScreenPageButton);
  // Key events reach widgets only in the active window.
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  SettingsScreenPage* page = window.screenPage();
  ClickRow(page->colourList(), 2);  // the labels' back: its transparent toggle shows
  Click(page->swatch(20));
  // Four Tab presses from the colour list; the visible toggle comes right after the list, and
  // swatches follow three apart.
  EXPECT_EQ(testing::TabWalk(page->colourList(), 4),
            (std::vector<QWidget*>{page->colourList(), page->transparentToggle(), page->swatch(0), page->swatch(3),
                                   page->swatch(6)}));

  // The toggle reads as a check box that is off while the back is opaque; Space flips it.
  ClickLabel* toggle = page->transparentToggle();
  testing::AccessibleView seen = testing::AccessibleOf(toggle);
  EXPECT_EQ(seen.role, QAccessible::CheckBox);
  EXPECT_EQ(seen.name, QStringLiteral("透明色"));
  EXPECT_TRUE(seen.checkable);
  EXPECT_FALSE(seen.checked);
  // A walk of zero steps just focuses the toggle for the next key.
  testing::TabWalk(toggle, 0);
  testing::KeyOnFocus(Qt::Key_Space);
  EXPECT_EQ(page->workingColours().LabelColours.Style, QStringLiteral("0"));
  EXPECT_FALSE(toggle->autoFillBackground());
  EXPECT_TRUE(testing::AccessibleOf(toggle).checked);
  // An accessible press flips the toggle like a click, back to opaque style 1.
  EXPECT_TRUE(testing::AccessiblePress(toggle));
  EXPECT_EQ(page->workingColours().LabelColours.Style, QStringLiteral("1"));

  // A swatch, named by its colour, takes the item's colour on Return.
  EXPECT_EQ(testing::AccessibleOf(page->swatch(5)).name,
            QStringLiteral("色 ") + ColourFromNumber(SwatchColour(5)).name());
  testing::TabWalk(page->swatch(5), 0);
  testing::KeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(page->workingColours().LabelColours.Back, QString::number(SwatchColour(5)));

  // The window's own buttons end the round, left to right.
  using B = SettingsWindow::Button;
  EXPECT_EQ(
      testing::TabWalk(window.button(B::SpreadPageButton), 4),
      (std::vector<QWidget*>{window.button(B::SpreadPageButton), window.button(B::ParametersPageButton),
                             window.button(B::ScreenPageButton), window.button(B::Save), window.button(B::Close)}));
  testing::TabWalk(window.button(B::SpreadPageButton), 0);
  testing::KeyOnFocus(Qt::Key_Space);
  // Space on a page button switches pages just as a click does.
  EXPECT_EQ(window.shownPage(), SettingsWindow::Page::Spread);
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

TEST_F(SettingsWindowTest, TheTempoIsShownSavedBesideTarotDatAndUsedAtOnce) {
  // Sets the tempo preference to fast, which the first tempo option must show.
  context.motion.setPreferences(Preferences{Tempo::Fast, false});
  const QByteArray tarotBefore = storedFile();
  openOn(SettingsWindow::ParametersPageButton);
  SettingsParametersPage* page = window.parametersPage();
  EXPECT_TRUE(page->tempoOption(0)->isChecked());
  EXPECT_EQ(page->tempoOption(0)->text(), QStringLiteral("速い"));
  EXPECT_EQ(page->tempoOption(1)->text(), QStringLiteral("標準"));
  EXPECT_EQ(page->tempoOption(2)->text(), QStringLiteral("元の速さ"));
  EXPECT_TRUE(page->tempoOption(2)->isVisible());
  EXPECT_FALSE(page->reduceMotionBox()->isChecked());

  Tick(page->tempoOption(2));
  Tick(page->reduceMotionBox());
  save();

  // The save applies the new tempo and reduced motion to the running context.
  EXPECT_EQ(context.motion.tempo(), Tempo::Written);
  EXPECT_TRUE(context.motion.reduceMotion());
  // Preferences are kept in their own file in the app directory, apart from TAROT.DAT.
  const Preferences stored = LoadPreferences(context.appDir);
  EXPECT_EQ(stored.tempo, Tempo::Written);
  EXPECT_TRUE(stored.reduceMotion);
  EXPECT_EQ(storedFile(), tarotBefore) << "TAROT.DAT stays as the Windows program writes it";
}

// The interface language is kept beside TAROT.DAT and taken at the next start, which is said once.
TEST_F(SettingsWindowTest, TheInterfaceLanguageIsKeptForTheNextStart) {
  const QByteArray tarotBefore = storedFile();
  openOn(SettingsWindow::ParametersPageButton);
  QComboBox* language = window.parametersPage()->languageBox();
  ASSERT_TRUE(language->isVisible());
  EXPECT_EQ(language->currentText(), QStringLiteral("自動（システムの言語）"));
  // English is the third entry, after the automatic choice.
  EXPECT_EQ(language->findText(QStringLiteral("English")), 2);

  language->setCurrentIndex(language->findText(QStringLiteral("English")));
  save();
  EXPECT_EQ(LoadUiLanguageChoice(context.appDir), UiLanguageChoice::English);
  ASSERT_EQ(messages.shown.size(), 1) << messages.shown.join(u'|').toStdString();
  EXPECT_EQ(messages.shown.front(), QStringLiteral("表示言語は次に起動したときから変わります。"));
  // A second save with the same language must not repeat the notice.
  save();
  EXPECT_EQ(messages.shown.size(), 1) << "an unchanged language says nothing";
  EXPECT_EQ(storedFile(), tarotBefore) << "TAROT.DAT stays as the Windows program writes it";
}

TEST_F(SettingsWindowTest, APreferencesFileThatCannotBeWrittenIsToldAndTheChoiceHoldsForTheRun) {
  // A directory sits where the preferences file goes, so writing that file fails.
  ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("DATA/quillory.ini"))));
  openOn(SettingsWindow::ParametersPageButton);
  Tick(window.parametersPage()->tempoOption(1));
  save();
  // Despite the failed write, the chosen tempo applies for this run, and the one message names the
  // file.
  EXPECT_EQ(context.motion.tempo(), Tempo::Standard);
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown.front().contains(QStringLiteral("quillory.ini")));
}

}  // namespace
}  // namespace quillory
