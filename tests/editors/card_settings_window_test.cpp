/*
 * Drives the card settings window through its layout, its opening state, meaning-text saves,
 * clipboard commands, picture rotation, picture saves, save prompts, caption editing, the tarot
 * and rune switch and keyboard focus order. Each test gets a fresh fixture: a temporary
 * application folder, scripted message boxes that record each message shown and hand out queued
 * answers, an application context built on both, and a window built on that context. The fixture
 * fills every tarot card's four texts and every rune's reversed text with numbered strings, so an
 * expectation such as "逆5" names both the text kind and the card it came from. Pictures enter
 * either as BMP files written under PICT or through the clipboard.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "datafiles/card_meaning_files.h"
#include "datafiles/settings_file.h"
#include "display/bevel_button.h"
#include "display/image_sets.h"
#include "display/shown_text.h"
#include "editors/card_settings_window.h"
#include "platform/clipboard.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::Click;

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Maps the widget's top-left corner into the container's coordinates and converts x, y, width and
// height to twips one by one, so layout expectations are written in twips and compared with a
// rectangle rebuilt from pixels.
QRect InTwips(const QWidget* w, const QWidget* container) {
  const QPoint at = w->mapTo(container, QPoint(0, 0));
  return QRect(PixelsToTwips(at.x()), PixelsToTwips(at.y()), PixelsToTwips(w->width()), PixelsToTwips(w->height()));
}

// A picture whose every pixel differs, so any misplaced pixel shows.
QImage Numbered(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Each channel has its own rule: red is 3x mod 256, green 2y mod 256 and blue the row-major
    // index mod 256; for width 71, pixel (1, 0) is (3, 0, 1) and pixel (0, 1) is (0, 2, 71).
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 3 % 256, y * 2 % 256, (x + y * width) % 256));
  }
  return image;
}

// Encodes the picture as BMP into memory through a QBuffer, giving the bytes the tests write as
// card picture files.
QByteArray BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

class CardSettingsWindowTest : public ::testing::Test {
 protected:
  // The subwindow size of 10650 × 7485 twips is what the layout and size checks subtract from;
  // image set 0 selects the folders pictures are read from and saved to unless a test switches it.
  // Cards are numbered from 1, so the loops run from 1 to the card count inclusive.
  CardSettingsWindowTest() {
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    SetImageSetFolders(context.state, 0);
    for (int n = 1; n <= kTarotCards; ++n) {
      CardMeaning& card = context.cards.Tarot[n];
      card.Name = QStringLiteral("名%1").arg(n);
      card.Upright = QStringLiteral("正%1").arg(n);
      card.Reversed = QStringLiteral("逆%1").arg(n);
      card.Common = QStringLiteral("共%1").arg(n);
    }
    for (int n = 1; n <= kRuneCards; ++n) context.cards.Rune[n].Reversed = QStringLiteral("ルーン逆%1").arg(n);
  }

  // The spy is attached before the click so the finished signal cannot be missed; the busy flag
  // being set right after the click shows the rotation runs in the background, and the wait allows
  // it up to five seconds.
  void rotateAndWait(Rotation rotation) {
    QSignalSpy done(&window, &CardSettingsWindow::rotationFinished);
    Click(window.rotationCommand(rotation));
    ASSERT_TRUE(window.rotationBusy());
    ASSERT_TRUE(done.wait(5000));
    ASSERT_FALSE(window.rotationBusy());
  }

  // Puts a picture on the clipboard and presses the paste command, which is how the tests load a
  // picture without writing a file.
  void pastePicture(const QImage& picture) {
    SetClipboardImage(picture);
    Click(window.imageCommand(CardSettingsWindow::PasteImage));
  }

  // Members are built in declaration order: the folder and the message boxes first because the
  // context takes both, and the window last because it takes the context.
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  CardSettingsWindow window{context};
};

// A second window is built after caption 2 is changed, because the fixture's window already
// exists, and button 2 of the new window must show that caption.
TEST_F(CardSettingsWindowTest, LaysOutTheListsAndCommandsAtTheirTwipPlaces) {
  context.settings.TarotListCaptions[2] = QStringLiteral("女教皇");
  CardSettingsWindow fresh(context);
  fresh.open();
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("カード設定"));
  // The window is the subwindow size less 120 twips across and 390 down, here 10530 × 7095 twips
  // converted to pixels.
  EXPECT_EQ(fresh.size(), QSize(TwipsToPixels(10650 - 120), TwipsToPixels(7485 - 390)));

  struct Case {
    int n;
    QRect twips;
    const char16_t* caption;
  };
  // Major arcana buttons 1 to 11 sit on the 330 row and 12 to 22 on the 630 row, 600 twips apart
  // from 2460, so card 11 lands at 2460 + 10 × 600 = 8460 and card 21 at 7860. Suit buttons run
  // fourteen to a row from 930 down in steps of 300, 420 twips apart: card 32, the tenth of its
  // row, is at 2460 + 9 × 420 = 6240, and the buttons from 33 on are wider. Button 79 is the back,
  // and buttons 80 and 84 share the left column at 900.
  const Case tarot[] = {
      {1, {2460, 330, 525, 225}, u"I"},           {2, {3060, 330, 525, 225}, u"女教皇"},
      {11, {8460, 330, 525, 225}, u"XI"},         {21, {7860, 630, 525, 225}, u"0"},
      {22, {8460, 630, 525, 225}, u"XXI"},        {23, {2460, 930, 345, 225}, u"A"},
      {32, {6240, 930, 345, 225}, u"10"},         {33, {6660, 930, 525, 225}, u"ﾍﾟｰｼﾞ"},
      {50, {8460, 1230, 525, 225}, u"ｷﾝｸﾞ"},      {65, {2460, 1830, 345, 225}, u"A"},
      {78, {8460, 1830, 525, 225}, u"ｷﾝｸﾞ"},      {79, {9120, 330, 1095, 225}, u"カード裏側"},
      {80, {900, 330, 1095, 225}, u"大アルカナ"}, {84, {900, 1830, 1095, 225}, u"金貨"},
  };
  for (const Case& c : tarot) {
    EXPECT_EQ(InTwips(fresh.tarotButton(c.n), &fresh), c.twips) << c.n;
    EXPECT_EQ(fresh.tarotButton(c.n)->text(), QString::fromUtf16(c.caption)) << c.n;
  }
  // The rune panel sits at 30, 270 in the window, and rune buttons are measured against the panel.
  // Runes 1 to 8 fill the 120 row 1290 twips apart, so rune 8 is at 120 + 7 × 1290 = 9150; later
  // rows follow every 300 twips, and rune 26, the back, is narrower and set apart at the bottom
  // right.
  EXPECT_EQ(InTwips(fresh.runePanel(), &fresh), QRect(30, 270, 10515, 1905));
  const Case rune[] = {{1, {120, 120, 1215, 225}, u""},   {8, {9150, 120, 1215, 225}, u""},
                       {9, {120, 420, 1215, 225}, u""},   {24, {9150, 720, 1215, 225}, u""},
                       {25, {120, 1020, 1215, 225}, u""}, {26, {9180, 1590, 1185, 225}, u"カード裏側"}};
  for (const Case& c : rune) {
    EXPECT_EQ(InTwips(fresh.runeButton(c.n), fresh.runePanel()), c.twips) << c.n;
    EXPECT_EQ(fresh.runeButton(c.n)->text(), QString::fromUtf16(c.caption)) << c.n;
  }
  // Text tabs stand in the 360 column and picture tabs in the 5460 column, one every 330 twips
  // from 2520; the four commands on each side repeat that spacing from 5130.
  const int tops[] = {2520, 2850, 3180, 3510};
  const int commandTops[] = {5130, 5460, 5790, 6120};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(InTwips(fresh.textTab(k), &fresh), QRect(360, tops[k], 1455, 225));
    EXPECT_EQ(InTwips(fresh.imageTab(k), &fresh), QRect(5460, tops[k], 1455, 225));
    EXPECT_EQ(InTwips(fresh.textCommand(CardSettingsWindow::TextCommand(k)), &fresh),
              QRect(360, commandTops[k], 1455, 225));
    EXPECT_EQ(InTwips(fresh.imageCommand(CardSettingsWindow::ImageCommand(k)), &fresh),
              QRect(5460, commandTops[k], 1455, 225));
  }
  EXPECT_EQ(InTwips(fresh.rotationCommand(Rotation::Left), &fresh), QRect(5460, 4500, 1455, 225));
  EXPECT_EQ(InTwips(fresh.textArea(), &fresh), QRect(1980, 2490, 3195, 3885));
  EXPECT_EQ(InTwips(fresh.pictureFrame(), &fresh), QRect(7110, 2520, 3075, 3825));
  EXPECT_EQ(InTwips(fresh.kindToggle(), &fresh), QRect(360, 6750, 1455, 225));
  EXPECT_EQ(InTwips(fresh.closeButton(), &fresh), QRect(8880, 6750, 1455, 225));
  // In tarot mode the toggle carries the name of the kind it switches to; in rune mode it reads
  // タロット, as a later test checks.
  EXPECT_EQ(fresh.kindToggle()->text(), QStringLiteral("ルーン"));
  fresh.hide();
}

TEST_F(CardSettingsWindowTest, OpensOnTheTarotBackWithItsPictureAndSize) {
  // Only the back's picture file is written, in the image set 0 folder, so the opening state is
  // checked against a real 40 × 66 file.
  dir.writeBytes(QStringLiteral("PICT/CARD_P/CARD_P79.BMP"), BmpBytes(Numbered(40, 66)));
  window.open();
  EXPECT_TRUE(window.isVisible());
  // Kind 0 is tarot; the window opens on card 79, the back, with the first text tab and the first
  // picture tab pressed.
  EXPECT_EQ(window.editorKind(), 0);
  EXPECT_EQ(window.selectedCard(), 79);
  EXPECT_TRUE(window.tarotButton(79)->sunken());
  EXPECT_TRUE(window.textTab(0)->sunken());
  EXPECT_TRUE(window.imageTab(0)->sunken());
  EXPECT_FALSE(window.tarotButton(1)->sunken());
  EXPECT_EQ(window.shownPicture().size(), QSize(40, 66));
  // The two size values show the picture's width and height in pixels.
  EXPECT_EQ(window.sizeValue(0)->text(), QStringLiteral("40"));
  EXPECT_EQ(window.sizeValue(1)->text(), QStringLiteral("66"));
  // Centred in the frame.
  EXPECT_EQ(window.shownPictureBox()->geometry(), QRect(82, 94, 40, 66))
      << "205 × 255 frame: 102.5 − 20 and 127.5 − 33 round to even";
  EXPECT_EQ(window.pictureFrame()->size(), QSize(205, 255));
  EXPECT_TRUE(window.textAreaContents().isEmpty());
}

// Text tab 2 holds the reversed meaning, as its content 逆5 shows.
TEST_F(CardSettingsWindowTest, SavingAReversedMeaningRewritesItsFileAndReadsItBack) {
  window.open();
  Click(window.tarotButton(5));
  Click(window.textTab(2));
  EXPECT_EQ(window.textAreaContents(), QStringLiteral("逆5"));
  // The area's \n break comes back as \r\n, both in the written file and in the card table in
  // memory.
  window.textArea()->setPlainText(QStringLiteral("新しい\n逆の意味"));
  Click(window.textCommand(CardSettingsWindow::SaveText));

  // A new table is read from disk with the program's own reader, so the check covers what was
  // actually written; the version string is only an output of the read.
  TarotMeaningTable read;
  QString version;
  const AppDirectory appDir = dir.appDirectory();
  const DataFileContext files{appDir, version};
  ASSERT_EQ(ReadTarotMeanings(files, CardTextKind::Reversed, read), CardFileResult::Done);
  EXPECT_EQ(read[5].Reversed, QStringLiteral("新しい\r\n逆の意味"));
  // Card 6 keeps its reversed text, so the rewritten file still holds the other cards' texts.
  EXPECT_EQ(read[6].Reversed, QStringLiteral("逆6"));
  EXPECT_EQ(context.cards.Tarot[5].Reversed, QStringLiteral("新しい\r\n逆の意味"));
  // Saving the reversed tarot text creates neither DATA/CARD2.DAT nor RUNE/RUNE3.DAT.
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/CARD2.DAT")));
  EXPECT_FALSE(dir.exists(QStringLiteral("RUNE/RUNE3.DAT")));

  // Runes write their own file.
  Click(window.kindToggle());
  // After the toggle the rune buttons respond, and rune 4 opens on the reversed tab chosen
  // earlier, showing the fixture's ルーン逆4.
  Click(window.runeButton(4));
  EXPECT_EQ(window.textAreaContents(), QStringLiteral("ルーン逆4"));
  window.textArea()->setPlainText(QStringLiteral("ルーンの新しい意味"));
  Click(window.textCommand(CardSettingsWindow::SaveText));
  RuneMeaningTable runes;
  ASSERT_EQ(ReadRuneMeanings(files, CardTextKind::Reversed, runes), CardFileResult::Done);
  EXPECT_EQ(runes[4].Reversed, QStringLiteral("ルーンの新しい意味"));
}

TEST_F(CardSettingsWindowTest, AMeaningTooLongToShowIsShownCutReadOnlyAndSavedWhole) {
  // Two characters past the shown limit, so the tail 末尾 never appears in the area and can reach
  // the file only from the stored text.
  const QString huge = QString(kMaxShownTextLength, QLatin1Char('x')) + QStringLiteral("末尾");
  context.cards.Tarot[5].Reversed = huge;
  window.open();
  Click(window.tarotButton(5));
  Click(window.textTab(2));
  EXPECT_TRUE(window.textArea()->isReadOnly());
  // The marker is compared trimmed, so whitespace around it does not decide the check.
  EXPECT_TRUE(window.textArea()->toPlainText().endsWith(CutMarker().trimmed()));
  // Saved as it stands: the part not shown is kept.
  Click(window.textCommand(CardSettingsWindow::SaveText));
  // The file holds the whole text, tail included, although the area showed only the cut part.
  TarotMeaningTable read;
  QString version;
  const AppDirectory appDir = dir.appDirectory();
  const DataFileContext files{appDir, version};
  ASSERT_EQ(ReadTarotMeanings(files, CardTextKind::Reversed, read), CardFileResult::Done);
  EXPECT_EQ(read[5].Reversed, huge);

  // Replacing it by a paste makes the area the user's again.
  SetClipboardText(QStringLiteral("短い意味"));
  // A paste replaces the whole cut text and clears the read-only state; moving on to card 6 keeps
  // the area editable.
  Click(window.textCommand(CardSettingsWindow::PasteText));
  EXPECT_FALSE(window.textArea()->isReadOnly());
  EXPECT_EQ(window.textAreaContents(), QStringLiteral("短い意味"));
  Click(window.tarotButton(6));
  EXPECT_FALSE(window.textArea()->isReadOnly());
}

// Saving text tab 1 while the back is selected leaves DATA empty and shows no message.
TEST_F(CardSettingsWindowTest, SavingTheMeaningOfABackDoesNothing) {
  window.open();
  Click(window.textTab(1));
  window.textArea()->setPlainText(QStringLiteral("裏の意味"));
  Click(window.textCommand(CardSettingsWindow::SaveText));
  EXPECT_TRUE(dir.entries(QStringLiteral("DATA")).isEmpty());
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CardSettingsWindowTest, TextCommandsUseTheClipboard) {
  window.open();
  Click(window.tarotButton(3));
  // Copy takes the text of the shown tab, here the name of card 3 from the first tab.
  Click(window.textCommand(CardSettingsWindow::CopyText));
  EXPECT_EQ(ClipboardText(), QStringLiteral("名3"));
  // The pasted \r\n breaks come back unchanged.
  SetClipboardText(QStringLiteral("一行\r\n二行"));
  Click(window.textCommand(CardSettingsWindow::PasteText));
  EXPECT_EQ(window.textAreaContents(), QStringLiteral("一行\r\n二行"));
  Click(window.textCommand(CardSettingsWindow::ClearText));
  EXPECT_TRUE(window.textAreaContents().isEmpty());
}

// 71 × 120 is taller than wide, so each quarter turn must swap the sides.
TEST_F(CardSettingsWindowTest, RotationsTurnA71By120PictureRowByRow) {
  window.open();
  const QImage source = Numbered(71, 120);
  pastePicture(source);
  ASSERT_EQ(window.shownPicture().size(), QSize(71, 120));

  rotateAndWait(Rotation::Right);
  QImage right = window.shownPicture();
  ASSERT_EQ(right.size(), QSize(120, 71));
  // A right turn is clockwise: pixel (x, y) moves to (119 − y, x), so (0, 0) lands at (119, 0) and
  // (70, 119) at (0, 70).
  EXPECT_EQ(right.pixel(119, 0), source.pixel(0, 0));
  EXPECT_EQ(right.pixel(0, 70), source.pixel(70, 119));
  EXPECT_EQ(window.sizeValue(0)->text(), QStringLiteral("120"));
  EXPECT_EQ(window.sizeValue(1)->text(), QStringLiteral("71"));

  // The source is pasted again before each turn so every check starts from the same picture.
  pastePicture(source);
  rotateAndWait(Rotation::Left);
  const QImage left = window.shownPicture();
  ASSERT_EQ(left.size(), QSize(120, 71));
  // A left turn sends (x, y) to (y, 70 − x), so (0, 0) lands at (0, 70) and (70, 119) at (119, 0).
  EXPECT_EQ(left.pixel(0, 70), source.pixel(0, 0));
  EXPECT_EQ(left.pixel(119, 0), source.pixel(70, 119));

  pastePicture(source);
  // A half turn sends (x, y) to (70 − x, 119 − y); two of them give back the source, compared
  // after conversion to RGB32 because the test does not fix the turned picture's format.
  rotateAndWait(Rotation::Half);
  EXPECT_EQ(window.shownPicture().pixel(70, 119), source.pixel(0, 0));
  rotateAndWait(Rotation::Half);
  EXPECT_EQ(window.shownPicture().convertToFormat(QImage::Format_RGB32), source);
}

TEST_F(CardSettingsWindowTest, ListAndImageButtonsWaitWhileARotationRuns) {
  window.open();
  pastePicture(Numbered(30, 200));
  QSignalSpy done(&window, &CardSettingsWindow::rotationFinished);
  Click(window.rotationCommand(Rotation::Right));
  ASSERT_TRUE(window.rotationBusy());
  // The clicks below all arrive while the busy flag is set.
  Click(window.tarotButton(7));
  Click(window.imageTab(2));
  Click(window.rotationCommand(Rotation::Left));
  Click(window.textTab(3));  // the text side stays usable
  // The tarot button, the picture tab and the second rotation are ignored while busy, so card 79
  // and picture tab 0 stay; the text tab still takes its click.
  EXPECT_EQ(window.selectedCard(), 79);
  EXPECT_EQ(window.selectedImage(), 0);
  EXPECT_EQ(window.selectedText(), 3);
  ASSERT_TRUE(done.wait(5000));
  // One finished signal and a 200 × 30 picture show that only the first turn, to the right, ran.
  EXPECT_EQ(done.size(), 1);
  EXPECT_EQ(window.shownPicture().size(), QSize(200, 30));
}

TEST_F(CardSettingsWindowTest, SavingAPictureUnderImageSet3WritesIntoTheFirstSetsFolder) {
  // Image set index 2 reads from the CARD_P_B folder; the first set's folder CARD_P is created
  // empty so the save has somewhere to go.
  SetImageSetFolders(context.state, 2);
  dir.writeBytes(QStringLiteral("PICT/CARD_P_B/CARD_P05.BMP"), BmpBytes(Numbered(20, 30)));
  QDir().mkpath(dir.path(QStringLiteral("PICT/CARD_P")));
  window.open();
  Click(window.tarotButton(5));
  ASSERT_EQ(window.shownPicture().size(), QSize(20, 30));
  rotateAndWait(Rotation::Right);
  // The turned picture goes to PICT/CARD_P/CARD_P05.BMP with no message, while the 20 × 30 source
  // in CARD_P_B stays unchanged and alone in its folder.
  Click(window.imageCommand(CardSettingsWindow::SaveImage));

  EXPECT_TRUE(messages.shown.isEmpty());
  QImage saved(dir.path(QStringLiteral("PICT/CARD_P/CARD_P05.BMP")));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.shownPicture().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(dir.entries(QStringLiteral("PICT/CARD_P_B")), QStringList{QStringLiteral("CARD_P05.BMP")});
  EXPECT_EQ(QImage(dir.path(QStringLiteral("PICT/CARD_P_B/CARD_P05.BMP"))).size(), QSize(20, 30));
}

TEST_F(CardSettingsWindowTest, APictureThatCannotBeWrittenIsReportedAndKept) {
  window.open();
  // Picture tab 1 reads from and saves to PICT/CARD_N; that folder is never made here, so the save
  // fails and its message names the file.
  Click(window.imageTab(1));  // no PICT/CARD_N folder: the write fails
  pastePicture(Numbered(10, 10));
  Click(window.imageCommand(CardSettingsWindow::SaveImage));
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("PICT/CARD_N/CARD_N79.BMP")));
  EXPECT_EQ(window.shownPicture().size(), QSize(10, 10));

  // Asked to save before another card is shown, the failing save keeps card and picture.
  messages.answers = {true};
  // With the scripted yes to the save question, the failing save stops the switch: card 79 and the
  // 10 × 10 picture stay.
  Click(window.tarotButton(4));
  EXPECT_EQ(window.selectedCard(), 79);
  EXPECT_EQ(window.shownPicture().size(), QSize(10, 10));

  // Copy puts the shown picture on the clipboard, and clear leaves a null picture.
  Click(window.imageCommand(CardSettingsWindow::CopyImage));
  EXPECT_EQ(ClipboardImage().size(), QSize(10, 10));
  Click(window.imageCommand(CardSettingsWindow::ClearImage));
  EXPECT_TRUE(window.shownPicture().isNull());
  // Pasting and clearing leave the size display as the last shown file set it.
  EXPECT_EQ(window.sizeValue(0)->text(), QStringLiteral("0"));
}

TEST_F(CardSettingsWindowTest, UnsavedEditsAreOfferedForSavingBeforeTheyAreReplaced) {
  // The CARD_P folder is made so the picture save at close can succeed.
  QDir().mkpath(dir.path(QStringLiteral("PICT/CARD_P")));
  window.open();
  Click(window.tarotButton(6));
  // Inserting at the cursor, which starts at the front of the area, makes the name on the name tab
  // 追記名6.
  window.textArea()->insertPlainText(QStringLiteral("追記"));
  messages.answers = {true};
  // Pressing card 7 asks once; yes saves the name into the table and DATA/CARD1.DAT before card 7
  // is shown.
  Click(window.tarotButton(7));
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_EQ(window.selectedCard(), 7);
  EXPECT_EQ(context.cards.Tarot[6].Name, QStringLiteral("追記名6"));
  EXPECT_TRUE(dir.exists(QStringLiteral("DATA/CARD1.DAT")));

  window.textArea()->insertPlainText(QStringLiteral("捨てる"));
  // No throws the edit away: card 7's name stays 名7, and the change to text tab 1 goes ahead and
  // shows the upright text 正7.
  messages.answers = {false};
  Click(window.textTab(1));
  EXPECT_EQ(context.cards.Tarot[7].Name, QStringLiteral("名7"));
  EXPECT_EQ(window.textAreaContents(), QStringLiteral("正7"));

  // A rotated picture is offered at close; yes writes it.
  pastePicture(Numbered(12, 8));
  // Yes at close writes the pasted 12 × 8 picture as card 7's file in the image set 0 folder, and
  // the window hides.
  messages.answers = {true};
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(QImage(dir.path(QStringLiteral("PICT/CARD_P/CARD_P07.BMP"))).size(), QSize(12, 8));
}

TEST_F(CardSettingsWindowTest, CaptionEditsAreStoredWhicheverWayTheWindowCloses) {
  // A one-field settings file is written before the window opens; the later ReadSettings calls
  // check what each close stored.
  dir.writeText(QStringLiteral("DATA/TAROT.DAT"), QStringLiteral("[1.3]"));
  window.open();
  // A right press on a list button opens a line editor placed exactly over that button.
  QTest::mousePress(window.tarotButton(3), Qt::RightButton);
  QLineEdit* editor = window.tarotCaptionEditor();
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->geometry(), window.tarotButton(3)->geometry());
  editor->setText(QStringLiteral("女帝"));
  // Return puts the caption on the button and sets TarotCaptionsIncomplete to 1 until the window
  // closes.
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(window.tarotButton(3)->text(), QStringLiteral("女帝"));
  EXPECT_EQ(context.settings.TarotCaptionsIncomplete, 1);

  // Closing stores the captions and clears the flag to 0; caption 4, never edited, is stored as
  // IV.
  window.close();  // the frame's close box
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(context.settings.TarotCaptionsIncomplete, 0);
  Settings stored;
  QString version;
  const AppDirectory appDir = dir.appDirectory();
  ASSERT_TRUE(ReadSettings({appDir, version}, stored));
  EXPECT_EQ(stored.TarotListCaptions[3], QStringLiteral("女帝"));
  EXPECT_EQ(stored.TarotListCaptions[4], QStringLiteral("IV"));

  window.open();
  Click(window.kindToggle());
  // Rune captions have their own editor and are stored the same way when the close button is used
  // instead of the frame's close box.
  QTest::mousePress(window.runeButton(2), Qt::RightButton);
  window.runeCaptionEditor()->setText(QStringLiteral("ウルズ"));
  QTest::keyClick(window.runeCaptionEditor(), Qt::Key_Return);
  Click(window.closeButton());
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(ReadSettings({appDir, version}, stored));
  EXPECT_EQ(stored.RuneListCaptions[2], QStringLiteral("ウルズ"));
}

TEST_F(CardSettingsWindowTest, ACaptionEditIsLeftByAPressOnAnotherButton) {
  window.open();
  QTest::mousePress(window.tarotButton(3), Qt::RightButton);
  window.tarotCaptionEditor()->setText(QStringLiteral("x"));
  // A left press on another button ends the edit without keeping the typed text, so button 3 keeps
  // III and the flag stays 0.
  QTest::mousePress(window.tarotButton(4), Qt::LeftButton);
  EXPECT_FALSE(window.tarotCaptionEditor()->isVisible());
  EXPECT_EQ(window.tarotButton(3)->text(), QStringLiteral("III"));
  EXPECT_EQ(context.settings.TarotCaptionsIncomplete, 0);
}

TEST_F(CardSettingsWindowTest, ReopeningAfterRuneModeStartsInTarotMode) {
  window.open();
  // Rune mode is kind 1 and starts on rune 26, the rune back, with the panel shown.
  Click(window.kindToggle());
  EXPECT_EQ(window.editorKind(), 1);
  EXPECT_EQ(window.selectedCard(), 26);
  EXPECT_TRUE(window.runePanel()->isVisible());
  EXPECT_EQ(window.kindToggle()->text(), QStringLiteral("タロット"));
  // Picture tab 3 is chosen before closing so the reopened window can show it was reset.
  Click(window.imageTab(3));
  window.close();

  // Reopening starts over in tarot mode on the back with picture tab 0, whatever the last session
  // chose.
  window.open();
  EXPECT_EQ(window.editorKind(), 0);
  EXPECT_EQ(window.selectedCard(), 79);
  EXPECT_EQ(window.selectedImage(), 0);
  EXPECT_TRUE(window.imageTab(0)->sunken());
  EXPECT_FALSE(window.imageTab(3)->sunken());
  EXPECT_FALSE(window.runePanel()->isVisible());
  EXPECT_EQ(window.kindToggle()->text(), QStringLiteral("ルーン"));

  // Back and forth: the tarot back again, the text area empty.
  Click(window.tarotButton(9));
  // Two toggles from card 9 end on the tarot back rather than on card 9, so a kind switch does not
  // keep the card picked before it.
  Click(window.kindToggle());
  Click(window.kindToggle());
  EXPECT_EQ(window.selectedCard(), 79);
  EXPECT_TRUE(window.textAreaContents().isEmpty());
}

TEST_F(CardSettingsWindowTest, TabGoesDownTheTextColumnThenThePictureColumnAndSpacePicksACard) {
  window.open();
  // The window must be active for the key events to reach its focused widgets.
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  std::vector<QWidget*> text;
  for (int k = 0; k < 4; ++k) text.push_back(window.textTab(k));
  text.push_back(window.textArea());
  // Four Tab presses from the first text tab visit the other three tabs and then the text area.
  EXPECT_EQ(testing::TabWalk(window.textTab(0), 4), text);
  // Ctrl+Tab moves focus out of the text area to the paste text command.
  testing::KeyOnFocus(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.textCommand(CardSettingsWindow::PasteText));

  std::vector<QWidget*> picture;
  for (int k = 0; k < 4; ++k) picture.push_back(window.imageTab(k));
  // The picture column's order runs through its four tabs, the half, right and left turns, the
  // four picture commands, then the kind toggle and the close button: thirteen widgets, twelve
  // presses.
  for (Rotation r : {Rotation::Half, Rotation::Right, Rotation::Left}) picture.push_back(window.rotationCommand(r));
  for (int k = 0; k < 4; ++k) picture.push_back(window.imageCommand(CardSettingsWindow::ImageCommand(k)));
  picture.push_back(window.kindToggle());
  picture.push_back(window.closeButton());
  EXPECT_EQ(testing::TabWalk(window.imageTab(0), 12), picture);

  // A walk of zero steps puts focus on one widget; Space then picks the focused tarot button as a
  // click would.
  testing::TabWalk(window.tarotButton(5), 0);
  testing::KeyOnFocus(Qt::Key_Space);
  EXPECT_EQ(window.selectedCard(), 5);
  testing::TabWalk(window.kindToggle(), 0);
  // Return on the focused kind toggle switches to runes.
  testing::KeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(window.editorKind(), 1);
  EXPECT_TRUE(window.runePanel()->isVisible());
}

}  // namespace
}  // namespace quillory
