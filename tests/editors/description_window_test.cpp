/*
 * Exercises the spread description window and the template composer: two text sections behind two
 * tabs, a fixed width with a bounded height, the template text for a spread, clipboard commands,
 * saves that write both descriptions into the spread file while keeping every other field as read,
 * cut long sections, refusals for protected or missing slots, the save question at close and
 * keyboard focus order. The fixture sets the subwindow size, names all 250 spread slots and builds
 * the window with two null pictures. loadSpread writes a spread file, reads it back into
 * context.spread and makes it current, which is the state the window shows and saves; type appends
 * text as key events.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextEdit>

#include "datafiles/spread_file.h"
#include "datafiles/spread_file_writer.h"
#include "display/bevel_button.h"
#include "display/shown_text.h"
#include "editors/description_window.h"
#include "editors/spread_template.h"
#include "platform/clipboard.h"
#include "platform/screen_units.h"
#include "platform/text_files.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/scripted_message_boxes.h"
#include "support/spread_fields.h"
#include "support/temp_app_dir.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::Click;
using testing::InTwips;

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Reads a UTF-8 file from the folder named at build time by QUILLORY_EDITORS_TEST_DATA; a file
// that cannot be opened gives an empty string, which the template test rejects before comparing.
QString TestData(const QString& relative) {
  QFile file(QStringLiteral(QUILLORY_EDITORS_TEST_DATA "/") + relative);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

class DescriptionWindowTest : public ::testing::Test {
 protected:
  DescriptionWindowTest() {
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("名前%1").arg(i);
  }

  // Spread file n, read back as the program would read it and made current.
  void loadSpread(int n, const SpreadDef& spread) {
    testing::WriteSpreadFile(dir, n, spread);
    // The spread is cleared first so no field of an earlier load can remain.
    context.spread = SpreadDef();
    ASSERT_EQ(ReadSpreadFile(context.dataFiles(), n, QSize(800, 600), 0, context.spread), SpreadFileResult::Loaded);
    context.state.CurrentSpread = static_cast<qint16>(n);
  }

  void type(int section, const QString& text) {
    window.showSection(section);
    QTextEdit* edit = window.sectionText(section);
    // Moving to the end makes typed text an append, e.g. 第二項 followed by 追記 gives 第二項追記.
    edit->moveCursor(QTextCursor::End);
    // Typed as key events with their text, as an input method delivers Japanese.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  DescriptionWindow window{context, QImage(), QImage()};
};

// Four positions with position 2 excluded, two descriptions and a program of six characters for
// three steps; a later test uses four characters for two steps.
SpreadDef CelticSpread() {
  SpreadDef s;
  s.Kind = 0;
  s.DeckCount = 78;
  s.PositionCount = 4;
  s.Positions[1].LabelText = QStringLiteral("現在");
  s.Positions[1].Placement = 0;
  s.Positions[1].ReadingMode = 0;
  s.Positions[2].LabelText = QStringLiteral("除外");
  s.Positions[2].Excluded = 1;
  s.Positions[3].LabelText = QStringLiteral("障害");
  s.Positions[3].Placement = 1;
  s.Positions[3].ReadingMode = 2;
  s.Positions[4].LabelText = QStringLiteral("未来");
  s.Positions[4].Placement = 3;
  s.Positions[4].ReadingMode = 1;
  s.StepCount = 3;
  s.Program = QStringLiteral("101128");
  s.Description1 = QStringLiteral("第一項\r\n二行目");
  s.Description2 = QStringLiteral("第二項");
  return s;
}

TEST_F(DescriptionWindowTest, OpensWithBothSectionsAndItsLayout) {
  loadSpread(3, CelticSpread());
  window.open();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("スプレッド説明"));
  // Section 1 is shown on open, and section 2 is hidden but already filled.
  EXPECT_EQ(window.sectionContents(1), QStringLiteral("第一項\r\n二行目"));
  EXPECT_EQ(window.sectionContents(2), QStringLiteral("第二項"));
  EXPECT_TRUE(window.sectionText(1)->isVisible());
  EXPECT_FALSE(window.sectionText(2)->isVisible());

  EXPECT_EQ(InTwips(window.tab(0), &window), QRect(3870, 90, 1305, 225));
  EXPECT_EQ(InTwips(window.tab(1), &window), QRect(5340, 90, 1305, 225));
  // The command bar's top is the window height in twips less 405, and its buttons sit 90 below
  // that.
  const int commandTop = PixelsToTwips(window.height()) - 405;
  // The buttons are laid out right to left from 7800, 1470 twips apart, so Button 0 is the
  // rightmost.
  const int lefts[] = {7800, 6330, 4860, 3390, 1920};
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(InTwips(window.button(DescriptionWindow::Button(b)), &window),
              QRect(lefts[b], commandTop + 90, 1305, 225));
  }
  // Both text areas fill what the bars leave.
  for (int s : {1, 2}) {
    // Each area starts 27 pixels down and is 54 pixels shorter than the window, leaving a 27-pixel
    // bar above and below.
    EXPECT_EQ(window.sectionText(s)->geometry(), QRect(0, 27, window.width(), window.height() - 54));
  }
}

TEST_F(DescriptionWindowTest, TabsSwitchSectionsOnPress) {
  window.open();
  // A press alone switches the section; the sunken and selected look last only while the button is
  // held.
  QTest::mousePress(window.tab(1), Qt::LeftButton);
  EXPECT_TRUE(window.tab(1)->sunken());
  EXPECT_TRUE(window.tab(1)->selectedLook());
  EXPECT_TRUE(window.sectionText(2)->isVisible());
  EXPECT_FALSE(window.sectionText(1)->isVisible());
  QTest::mouseRelease(window.tab(1), Qt::LeftButton);
  EXPECT_FALSE(window.tab(1)->sunken());
  EXPECT_FALSE(window.tab(1)->selectedLook());
  Click(window.tab(0));
  EXPECT_TRUE(window.sectionText(1)->isVisible());
}

TEST_F(DescriptionWindowTest, HeightIsKeptBetweenItsBoundsAndTheWidthFixed) {
  window.open();
  const int width = window.width();
  // A wider and taller request keeps the width and caps the height at the subwindow height less
  // 390 twips; a 1-pixel request is raised to 1230 less 390 twips.
  window.resize(width + 50, 2000);
  EXPECT_EQ(window.width(), width);
  EXPECT_EQ(window.height(), TwipsToPixels(7485 - 390));
  window.resize(width, 1);
  EXPECT_EQ(window.height(), TwipsToPixels(1230 - 390));
}

TEST_F(DescriptionWindowTest, TheTemplateOfASpreadIsTheExpectedText) {
  loadSpread(7, CelticSpread());
  context.settings.SpreadNames[7] = QStringLiteral("ケルト十字");
  // The expected template is kept in a test data file.
  const QString expected = TestData(QStringLiteral("editors/celtic_template.txt"));
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(ComposeSpreadTemplate(context), expected);
}

TEST_F(DescriptionWindowTest, AnEmptySpreadGivesTheHeadAndTheEmptyProgram) {
  context.state.CurrentSpread = 2;
  context.spread.Kind = 1;
  context.spread.DeckCount = 25;
  // With no positions and no program the template is only the head with the spread name and 25 /
  // 25 cards, a rule of 45 dashes, the action heading with just 最初, and a closing rule of 46
  // stars, all with \r\n breaks.
  const QString expected =
      QStringLiteral(" \r\n\r\n[ 名前2 ]\r\n使用カード枚数  25 / 25\r\nスプレッドカード枚数  0\r\n") +
      QStringLiteral("\r\n\r\n") + QString(45, u'-') + QStringLiteral("\r\n") +
      QStringLiteral("\r\n****************** 動作説明 ******************\r\n\r\n最初\r\n") + QStringLiteral("\r\n") +
      QString(46, u'*') + QStringLiteral("\r\n\r\n");
  EXPECT_EQ(ComposeSpreadTemplate(context), expected);
}

TEST_F(DescriptionWindowTest, TheTemplateStopsOnAStopOrAStepThatNamesNoAction) {
  loadSpread(7, CelticSpread());
  // A stop request makes the composer return no text at all, and so does a program with a step
  // that names no action.
  context.run.StopRequested = true;
  EXPECT_FALSE(ComposeSpreadTemplate(context).has_value());
  context.run.StopRequested = false;
  context.spread.Program = QStringLiteral("1099");
  context.spread.StepCount = 2;
  EXPECT_FALSE(ComposeSpreadTemplate(context).has_value());
}

TEST_F(DescriptionWindowTest, TemplateFillsTheShownSectionAndAsksBeforeReplacingAnEdit) {
  loadSpread(7, CelticSpread());
  window.open();
  // The template fills only the shown section 2 and leaves section 1 as loaded.
  Click(window.tab(1));
  Click(window.button(DescriptionWindow::Template));
  EXPECT_EQ(window.sectionContents(2), *ComposeSpreadTemplate(context));
  EXPECT_EQ(window.sectionContents(1), QStringLiteral("第一項\r\n二行目"));

  type(1, QStringLiteral("追記"));
  // After the edit in section 1, which type left shown, the template asks once, and no keeps the
  // edited text.
  messages.answers = {false};
  Click(window.button(DescriptionWindow::Template));
  EXPECT_EQ(messages.shown.size(), 1);
  EXPECT_EQ(window.sectionContents(1), QStringLiteral("第一項\r\n二行目追記"));
}

TEST_F(DescriptionWindowTest, CopyAndPasteGoThroughTheClipboard) {
  loadSpread(3, CelticSpread());
  window.open();
  // Copy takes the whole shown section with its \r\n breaks.
  Click(window.button(DescriptionWindow::Copy));
  EXPECT_EQ(ClipboardText(), QStringLiteral("第一項\r\n二行目"));

  SetClipboardText(QStringLiteral("貼る\r\n文"));
  Click(window.tab(1));
  window.sectionText(2)->moveCursor(QTextCursor::End);
  Click(window.button(DescriptionWindow::Paste));
  // Paste inserts at the cursor, here the end of section 2.
  EXPECT_EQ(window.sectionContents(2), QStringLiteral("第二項貼る\r\n文"));
}

TEST_F(DescriptionWindowTest, LoadingAnotherSpreadReplacesBothSectionsEvenWhileEdited) {
  loadSpread(3, CelticSpread());
  window.open();
  type(1, QStringLiteral("編集中"));
  SpreadDef other;
  other.Description1 = QStringLiteral("別の一");
  other.Description2 = QStringLiteral("別の二");
  loadSpread(4, other);
  // Rereading the current spread's descriptions replaces both sections, including the one being
  // edited.
  window.showSpreadDescriptions();
  EXPECT_EQ(window.sectionContents(1), QStringLiteral("別の一"));
  EXPECT_EQ(window.sectionContents(2), QStringLiteral("別の二"));
}

TEST_F(DescriptionWindowTest, SaveStoresBothSectionsAndKeepsEveryOtherFieldAsRead) {
  // A hand-made file: numbers written oddly, a reserved field with text, a short field list is
  // completed by the writer; all must read back as they were.
  QStringList fields = SpreadFileFields(CelticSpread());
  // Field 0 is written as 1.2 and must come back as 1.3; field 2, " 0120 " with spaces and a
  // leading zero, must be kept as written and still reads as card X 120.
  fields[0] = QStringLiteral("1.2");
  fields[2] = QStringLiteral(" 0120 ");
  // Field 884 holds text and must survive the save untouched.
  fields[884] = QStringLiteral("予約");
  dir.writeText(SpreadFilePath(9), testing::Bracketed(fields));
  ASSERT_EQ(ReadSpreadFile(context.dataFiles(), 9, QSize(800, 600), 0, context.spread), SpreadFileResult::Loaded);
  context.state.CurrentSpread = 9;
  window.open();

  type(1, QStringLiteral("［追加］"));
  window.sectionText(2)->setPlainText(QStringLiteral("\n[括弧]と] で始まる改行"));
  Click(window.button(DescriptionWindow::Save));
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();

  const FieldFile written = ParseFields(ReadTextFile(dir.path(SpreadFilePath(9))));
  // The written file has 887 fields, the full layout.
  ASSERT_EQ(written.size(), 887);
  EXPECT_EQ(written[0], QStringLiteral("1.3"));
  // Field 792 holds section 1 and field 876 holds section 2.
  EXPECT_EQ(written[792], QStringLiteral("第一項\r\n二行目［追加］"));
  // The leading \n comes back as \r\n, the ] after と comes back as full-width ］, and the bracket
  // pair [括弧] is kept.
  EXPECT_EQ(written[876], QStringLiteral("\r\n[括弧]と］ で始まる改行"));
  // Every other field from 1 on must match the hand-made list; field 0 is left out because it
  // holds the rewritten 1.3.
  for (int f = 1; f < 887; ++f) {
    if (f == 792 || f == 876) continue;
    EXPECT_EQ(written[f], fields[f]) << "field " << f;
  }
  // The spread in memory takes the saved description too.
  EXPECT_EQ(context.spread.Description1, written[792]);

  // And the program reads it back as saved.
  SpreadDef again;
  // A second read with the program's reader gives the same section 2 and card X.
  ASSERT_EQ(ReadSpreadFile(context.dataFiles(), 9, QSize(800, 600), 0, again), SpreadFileResult::Loaded);
  EXPECT_EQ(again.Description2, QStringLiteral("\r\n[括弧]と］ で始まる改行"));
  EXPECT_EQ(again.Positions[1].CardX, 120);
}

TEST_F(DescriptionWindowTest, ASectionTooLongToShowIsShownCutReadOnlyAndSavedWhole) {
  SpreadDef spread = CelticSpread();
  // Two characters past the shown limit, so the cut area cannot hold the whole text.
  spread.Description1 = QString(kMaxShownTextLength, QLatin1Char('x')) + QStringLiteral("末尾");
  spread.Description2 = QStringLiteral("二");
  loadSpread(9, spread);
  window.open();
  QTextEdit* first = window.sectionText(1);
  EXPECT_TRUE(first->isReadOnly());
  // The shown text is at most the limit plus the cut marker.
  EXPECT_LE(first->toPlainText().size(), kMaxShownTextLength + CutMarker().size());
  EXPECT_FALSE(window.sectionText(2)->isReadOnly());
  // No paste into the cut text; the other section takes its edit and both are saved.
  SetClipboardText(QStringLiteral("貼"));
  window.showSection(1);
  // A paste into the cut section leaves its document unmodified.
  Click(window.button(DescriptionWindow::Paste));
  EXPECT_FALSE(first->document()->isModified());
  type(2, QStringLiteral("追加"));
  Click(window.button(DescriptionWindow::Save));
  const FieldFile written = ParseFields(ReadTextFile(dir.path(SpreadFilePath(9))));
  ASSERT_EQ(written.size(), 887);
  // Field 792 gets the whole stored text rather than the cut one, while section 2 gets its append.
  EXPECT_EQ(written[792], spread.Description1);
  EXPECT_EQ(written[876], QStringLiteral("二追加"));

  // The template replaces it and makes it the user's to edit again.
  window.showSection(1);
  // The template replaces the cut text, clears read-only, and differs from the long description.
  Click(window.button(DescriptionWindow::Template));
  EXPECT_FALSE(first->isReadOnly());
  EXPECT_NE(window.sectionContents(1), spread.Description1);
}

TEST_F(DescriptionWindowTest, SaveCompletesAShortFileToTheFullLayout) {
  // Only four fields: the version and three values.
  dir.writeText(SpreadFilePath(5), QStringLiteral("[1.1][古い][10][20]"));
  context.state.CurrentSpread = 5;
  window.open();
  type(2, QStringLiteral("新"));
  Click(window.button(DescriptionWindow::Save));
  const FieldFile written = ParseFields(ReadTextFile(dir.path(SpreadFilePath(5))));
  ASSERT_EQ(written.size(), 887);
  // Fields 1 to 3 come through as read, field 4, past the old end, is written as 0, and section
  // 2's text goes into field 876.
  EXPECT_EQ(written[1], QStringLiteral("古い"));
  EXPECT_EQ(written[3], QStringLiteral("20"));
  EXPECT_EQ(written[4], QStringLiteral("0"));
  EXPECT_EQ(written[876], QStringLiteral("新"));
}

TEST_F(DescriptionWindowTest, SaveIsRefusedForAProtectedSlotAndWithoutAFile) {
  loadSpread(12, CelticSpread());
  const QByteArray before = dir.readBytes(SpreadFilePath(12));
  // The slot is marked protected after loading, so the file exists on disk and can be compared
  // byte for byte.
  context.settings.SpreadProtected[12] = 1;
  window.open();
  type(1, QStringLiteral("変更"));
  Click(window.button(DescriptionWindow::Save));
  ASSERT_EQ(messages.shown.size(), 1);
  // A protected slot refuses with a message naming 変更禁止, and neither the file nor the spread in
  // memory changes.
  EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("変更禁止")));
  EXPECT_EQ(dir.readBytes(SpreadFilePath(12)), before);
  EXPECT_EQ(context.spread.Description1, QStringLiteral("第一項\r\n二行目"));

  // Slot 13 has no file: the save reports it and creates none.
  context.state.CurrentSpread = 13;  // no file
  Click(window.button(DescriptionWindow::Save));
  EXPECT_EQ(messages.shown.last(), QStringLiteral("スプレッド設定ファイルが存在しません。"));
  EXPECT_FALSE(dir.exists(SpreadFilePath(13)));
}

TEST_F(DescriptionWindowTest, ClosingWithAnEditAsksToSave) {
  loadSpread(3, CelticSpread());
  window.open();
  type(2, QStringLiteral("追記"));
  // Closing with an edit asks, and yes writes section 2 into the file.
  messages.answers = {true};
  Click(window.button(DescriptionWindow::Close));
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isVisible());
  SpreadDef again;
  ReadSpreadFile(context.dataFiles(), 3, QSize(800, 600), 0, again);
  EXPECT_EQ(again.Description2, QStringLiteral("第二項追記"));

  // Unedited, it closes without a question.
  window.open();
  // Messages are cleared so the check sees only what the second close shows.
  messages.shown.clear();
  window.close();
  EXPECT_TRUE(messages.shown.isEmpty());
  EXPECT_FALSE(window.isVisible());
}

TEST_F(DescriptionWindowTest, TabReadsTheTabsTheTextAndTheCommandsAndReturnTurnsTheSection) {
  window.open();
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  // One Tab from the first tab reaches the second, and Return on it turns the section as a press
  // would.
  EXPECT_EQ(testing::TabWalk(window.tab(0), 1), (std::vector<QWidget*>{window.tab(0), window.tab(1)}));
  testing::KeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(window.shownSection(), 2) << "as a left press on the tab";
  // Tab from the tab row enters the shown text area, and Ctrl+Tab leaves it for the command row.
  testing::KeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.sectionText(2));
  testing::KeyOnFocus(Qt::Key_Tab, Qt::ControlModifier);
  using B = DescriptionWindow::Button;
  // The commands take focus in the order Paste, Copy, Template, Save, Close; Space on the last,
  // Close, hides the window.
  EXPECT_EQ(testing::TabWalk(window.button(B::Paste), 4),
            (std::vector<QWidget*>{window.button(B::Paste), window.button(B::Copy), window.button(B::Template),
                                   window.button(B::Save), window.button(B::Close)}));
  testing::KeyOnFocus(Qt::Key_Space);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quillory
