/*
 * Drives ResultsWindow, which shows readings from the history slots in an editable text area. It
 * has a top bar of history buttons plus a clear button, and a bottom bar of five commands. The
 * fixture gives the window a sub-window size in twips and an 800×573 table. It also wires
 * resultTextComposed to showComposedText, as the main window does, so a reading made while the
 * window is open appears at once. With printers switched off, prints land as PDF files in the app
 * folder, and the tests read them back with pdftotext and pdfimages. Message boxes are scripted:
 * queued answers go in messages.answers, and every text shown is collected in messages.shown.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "display/bevel_button.h"
#include "display/shown_text.h"
#include "display/table_scene.h"
#include "platform/clipboard.h"
#include "platform/screen_units.h"
#include "platform/text_files.h"
#include "results/reading_result.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/scripted_message_boxes.h"
#include "support/table_fixture.h"
#include "support/temp_app_dir.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::Click;
using testing::InTwips;
using testing::OutputOf;

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// A record read back with the spread name only: enough to tell the readings apart.
QString RecordNamed(const QString& name) { return QStringLiteral("[13,Dec,2026][%1][78][0][0]\r\n[0]").arg(name); }

class ResultsWindowTest : public ::testing::Test {
 protected:
  ResultsWindowTest() {
    // These sizes are in twips; the height caps the window at 7485 − 390 twips, as the layout test
    // checks.
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    // As the main window does: a reading composed while the window is open shows in it.
    QObject::connect(&context.events, &ReadingEvents::resultTextComposed, &window, [this] {
      if (window.isVisible()) window.showComposedText();
    });
    window.setUsePrinters(false);
    table.setTableSize(QSize(800, 573), QSize(816, 612));
    testing::UseColouredBacks(table);
  }

  // Every slot gets a record named 読み<slot>, and index marks the newest one, so each test can read
  // which slot a button showed.
  void fillHistory(int index) {
    for (int slot = 0; slot < kHistorySlots; ++slot) {
      context.history.Entries[size_t(slot)] = RecordNamed(QStringLiteral("読み%1").arg(slot));
    }
    context.history.HistoryIndex = index;
  }
  QString shown() const { return window.textAreaContents(); }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
  // Members are built in declaration order, so dir, messages and context already exist when the
  // window and the context that use them are made.
  ResultsWindow window{context, table, QImage(), QImage()};
};

TEST_F(ResultsWindowTest, ButtonsLieWhereTheLayoutPutsThemAndTheWidthStaysFixed) {
  window.open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("結果一覧表示"));
  EXPECT_EQ(InTwips(window.historyButton(0), &window), QRect(1320, 90, 885, 225));
  // The last history button sits 5400 twips further right and is narrower than the first.
  EXPECT_EQ(InTwips(window.historyButton(10), &window), QRect(2250 + 5400, 90, 555, 225));
  EXPECT_EQ(InTwips(window.clearButton(), &window), QRect(8250, 90, 825, 225));
  // The command bar fills the bottom 405 twips of the window, and its buttons sit 90 twips below
  // its top.
  const int commandTop = PixelsToTwips(window.height()) - 405;
  // Command 0 is rightmost, and each next command lies 1470 twips further left.
  const int lefts[] = {7800, 6330, 4860, 3390, 1920};
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(InTwips(window.button(ResultsWindow::Command(b)), &window), QRect(lefts[b], commandTop + 90, 1305, 225));
  }
  const int width = window.width();
  // The width is fixed and the height is capped at 7485 − 390 = 7095 twips.
  window.resize(width + 80, 3000);
  EXPECT_EQ(window.width(), width);
  EXPECT_EQ(window.height(), TwipsToPixels(7485 - 390));
  // The smallest height is 1230 − 390 = 840 twips.
  window.resize(width, 10);
  EXPECT_EQ(window.height(), TwipsToPixels(1230 - 390));
  // The text area ends exactly where the command bar begins.
  EXPECT_EQ(window.textArea()->geometry().bottom() + 1, window.height() - TwipsToPixels(405));
}

TEST_F(ResultsWindowTest, WithNoReadingEveryButtonShowsAnEmptyText) {
  window.open();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(shown().isEmpty());
  for (int n = 0; n < kHistorySlots; ++n) {
    Click(window.historyButton(n));
    EXPECT_TRUE(shown().isEmpty()) << "button " << n;
  }
  window.close();
  EXPECT_FALSE(window.isVisible());
}

// index is the newest slot, button is the button pressed, and slot is the slot it should show.
// Slot is (index − button) mod 11; for example 3 − 10 = −7, and −7 + 11 = 4.
struct HistoryCase {
  int index;
  int button;
  int slot;
};

class HistoryButtonTest : public ResultsWindowTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryButtonTest, AButtonCountsBackFromTheNewestOnThePress) {
  fillHistory(GetParam().index);
  window.open();
  EXPECT_TRUE(shown().contains(QStringLiteral("読み%1").arg(GetParam().index))) << "opens on the newest";
  BevelButton* button = window.historyButton(GetParam().button);
  // The press alone shows the slot; releasing the button only raises it again.
  QTest::mousePress(button, Qt::LeftButton);
  const QString expected = QStringLiteral("\r\n読み%1\r\n").arg(GetParam().slot);
  EXPECT_TRUE(shown().contains(expected)) << shown().toStdString();
  // The shown text and the composed result text must match, because the page and prints work from
  // them.
  EXPECT_EQ(context.state.ShownText, context.history.ResultText);
  EXPECT_TRUE(button->sunken());
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_FALSE(button->sunken());
  EXPECT_TRUE(shown().contains(expected));
}

INSTANTIATE_TEST_SUITE_P(Slots, HistoryButtonTest,
                         ::testing::Values(HistoryCase{3, 10, 4}, HistoryCase{0, 1, 10}, HistoryCase{5, 0, 5},
                                           HistoryCase{5, 2, 3}, HistoryCase{10, 10, 0}));

// One position read upright, with every field the record and the card texts hold made huge.
QString HugeRecord(const QString& huge, int n) {
  // The spread name carries the huge text followed by the slot number, and the fields after it
  // describe one upright position.
  QString record = QStringLiteral("[13,Dec,2026][%1%2][78][1][0][%1][0][1][1][0][0]\r\n").arg(huge).arg(n);
  for (int f = 0; f < 18; ++f) record += QStringLiteral("[0]");
  return record;
}

TEST_F(ResultsWindowTest, HugeFieldsAreCutEachOnItsOwnAndNoSlotShowsMoreThanTheBound) {
  // The 3 MiB text goes far beyond the shown-text bound, so every slot must be cut.
  const QString huge(3 * 1024 * 1024, QLatin1Char('x'));
  context.cards.Tarot[1].Name = huge;
  context.cards.Tarot[1].Upright = huge;
  for (int slot = 0; slot < kHistorySlots; ++slot) context.history.Entries[size_t(slot)] = HugeRecord(huge, slot);
  context.history.HistoryIndex = 0;
  window.open();
  for (int n = 0; n < kHistorySlots; ++n) {
    Click(window.historyButton(n));
    const QString text = shown();
    // The cut marker may add its own length to the bound.
    EXPECT_LE(text.size(), kMaxShownTextLength + CutMarker().size()) << "button " << n;
    EXPECT_LE(context.state.ShownText.size(), kMaxShownTextLength + CutMarker().size());
    // The spread name is cut where it is, so the counts after it still show.
    EXPECT_TRUE(text.contains(QStringLiteral("スプレッドカード枚数  1"))) << "button " << n;
    EXPECT_TRUE(text.contains(CutMarker().trimmed()));
  }
}

TEST_F(ResultsWindowTest, AnEmptySlotShowsNothingAndTheShownReadingStaysForThePage) {
  fillHistory(4);
  // Slot 2 is what button 2 shows when slot 4 is newest, since 4 − 2 = 2.
  context.history.Entries[2].clear();
  window.open();
  Click(window.historyButton(2));
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_TRUE(context.state.ShownText.isEmpty());
  // The empty slot leaves DisplayedResult as it was when the window opened on slot 4, so a page
  // would still come from that reading.
  EXPECT_EQ(context.history.DisplayedResult.SpreadName, QStringLiteral("読み4"));
}

TEST_F(ResultsWindowTest, ClearAsksThenEmptiesEverySlotAndTheNextReadingGoesToSlotOne) {
  fillHistory(6);
  window.open();
  // Each scripted answer is used up by one message box, in order.
  messages.answers = {false};
  Click(window.clearButton());
  EXPECT_EQ(messages.shown.last(), QStringLiteral("結果表示をすべて消去します。よろしいですか？"));
  EXPECT_EQ(context.history.Entries[6], RecordNamed(QStringLiteral("読み6"))) << "No keeps the history";

  messages.answers = {true};
  Click(window.clearButton());
  for (const QString& entry : context.history.Entries) EXPECT_TRUE(entry.isEmpty());
  EXPECT_EQ(context.history.HistoryIndex, 0);
  EXPECT_TRUE(shown().isEmpty());
  Click(window.historyButton(0));
  EXPECT_TRUE(shown().isEmpty());

  context.spread.Name = QStringLiteral("次の読み");
  // After a clear, index 0 counts as newest, so the next reading goes into slot 1.
  RecordReading(context);
  EXPECT_EQ(context.history.HistoryIndex, 1);
  EXPECT_FALSE(context.history.Entries[1].isEmpty());
  EXPECT_TRUE(shown().contains(QStringLiteral("\r\n次の読み\r\n"))) << "a new reading shows while the window is open";
}

TEST_F(ResultsWindowTest, CopyTakesTheEditsWhileTextPrintingTakesTheTextAsShown) {
  context.settings.FontNames[16] = QStringLiteral("IPAGothic");
  context.settings.FontSizes[16] = 12.0f;
  window.applyFonts();
  fillHistory(1);
  window.open();
  QTextEdit* area = window.textArea();
  area->moveCursor(QTextCursor::End);
  for (const QChar c : QStringLiteral("手書きのメモ")) {
    // Each character is sent as its own key event, so the text area takes it as typing.
    QTest::sendKeyEvent(QTest::Click, area, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  Click(window.button(ResultsWindow::Copy));
  EXPECT_TRUE(ClipboardText().contains(QStringLiteral("手書きのメモ")));
  // Copy takes the text area as edited, with both the reading and the typed note.
  EXPECT_TRUE(ClipboardText().contains(QStringLiteral("\r\n読み1\r\n")));

  messages.answers = {true};
  Click(window.button(ResultsWindow::PrintText));
  EXPECT_EQ(messages.shown.first(), QStringLiteral("結果のテキストをプリンタに送ります。よろしいですか？"));
  const QString pdf = dir.path(QStringLiteral("結果テキスト.PDF"));
  // After the confirmation, a second message tells where the PDF was written.
  ASSERT_EQ(messages.shown.size(), 2);
  EXPECT_TRUE(messages.shown[1].endsWith(QDir::toNativeSeparators(pdf))) << "the user is told where the print went";
  const QString printed = OutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(printed.contains(QStringLiteral("Quillory")));
  EXPECT_TRUE(printed.contains(QStringLiteral("読み1")));
  EXPECT_TRUE(printed.contains(QStringLiteral("スプレッドカード枚数")));
  EXPECT_FALSE(printed.contains(QStringLiteral("手書きのメモ")));
  // On paper the text keeps the size of the text area's font, in points.
  const QString boxes = OutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // pdftotext's -bbox output gives each word's box; yMin and yMax are the top and bottom of the
  // word Quillory in points.
  const QRegularExpressionMatch word =
      QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Quillory<"))
          .match(boxes);
  ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
  const double height = word.captured(2).toDouble() - word.captured(1).toDouble();
  // A 12-point font gives a word box between 9 and 18 points tall.
  EXPECT_GT(height, 9.0);
  EXPECT_LT(height, 18.0);
}

TEST_F(ResultsWindowTest, EachCommandAsksWordForWordAndNoDoesNothing) {
  fillHistory(0);
  window.open();
  messages.answers = {false, false, false};
  Click(window.button(ResultsWindow::PrintText));
  Click(window.button(ResultsWindow::PrintImage));
  Click(window.button(ResultsWindow::Html));
  EXPECT_EQ(messages.shown, QStringList({QStringLiteral("結果のテキストをプリンタに送ります。よろしいですか？"),
                                         QStringLiteral("画面のイメージをプリンタに送ります。よろしいですか？"),
                                         QStringLiteral("表示されている内容で結果.HTMを更新します。\r\n"
                                                        "この操作では結果.BMPは更新されません。\r\n"
                                                        "よろしいですか？")}));
  // An answer of No leaves no file named 結果 in the app folder.
  EXPECT_TRUE(dir.entries(QString()).filter(QStringLiteral("結果")).isEmpty());
}

TEST_F(ResultsWindowTest, ThePageIsWrittenFromTheShownReadingWithoutAPicture) {
  fillHistory(3);
  window.open();
  // With slot 3 newest, button 2 shows slot 1, the reading named 読み1.
  Click(window.historyButton(2));
  // The flag is set to show that a page written from the window still leaves the map out, and
  // clears the flag.
  context.state.ImageJustSaved = true;
  Click(window.button(ResultsWindow::Html));
  const QString page = ReadTextFile(dir.path(QStringLiteral("結果.HTM")));
  EXPECT_TRUE(page.contains(QStringLiteral("<FONT COLOR=BLUE><B>読み1</B></FONT>")));
  EXPECT_FALSE(page.contains(QStringLiteral("<MAP")));
  EXPECT_FALSE(context.state.ImageJustSaved);
}

TEST_F(ResultsWindowTest, TheImagePrintHoldsThePictureOfTheWholeTable) {
  table.cardBox(1)->setPicture(table.backImages()[0]);
  table.cardBox(1)->moveTo(100, 100);
  table.cardBox(1)->show();
  window.open();
  Click(window.button(ResultsWindow::PrintImage));
  const QString pdf = dir.path(QStringLiteral("結果イメージ.PDF"));
  const QString images = OutputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  // The image print holds the whole 800×573 table, the strips included, unlike the saved picture.
  EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("\\s800\\s+573\\s")))) << images.toStdString();
  ASSERT_EQ(messages.shown.size(), 2);
  EXPECT_TRUE(messages.shown[1].endsWith(QDir::toNativeSeparators(pdf)));
}

TEST_F(ResultsWindowTest, TabReadsBothBarsLeftToRightAndReturnOnCloseClosesIt) {
  window.open();
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  std::vector<QWidget*> history;
  for (int n = 0; n < 11; ++n) history.push_back(window.historyButton(n));
  history.push_back(window.clearButton());
  history.push_back(window.textArea());
  // Twelve Tab steps from history button 0 pass through all eleven history buttons and the clear
  // button, then reach the text area.
  EXPECT_EQ(testing::TabWalk(window.historyButton(0), 12), history);

  // Tab is a character of the text; Ctrl+Tab leaves it for the command bar, read left to right.
  testing::KeyOnFocus(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.button(ResultsWindow::Html));
  using C = ResultsWindow::Command;
  const std::vector<QWidget*> commands{window.button(C::Html), window.button(C::PrintImage),
                                       window.button(C::PrintText), window.button(C::Copy), window.button(C::Close)};
  EXPECT_EQ(testing::TabWalk(window.button(C::Html), 4), commands);
  testing::KeyOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.button(C::Copy));

  // A walk of zero steps only puts the focus on Close, so Return presses that button.
  testing::TabWalk(window.button(C::Close), 0);
  testing::KeyOnFocus(Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quillory
