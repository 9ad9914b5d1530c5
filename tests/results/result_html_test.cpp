/*
 * Checks the results page (結果.HTM) and picture (結果.BMP) made from a recorded reading.
 * ResultPageTest sets up one three-position spread, its card meanings and the boxes laid out on
 * the table. Each test first calls record(), which serialises the reading at kWhen and loads it
 * back from the history. It then writes the page with WriteResultHtml, or the picture with
 * SaveResultImage, which also writes the page when ExportResultHtml is set. Pages are compared
 * whole against expected files with {DATE} and {MAP} filled in, or searched for fragments.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "decks/open_deck.h"
#include "display/image_sets.h"
#include "platform/text_files.h"
#include "results/reading_result.h"
#include "results/result_html.h"
#include "results/result_image.h"
#include "support/open_deck_fixture.h"
#include "support/table_fixture.h"
#include "support/test_data.h"

namespace quillory {
namespace {

using testing::TableFixture;

// A fixed moment, so the date text on the page can be rebuilt exactly with ResultDateText.
const QDateTime kWhen(QDate(2026, 12, 13), QTime(21, 30));

QString Expected(const QString& name) {
  // Expected files come from the folder named by the build macro QUILLORY_RESULTS_TEST_DATA.
  return testing::ExpectedText(QStringLiteral(QUILLORY_RESULTS_TEST_DATA), name);
}

// Three positions: the first read reversed, the second excluded, the third lying sideways; the key
// card shown; image set 2. On the table the third card was moved over the first.
class ResultPageTest : public TableFixture {
 protected:
  // The meanings, slots and table layout set here are what the expected page files were written
  // against, so changing any value here means changing those files too.
  ResultPageTest() {
    SpreadDef& s = context.spread;
    s.Name = QStringLiteral("三枚引き");
    s.PositionCount = 3;
    s.DeckCount = 75;
    s.Positions[1].LabelText = QStringLiteral("過去");
    s.Positions[2].LabelText = QStringLiteral("現在");
    s.Positions[2].Excluded = 1;
    s.Positions[3].LabelText = QStringLiteral("未来");
    s.Positions[3].Placement = 1;
    s.KeyCardPlanned = 1;
    DeckState& d = context.deck;
    // Slot 1 holds card 3 read reversed (orientation 1), slot 2 card 10 and slot 3 card 1, both
    // upright.
    d.SlotCard[1] = 3;
    d.SlotOrientation[1] = 1;
    d.SlotCard[2] = 10;
    d.SlotCard[3] = 1;
    // Slot 81 holds the key card, card 10.
    d.SlotCard[81] = 10;
    context.cards.Tarot[1] =
        CardMeaning{QStringLiteral("魔術師"), QStringLiteral("創造"), QStringLiteral("混乱"), QStringLiteral("始まり")};
    // The reversed text holds a CRLF, so the page must carry a line break inside one meaning.
    context.cards.Tarot[3] = CardMeaning{QStringLiteral("女帝"), QStringLiteral("豊穣"), QStringLiteral("停滞\r\n浪費"),
                                         QStringLiteral("母性")};
    context.cards.Tarot[10] =
        CardMeaning{QStringLiteral("運命の輪"), QStringLiteral("好機"), QStringLiteral("不運"), QStringLiteral("転機")};
    SetImageSetFolders(context.state, 1);
    context.settings.FontNames[16] = QStringLiteral("IPAGothic");

    // Card 1's box and card 3's box end up overlapping: card 3 is placed at (200,300) and then
    // moved to (120,147). Card 1 is then raised above it on the table, so the picture test can
    // show that the picture stacks by position and not by table order.
    place(table.cardBox(1), table.backImages()[0], 100, 127);
    place(table.cardBox(3), table.backImages()[2], 200, 300);
    table.cardBox(3)->moveTo(120, 147);
    table.bringToFront(table.cardBox(1));
    place(table.specialBox(81), table.backImages()[0], 500, 427);
    table.positionLabel(1)->setCaption(QStringLiteral("過去"));
    // The caption differs from the spread's label, so tests can tell which text goes where: the
    // label heads the block and the caption feeds the map's ALT text.
    table.positionLabel(3)->setCaption(QStringLiteral("未来（動かした）"));
  }

  static void place(PictureBox* box, const QPixmap& picture, int left, int top) {
    box->setPicture(picture);
    box->moveTo(left, top);
    box->show();
  }

  void record() {
    ASSERT_TRUE(SerialiseReading(context, kWhen));
    // Loading the newest entry fills DisplayedResult, which is what the page is written from.
    ASSERT_TRUE(LoadHistoryEntry(context, context.history.HistoryIndex));
  }

  QString expectedPage(bool withMap) const {
    // {MAP} is swapped for the map fragment only when the picture was just saved; otherwise it is
    // removed.
    return Expected(QStringLiteral("three_cards_page.html"))
        .replace(QStringLiteral("{DATE}"), ResultDateText(kWhen))
        .replace(QStringLiteral("{MAP}"), withMap ? Expected(QStringLiteral("three_cards_map.html")) : QString());
  }

  // The page is always written to the app folder under this one name, and each write overwrites
  // the last.
  QString writtenPage() const { return ReadTextFile(dir.path(QStringLiteral("結果.HTM"))); }
};

TEST_F(ResultPageTest, ThePageWithoutPictureHoldsEveryPieceInOrder) {
  record();
  ASSERT_TRUE(WriteResultHtml(context, table));
  EXPECT_EQ(writtenPage(), expectedPage(false));
  EXPECT_EQ(context.history.UprightCount, 2) << "the page counts every position, the excluded one too";
}

// The page counts every position of the spread, excluded ones read either way; the result text
// leaves them out. Position 2 (excluded) lies upright, a fourth (excluded) reversed.
TEST_F(ResultPageTest, ThePageCountsExcludedPositionsThatTheResultTextLeavesOut) {
  // Counting this case: position 1 is reversed, position 2 is excluded and upright, position 3 is
  // upright, and position 4 is excluded and reversed. The page counts 2 upright and 2 reversed,
  // while the result text counts only positions 1 and 3, giving 1 and 1.
  SpreadDef& s = context.spread;
  s.PositionCount = 4;
  s.Positions[4].LabelText = QStringLiteral("結果");
  s.Positions[4].Excluded = 1;
  context.deck.SlotCard[4] = 20;
  context.deck.SlotOrientation[4] = 1;
  record();
  const QString pageCounts = QStringLiteral(
      "<FONT COLOR=BLUE>正位置カード 2枚</FONT><BR>\r\n\r\n"
      "<FONT COLOR=RED>逆位置カード 2枚</FONT><BR>\r\n\r\n");

  ComposeResultText(context);
  EXPECT_TRUE(context.history.ResultText.contains(QStringLiteral("正位置カード　1枚\r\n逆位置カード　1枚\r\n")));

  // With this setting, saving the picture also writes the page.
  context.settings.ExportResultHtml = 1;
  SaveResultImage(context, table);
  EXPECT_TRUE(writtenPage().contains(pageCounts)) << "the page written when the cards are open";
  EXPECT_EQ(context.history.UprightCount, 2);
  EXPECT_EQ(context.history.ReversedCount, 2);

  // The results window's page, from the record read back from the history.
  QFile::remove(dir.path(QStringLiteral("結果.HTM")));
  // Clearing the shown result makes the second page depend only on the record read back.
  context.history.DisplayedResult = ReadingResult{};
  ASSERT_TRUE(LoadHistoryEntry(context, context.history.HistoryIndex));
  ComposeResultText(context);
  ASSERT_TRUE(WriteResultHtml(context, table));
  EXPECT_TRUE(writtenPage().contains(pageCounts)) << "the page of a stored reading";
  EXPECT_EQ(context.history.UprightCount, 2);
}

TEST_F(ResultPageTest, TheSavedPictureComesWithAMapOfDescendingAreasWhereTheCardsLieNow) {
  record();
  context.settings.ExportResultHtml = 1;
  SaveResultImage(context, table);
  EXPECT_EQ(writtenPage(), expectedPage(true));
  // Writing the page uses up the just-saved flag, so a later page leaves the map out.
  EXPECT_FALSE(context.state.ImageJustSaved);

  // The next page, from the results window, goes without the picture even though one exists.
  ASSERT_TRUE(WriteResultHtml(context, table));
  EXPECT_EQ(writtenPage(), expectedPage(false));
}

TEST_F(ResultPageTest, APictureThatCannotBeSavedIsToldAndThePageGoesWithoutIt) {
  record();
  context.settings.ExportResultHtml = 1;
  // A folder in the way of the picture's path makes the save fail.
  ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("結果.BMP"))));
  SaveResultImage(context, table);
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown.front().startsWith(QStringLiteral("ファイル書込みエラー\r\nERROR CODE = ")));
  EXPECT_TRUE(messages.shown.front().contains(QStringLiteral("結果.BMP ]")));
  EXPECT_EQ(writtenPage(), expectedPage(false)) << "no picture of an older reading on the page";
}

TEST_F(ResultPageTest, ThePictureLeavesOutTheStripsAndTheMeaningDisplayAndPutsLaterPositionsOnTop) {
  record();
  PictureBox* panel = table.meaningPanel();
  panel->setFixedSize(QSize(150, 100));
  panel->setFill(Qt::magenta);
  panel->moveTo(600, 100);
  panel->show();
  context.spread.MeaningDisplayMode = 0;
  SaveResultImage(context, table);

  const QImage picture(dir.path(QStringLiteral("結果.BMP")));
  ASSERT_FALSE(picture.isNull());
  // The picture is the 800×573 table less the 54 pixels of the strips.
  EXPECT_EQ(picture.size(), QSize(800, 573 - 54));
  EXPECT_EQ(picture.pixelColor(105, 105), QColor(Qt::red)) << "card 1 where nothing covers it";
  EXPECT_EQ(picture.pixelColor(130, 125), QColor(Qt::green)) << "position 3 over position 1";
  EXPECT_NE(picture.pixelColor(650, 100), QColor(Qt::magenta)) << "the panel stays out of the picture";
  EXPECT_TRUE(panel->isVisible()) << "and shows again afterwards";
  EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("結果.HTM")))) << "no page unless the settings ask";
}

// A stop request seen before the picture is drawn leaves both files unwritten.
TEST_F(ResultPageTest, AStopBeforeThePictureWritesNothing) {
  record();
  context.settings.ExportResultHtml = 1;
  context.run.StopRequested = true;
  SaveResultImage(context, table);
  EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("結果.BMP"))));
  EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("結果.HTM"))));
}

TEST_F(ResultPageTest, StoredTextsCannotBreakOrInjectMarkup) {
  context.spread.Name = QStringLiteral("A&B</B><SCRIPT>");
  context.spread.Positions[3].LabelText = QStringLiteral("<b>");
  table.positionLabel(3)->setCaption(QStringLiteral("\"><b>"));
  context.cards.Tarot[1].Name = QStringLiteral("名\"前");
  record();
  context.settings.ExportResultHtml = 1;
  SaveResultImage(context, table);
  const QString page = writtenPage();

  // Entity names come out in upper case, as the rest of the page's markup.
  EXPECT_TRUE(page.contains(QStringLiteral("<B>A&AMP;B&LT;/B&GT;&LT;SCRIPT&GT;</B>")));
  EXPECT_TRUE(page.contains(QStringLiteral("[  &LT;b&GT;  ]")));
  EXPECT_TRUE(page.contains(QStringLiteral("\r\n名&QUOT;前<BR>\r\n")));
  EXPECT_FALSE(page.contains(QStringLiteral("<SCRIPT>"), Qt::CaseInsensitive));
  // Every area keeps exactly its four quoted values: SHAPE, COORDS, HREF and ALT.
  const QRegularExpression area(QStringLiteral("<AREA [^>]*> "));
  int areas = 0;
  for (auto it = area.globalMatch(page); it.hasNext(); ++areas) EXPECT_EQ(it.next().captured().count(u'"'), 8);
  // There is one area for each of the three boxes placed in the constructor.
  EXPECT_EQ(areas, 3);
  // The ALT text joins the table caption and the card name with a blank line, both escaped.
  EXPECT_TRUE(page.contains(QStringLiteral("ALT=\"&QUOT;&GT;&LT;b&GT;\r\n\r\n名&QUOT;前\"> ")));
}

TEST_F(ResultPageTest, RuneLinksAndTheCommonMeaningShowTheCardAsItLay) {
  // Kind 1 chooses runes and mode 4 the common meaning. Only the fourth text of the rune below is
  // filled, so the page must take its meaning from there.
  context.spread.Kind = 1;
  context.spread.MeaningDisplayMode = 4;
  context.cards.Rune[3] = CardMeaning{QStringLiteral("スリサズ"), QString(), QString(), QStringLiteral("門")};
  record();
  ASSERT_TRUE(WriteResultHtml(context, table));
  const QString page = writtenPage();
  EXPECT_TRUE(
      page.contains(QStringLiteral("スリサズ<BR>\r\n<A HREF=\"#PICT\"><IMG SRC=\"RUNE/RUNE_N/RUNE_N03.BMP\" "
                                   "BORDER=0> <BR></A><BR>\r\n\r\n<FONT COLOR=PURPLE>\r\n門\r\n</FONT>\r\n")));
  EXPECT_FALSE(page.contains(QStringLiteral("正位置カード"))) << "no counts under the common meaning";
  EXPECT_FALSE(page.contains(QStringLiteral("&lt;  "))) << "no orientation headings";
  // The key card's place reads it either way, so under the common meaning it gets no block.
  context.spread.Positions[81].ReadingMode = 1;
  record();
  ASSERT_TRUE(WriteResultHtml(context, table));
  EXPECT_TRUE(writtenPage().contains(QStringLiteral("[  鍵札  ]</B></FONT><BR>\r\n\r\n<BR>\r\n\r\n\r\n<HR>")));
}

// With an open-format deck chosen, a card it has shows on the page as the table showed it, written
// into the page so the page shows it wherever it is opened; a card it lacks keeps the classic link.
TEST_F(ResultPageTest, CardsOfAChosenDeckAreWrittenIntoThePage) {
  QTemporaryDir decks;
  test::OpenDeckFixtureOptions options;
  options.leaveOut = {1};
  // The deck fixture leaves out card 1, so one card must fall back to the classic image set.
  OpenDeckRead read = ReadOpenDeck(test::WriteOpenDeckFixture(decks.filePath(QStringLiteral("deck")), options));
  ASSERT_TRUE(read.deck.has_value()) << read.error.toStdString();
  context.decks.choose(std::move(read.deck));
  record();
  ASSERT_TRUE(WriteResultHtml(context, table));
  const QString page = writtenPage();
  // Captures the base64 data of each PNG written straight into an IMG tag.
  const QRegularExpression embedded(QStringLiteral("<IMG SRC=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
  QRegularExpressionMatchIterator found = embedded.globalMatch(page);
  int count = 0;
  while (found.hasNext()) {
    const QImage face = QImage::fromData(QByteArray::fromBase64(found.next().captured(1).toLatin1()), "PNG");
    ASSERT_FALSE(face.isNull());
    ++count;
  }
  // The empress reversed and the wheel as key card come from the deck; the magician, which the deck
  // lacks, from the classic set's file.
  EXPECT_GE(count, 2);
  // Card 1, in slot 3, is linked by file path from the classic set.
  EXPECT_TRUE(page.contains(QStringLiteral("PICT/CARD_L_A/CARD_L01.BMP")));
  // Card 3 comes from the deck, so no classic file for it is linked.
  EXPECT_FALSE(page.contains(QStringLiteral("CARD_N03.BMP")));
}

}  // namespace
}  // namespace quillory
