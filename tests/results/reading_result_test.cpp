/*
 * Tests how a finished reading is saved and shown: ResultRecord writes the context as bracketed
 * fields, SerialiseReading stores records in a ring of history entries, LoadHistoryEntry and
 * ParseResultRecord read one back into DisplayedResult, and RecordReading and ComposeResultText
 * write the display text from it. A fixed moment keeps the date text the same on every run. The
 * parameterised test runs the whole path from save to load to composed text and compares it with
 * hand-written files, with the date filled in.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "results/reading_result.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "support/test_data.h"

namespace quillory {
namespace {

const QDateTime kWhen(QDate(2026, 12, 13), QTime(15, 4));

// A tarot reading of two positions, the second excluded, with the key card shown.
class ReadingResultTest : public ::testing::Test {
 protected:
  // Position 2 is excluded and slot 81 holds card 10 for the planned key card. Card 3 has a
  // reversed meaning of two lines.
  ReadingResultTest() {
    SpreadDef& s = context.spread;
    s.Name = QStringLiteral("二枚引き");
    s.PositionCount = 2;
    s.DeckCount = 76;
    s.Positions[1].LabelText = QStringLiteral("過去");
    s.Positions[2].LabelText = QStringLiteral("除外");
    s.Positions[2].Excluded = 1;
    s.Positions[2].Placement = 1;
    s.KeyCardPlanned = 1;
    context.deck.SlotCard[1] = 3;
    context.deck.SlotOrientation[1] = 1;
    context.deck.SlotCard[2] = 4;
    context.deck.SlotCard[81] = 10;
    context.cards.Tarot[3] = CardMeaning{QStringLiteral("女帝"), QStringLiteral("豊穣"), QStringLiteral("停滞\r\n浪費"),
                                         QStringLiteral("母性")};
    context.cards.Tarot[10] =
        CardMeaning{QStringLiteral("運命の輪"), QStringLiteral("好機"), QStringLiteral("不運"), QStringLiteral("転機")};
  }
  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
};

TEST_F(ReadingResultTest, TheRecordHoldsItsFieldsInOrderWithALineBreakBeforeTheMeaningCard) {
  const QString date = ResultDateText(kWhen);
  const std::optional<QString> record = ResultRecord(context, kWhen);
  ASSERT_TRUE(record);
  // The record starts with five header fields, then six fields for each position, then a line
  // break and 18 fields for the special cards, with card 10 among them.
  EXPECT_EQ(*record, QStringLiteral("[") + date +
                         QStringLiteral("][二枚引き][76][2][0][過去][0][3][0][1][0][除外][1][4][0][0][1]\r\n"
                                        "[0][0][0][0][0][0][0][0][0][0][0][0][0][10][0][0][0][1]"));
  // 5 + 6 × 2 + 18 = 35 fields, counted across the line break.
  EXPECT_EQ(ParseFields(*record).size(), 5 + 6 * 2 + 18);
}

TEST_F(ReadingResultTest, TheDateUsesTheLocalesNamesAndATwelveHourClock) {
  const QLocale locale = QLocale::system();
  // Day, locale short month name and year are comma-separated, then the locale day name and a
  // zero-padded twelve-hour time: 15:04 gives "03:04 PM".
  EXPECT_EQ(
      ResultDateText(kWhen),
      QStringLiteral("13,%1,2026 / %2 03:04 PM").arg(locale.monthName(12, QLocale::ShortFormat), locale.dayName(7)));
  // Hour 0 reads as 12 AM, not 00.
  EXPECT_TRUE(ResultDateText(QDateTime(QDate(2026, 1, 2), QTime(0, 5))).endsWith(QStringLiteral(" 12:05 AM")));
}

TEST_F(ReadingResultTest, TheRingOfElevenTakesNewReadingsAfterTheNewestAndWrapsAfterTen) {
  // Each save moves to the next of the eleven slots 0 to 10: from 9 it writes 10, and the save
  // after that wraps to 0.
  context.history.HistoryIndex = 9;
  ASSERT_TRUE(SerialiseReading(context, kWhen));
  EXPECT_EQ(context.history.HistoryIndex, 10);
  context.spread.Name = QStringLiteral("次");
  ASSERT_TRUE(SerialiseReading(context, kWhen));
  EXPECT_EQ(context.history.HistoryIndex, 0);
  EXPECT_TRUE(context.history.Entries[0].contains(QStringLiteral("[次]")));

  // A requested stop makes the save fail without moving the index.
  context.run.StopRequested = true;
  EXPECT_FALSE(SerialiseReading(context, kWhen));
  EXPECT_EQ(context.history.HistoryIndex, 0) << "a stopped reading leaves no entry";
}

TEST_F(ReadingResultTest, AnEmptySlotIsNotLoadedAndTheShownReadingStays) {
  ASSERT_TRUE(SerialiseReading(context, kWhen));
  // From index 0, the first save lands in slot 1.
  ASSERT_TRUE(LoadHistoryEntry(context, 1));
  EXPECT_EQ(context.history.DisplayedResult.SpreadName, QStringLiteral("二枚引き"));
  // Slot 5 was never written, so loading it fails and DisplayedResult keeps the reading loaded
  // from slot 1.
  EXPECT_FALSE(LoadHistoryEntry(context, 5));
  EXPECT_EQ(context.history.DisplayedResult.SpreadName, QStringLiteral("二枚引き"));
  const ReadingResult& r = context.history.DisplayedResult;
  ASSERT_EQ(r.Positions.size(), 2u);
  // Positions is indexed from 0, so [1] is the excluded second position, and it still carries its
  // placement.
  EXPECT_EQ(r.Positions[1].Label, QStringLiteral("除外"));
  EXPECT_EQ(r.Positions[1].Card.Placement, 1);
  EXPECT_EQ(r.KeyCard.CardNo, 10);
  EXPECT_EQ(r.KeyCardUsed, 1);
}

TEST_F(ReadingResultTest, ADamagedRecordShowsOnlyThePositionsItHolds) {
  // The position count 30000 is out of range, so no positions are read. "x" for the cards in use
  // reads as 0, while the fifth field still gives the meaning card.
  const ReadingResult r = ParseResultRecord(QStringLiteral("[d][n][x][30000][1][a][0][1][0][0][0]"));
  EXPECT_EQ(r.PositionCount, 0);
  EXPECT_TRUE(r.Positions.empty());
  EXPECT_EQ(r.CardsInUse, 0) << "a field that is no number reads as 0";
  EXPECT_EQ(r.MeaningCardUsed, 1);
}

TEST_F(ReadingResultTest, TheTextShowsEachReadPositionAndTheSpecialCardsExactly) {
  RecordReading(context);
  const QString date = context.history.DisplayedResult.DateText;
  const QString sep = QString(45, QLatin1Char('-'));
  // The excluded position is left out, the reversed meaning keeps its own line break, and the key
  // card gets its own section. The counts of 0 upright and 1 reversed leave out both the excluded
  // card and the key card.
  const QString expected =
      QStringLiteral("\r\n\r\nQuillory\r\n\r\n") + date + QStringLiteral("\r\n\r\n二枚引き\r\n\r\n") +
      QStringLiteral("使用カード枚数  76 / 78\r\nスプレッドカード枚数  2\r\n\r\n") +
      QStringLiteral("正位置カード　0枚\r\n逆位置カード　1枚\r\n") + QStringLiteral("\r\n") + sep +
      QStringLiteral("\r\n\r\n[  過去  ]\r\n\r\n女帝\r\n\r\n") +
      QStringLiteral("<  逆位置  >\r\n\r\n停滞\r\n浪費\r\n") + QStringLiteral("\r\n") + sep +
      QStringLiteral("\r\n\r\n[  鍵札  ]\r\n\r\n運命の輪\r\n") + QStringLiteral("<  正位置  >\r\n\r\n好機\r\n") +
      QStringLiteral("\r\n\r\n") + sep + QStringLiteral("\r\n");
  EXPECT_EQ(context.history.ResultText, expected);
  EXPECT_EQ(context.history.ReversedCount, 1);
}

TEST_F(ReadingResultTest, CommonMeaningsDropTheCountLinesAndRunesCountTwentyFive) {
  // Display mode 5 shows the common meaning, and kind 1 makes the total 25 where tarot has 78.
  context.spread.MeaningDisplayMode = 5;
  context.spread.Kind = 1;
  context.cards.Rune[3] = CardMeaning{QStringLiteral("スリサズ"), QString(), QString(), QStringLiteral("門")};
  RecordReading(context);
  const QString& text = context.history.ResultText;
  EXPECT_TRUE(text.contains(QStringLiteral("使用カード枚数  76 / 25\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("正位置カード")));
  EXPECT_TRUE(text.contains(QStringLiteral("スリサズ\r\n\r\n門\r\n")));
  EXPECT_EQ(context.history.ReversedCount, 1) << "the counts are still worked out";
}

TEST_F(ReadingResultTest, NamesAndMeaningsAreThoseOfTheCardTextsWhenTheTextIsComposed) {
  RecordReading(context);
  // The name is changed after recording, and the new name still appears, because compose reads the
  // card texts at the time it runs.
  context.cards.Tarot[3].Name = QStringLiteral("新しい名");
  ComposeResultText(context);
  EXPECT_TRUE(context.history.ResultText.contains(QStringLiteral("新しい名")));
}

// Whole texts written by hand from the rules, beside the small reading of the fixture above.
struct WholeTextCase {
  // A file under the results test data folder holding the expected text, with {DATE} where the
  // date goes.
  const char* file;
  void (*arrange)(AppContext&);
};

void RuneReadingWithItsCommonMeaningAndTwoSpecialCards(AppContext& c) {
  SpreadDef& s = c.spread;
  // Starts from a default spread so nothing from the fixture is carried over.
  s = SpreadDef();
  s.Name = QStringLiteral("ルーン二枚");
  s.Kind = 1;
  s.MeaningDisplayMode = 5;
  s.PositionCount = 2;
  s.DeckCount = 21;
  s.Positions[1].LabelText = QStringLiteral("始まり");
  s.Positions[2].LabelText = QStringLiteral("結末");
  s.Positions[2].ReadingMode = 2;
  s.Positions[2].Placement = 1;
  // These flags switch on slots 79 and 80, the two special cards this reading writes.
  c.state.MeaningCardInUse = true;
  c.state.SignificatorChosen = true;
  c.deck.SlotCard[1] = 3;
  c.deck.SlotOrientation[1] = 1;
  c.deck.SlotCard[2] = 7;
  c.deck.SlotCard[79] = 12;
  c.deck.SlotCard[80] = 1;
  c.cards.Rune[1] =
      CardMeaning{QStringLiteral("フェフ"), QStringLiteral("富"), QStringLiteral("損失"), QStringLiteral("家畜")};
  c.cards.Rune[3] =
      CardMeaning{QStringLiteral("スリサズ"), QStringLiteral("防御"), QStringLiteral("無防備"), QStringLiteral("門")};
  c.cards.Rune[7] =
      CardMeaning{QStringLiteral("ギューフ"), QStringLiteral("贈り物"), QString(), QStringLiteral("協力\r\n結びつき")};
  c.cards.Rune[12] =
      CardMeaning{QStringLiteral("ジェラ"), QStringLiteral("収穫"), QString(), QStringLiteral("一年の実り")};
}

void TarotReadingWithEveryPositionExcluded(AppContext& c) {
  SpreadDef& s = c.spread;
  s = SpreadDef();
  s.Name = QStringLiteral("除外だけ");
  s.PositionCount = 2;
  s.DeckCount = 78;
  // Both positions are excluded, so the text has no reading position to show.
  s.Positions[1].Excluded = 1;
  s.Positions[2].Excluded = 1;
  c.deck.SlotCard[1] = 5;
  c.deck.SlotCard[2] = 6;
  c.deck.SlotOrientation[2] = 1;
}

class WholeResultTextTest : public ::testing::TestWithParam<WholeTextCase> {
 protected:
  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
};

TEST_P(WholeResultTextTest, MatchesTheTextWrittenByHand) {
  GetParam().arrange(context);
  ASSERT_TRUE(SerialiseReading(context, kWhen));
  // Loads the entry just saved, so the text is built from the parsed record rather than the live
  // context.
  ASSERT_TRUE(LoadHistoryEntry(context, context.history.HistoryIndex));
  ComposeResultText(context);
  const QString expected =
      testing::ExpectedText(QStringLiteral(QUILLORY_RESULTS_TEST_DATA), QLatin1String(GetParam().file))
          .replace(QStringLiteral("{DATE}"), ResultDateText(kWhen));
  EXPECT_EQ(context.history.ResultText, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, WholeResultTextTest,
    ::testing::Values(WholeTextCase{"rune_common_text.txt", RuneReadingWithItsCommonMeaningAndTwoSpecialCards},
                      WholeTextCase{"all_excluded_text.txt", TarotReadingWithEveryPositionExcluded}));

}  // namespace
}  // namespace quillory
