/*
 * Tests how result date text is read back and how history records in the log files are imported
 * into the journal. DateText builds dates in the form this test takes as the program's output, and
 * ParseResultDateText must turn it back into the same time. Texts supplies card meanings whose
 * text carries the card number and which reading it is, so each assertion shows which meaning was
 * picked. The HistoryImport fixture pairs a temporary app folder with an open temporary journal:
 * tests write log slots first, then call import, which reads whatever is on disk at that moment.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "datafiles/log_files.h"
#include "journal/history_import.h"
#include "journal/journal_fixture.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::HistoryRecord;
using testing::RecordCard;
using testing::RecordParts;
using testing::RecordPlace;
using testing::TempAppDir;
using testing::TempJournal;

// The date text as the program writes it (ResultDateText), in the user's language.
QString DateText(const QDateTime& when) {
  // Uses the system locale, so month and day names change with the machine's language; the
  // round-trip test below holds only if the parser accepts that language.
  const QLocale locale = QLocale::system();
  // Maps the 24-hour clock to 12-hour: hour 0 gives 12 (AM), 12 gives 12 (PM), 13 gives 1 (PM), 11
  // stays 11 (AM).
  const int hour = when.time().hour() % 12 == 0 ? 12 : when.time().hour() % 12;
  // For 9 Sep 2026 13:07 this gives "09,<short month>,2026 / <day name> 01:07 PM", with day, hour
  // and minute padded to two digits and the year to four.
  return QStringLiteral("%1,%2,%3 / %4 %5:%6 %7")
      .arg(when.date().day(), 2, 10, QLatin1Char('0'))
      .arg(locale.monthName(when.date().month(), QLocale::ShortFormat))
      .arg(when.date().year(), 4, 10, QLatin1Char('0'))
      .arg(locale.dayName(when.date().dayOfWeek(), QLocale::LongFormat))
      .arg(hour, 2, 10, QLatin1Char('0'))
      .arg(when.time().minute(), 2, 10, QLatin1Char('0'))
      .arg(when.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

TEST(ResultDateText, ReadsBackWhatTheProgramWrites) {
  // The times cover midnight, noon, the last minute of a year, a leap day, the last minute before
  // noon and a one-digit afternoon hour.
  for (const QDateTime& when :
       {testing::At(2026, 1, 1, 0, 0), testing::At(2026, 6, 30, 12, 0), testing::At(1999, 12, 31, 23, 59),
        testing::At(2024, 2, 29, 11, 59), testing::At(2026, 9, 9, 13, 7)}) {
    EXPECT_EQ(ParseResultDateText(DateText(when)), when) << DateText(when).toStdString();
  }
}

// Accepts short, long and Japanese month names, full-width digits, unpadded lowercase text with no
// weekday, and a date with no time, which means midnight; refuses an impossible day, an unknown
// month, empty text and text that is not a date.
TEST(ResultDateText, ReadsOtherLanguagesAndRefusesNonDates) {
  const QDateTime evening = testing::At(2026, 3, 5, 21, 15);
  const struct {
    const char16_t* text;
    std::optional<QDateTime> when;
  } cases[] = {
      {u"05,Mar,2026 / Thursday 09:15 PM", evening},
      {u"05,March,2026 / Thursday 09:15 PM", evening},
      {u"05,3月,2026 / 木曜日 09:15 PM", evening},
      {u"０５,３月,２０２６ / 木曜日 ０９:１５ PM", evening},  // full-width digits
      {u"5,mar.,2026 /  9:15 pm", evening},
      {u"05,Mar,2026", testing::At(2026, 3, 5, 0, 0)},  // no time: midnight
      {u"31,Feb,2026 / Tuesday 09:15 PM", std::nullopt},
      {u"05,Brumaire,2026 / x 09:15 PM", std::nullopt},
      {u"", std::nullopt},
      {u"昨日の夜", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseResultDateText(QString::fromUtf16(c.text)), c.when) << QString::fromUtf16(c.text).toStdString();
}

// Fills card numbers 1 up to the count for each kind; tarot texts are name, upright, reversed and
// common meaning, and the rune texts carry an extra R so a test can tell which table was used.
CardMeanings Texts() {
  CardMeanings texts;
  for (int n = 1; n <= kTarotCards; ++n) {
    texts.Tarot[size_t(n)] = {QStringLiteral("タロット%1").arg(n), QStringLiteral("正%1").arg(n),
                              QStringLiteral("逆%1").arg(n), QStringLiteral("共%1").arg(n)};
  }
  for (int n = 1; n <= kRuneCards; ++n) {
    texts.Rune[size_t(n)] = {QStringLiteral("ルーン%1").arg(n), QStringLiteral("R正%1").arg(n),
                             QStringLiteral("R逆%1").arg(n), QStringLiteral("R共%1").arg(n)};
  }
  return texts;
}

// Each card is {card, mode, orientation, placement}. The four places show the three modes: card 5
// lies upright, card 23 lies reversed, card 40 lies reversed but its place reads it upright, and
// the excluded card 70 lies upright but its place reads it reversed. The meaning card lies
// reversed.
RecordParts ThreeCards(const QDateTime& when) {
  RecordParts parts;
  parts.date = DateText(when);
  parts.spread = QStringLiteral("スリーカード");
  parts.places = {{QStringLiteral("過去"), 0, {5, 0, 0, 0}},
                  {QStringLiteral("現在"), 0, {23, 0, 1, 0}},   // lies reversed
                  {QStringLiteral("未来"), 0, {40, 1, 1, 0}},   // its place reads it upright
                  {QStringLiteral("除外"), 1, {70, 2, 0, 0}}};  // its place reads it reversed
  parts.meaningCard = RecordCard{78, 0, 1, 0};
  parts.keyCard = RecordCard{12, 0, 0, 0};
  return parts;
}

class HistoryImport : public ::testing::Test {
 protected:
  // An ASSERT in this helper only leaves the helper, so a failed write lets the calling test go on
  // to import.
  void writeLog(int n, const QString& record) {
    QString version;
    ASSERT_TRUE(WriteLog({dir_.appDirectory(), version}, n, record));
  }
  HistoryImportReport import() { return ImportHistory(journal_.store(), dir_.appDirectory(), Texts()); }
  qint64 count() {
    // Starts at -1, so a failed count also shows up as a count no test expects.
    qint64 n = -1;
    EXPECT_TRUE(journal_.store().count({}, n));
    return n;
  }

  TempAppDir dir_;
  TempJournal journal_;
};

TEST_F(HistoryImport, ReadingOfARecordIsWhole) {
  const QDateTime when = testing::At(2025, 11, 3, 8, 30);
  const QString record = HistoryRecord(ThreeCards(when));
  writeLog(0, record);
  const HistoryImportReport report = import();
  ASSERT_TRUE(report.ok) << report.message.toStdString();
  EXPECT_EQ(report.imported, 1);
  std::vector<JournalSummary> page;
  ASSERT_TRUE(journal_.store().list({}, 10, 0, page));
  ASSERT_EQ(page.size(), 1u);
  JournalReading r;
  ASSERT_TRUE(journal_.store().reading(page[0].id, r));
  EXPECT_EQ(r.madeAt, when);
  EXPECT_EQ(r.source, JournalSource::History);
  // The key is derived from the record text; later tests rely on it to spot a record that is
  // already in the journal.
  EXPECT_EQ(r.recordKey, JournalRecordKey(record));
  EXPECT_EQ(r.spreadName, QStringLiteral("スリーカード"));
  const struct {
    const char16_t* label;
    int card;
    bool reversed;
    const char16_t* meaning;
    bool excluded;
  } places[] = {{u"過去", 5, false, u"正5", false},
                {u"現在", 23, true, u"逆23", false},
                {u"未来", 40, false, u"正40", false},
                {u"除外", 70, true, u"逆70", true}};
  ASSERT_EQ(r.positions.size(), std::size(places));
  for (size_t i = 0; i < std::size(places); ++i) {
    const JournalPosition& p = r.positions[i];
    // Orders are 1-based, in the order the places appear in the record.
    EXPECT_EQ(p.order, int(i) + 1);
    EXPECT_EQ(p.label, QString::fromUtf16(places[i].label));
    EXPECT_EQ(p.cardNo, places[i].card);
    EXPECT_EQ(p.cardName, QStringLiteral("タロット%1").arg(places[i].card));
    EXPECT_EQ(p.reversed, places[i].reversed) << i;
    EXPECT_EQ(p.meaning, QString::fromUtf16(places[i].meaning)) << i;
    EXPECT_EQ(p.excluded, places[i].excluded) << i;
  }
  ASSERT_TRUE(r.meaningCard);
  EXPECT_EQ(r.meaningCard->cardNo, 78);
  EXPECT_TRUE(r.meaningCard->reversed);
  // No significator was set in ThreeCards, so none must appear.
  EXPECT_FALSE(r.significator);
  ASSERT_TRUE(r.keyCard);
  EXPECT_EQ(r.keyCard->cardName, QStringLiteral("タロット12"));
}

// Kind 1 reads cards from the rune table, and common 1 takes the common meaning, so card 23, lying
// reversed, gets its common text and is shown upright; resize keeps only the first two places.
TEST_F(HistoryImport, CommonMeaningAndRunesReadTheirOwnTexts) {
  RecordParts parts = ThreeCards(testing::At(2025, 1, 1));
  parts.kind = 1;
  parts.common = 1;
  parts.places.resize(2);
  parts.meaningCard.reset();
  parts.keyCard.reset();
  writeLog(0, HistoryRecord(parts));
  ASSERT_EQ(import().imported, 1);
  JournalFilter runes;
  runes.cardKind = 1;
  std::vector<JournalSummary> page;
  ASSERT_TRUE(journal_.store().list(runes, 10, 0, page));
  ASSERT_EQ(page.size(), 1u);
  JournalReading r;
  ASSERT_TRUE(journal_.store().reading(page[0].id, r));
  ASSERT_EQ(r.positions.size(), 2u);
  EXPECT_EQ(r.positions[1].cardName, QStringLiteral("ルーン23"));
  EXPECT_EQ(r.positions[1].meaning, QStringLiteral("R共23"));
  EXPECT_FALSE(r.positions[1].reversed);
}

// Logs 0 to 3 hold four different dates, log 4 repeats log 1, log 5 is empty, and logs 6 and 7
// cannot be read. The empty slot counts as neither imported, already there nor unreadable. On the
// second run the four imported records and the repeat all count as already there.
TEST_F(HistoryImport, SecondImportTakesNothingAndRepeatsAreTakenOnce) {
  for (int n = 0; n < 4; ++n) writeLog(n, HistoryRecord(ThreeCards(testing::At(2025, 5, 1 + n))));
  writeLog(4, HistoryRecord(ThreeCards(testing::At(2025, 5, 2))));  // the same record as log 1
  writeLog(5, QString());                                           // an empty slot
  dir_.writeBytes(QStringLiteral("DATA/LOG6.DAT"), QByteArray("no brackets at all"));
  dir_.writeBytes(QStringLiteral("DATA/LOG7.DAT"), QByteArray("[0.1][[a][b]]"));  // a version nobody wrote

  const HistoryImportReport first = import();
  ASSERT_TRUE(first.ok) << first.message.toStdString();
  EXPECT_EQ(first.imported, 4);
  EXPECT_EQ(first.alreadyThere, 1);
  EXPECT_EQ(first.unreadable, 2);
  EXPECT_EQ(first.problems.size(), 2);
  EXPECT_EQ(count(), 4);

  const HistoryImportReport second = import();
  EXPECT_EQ(second.imported, 0);
  EXPECT_EQ(second.alreadyThere, 5);
  EXPECT_EQ(second.unreadable, 2);
  EXPECT_EQ(count(), 4);
}

// A reading made from the same record text but with a different time, source and result text still
// counts as already there, so import matches on the record and not on when or how it was kept.
TEST_F(HistoryImport, ReadingKeptLiveIsNotTakenAgain) {
  const QString record = HistoryRecord(ThreeCards(testing::At(2025, 7, 7)));
  JournalReading live = JournalReadingFromRecord(record, Texts(), QDateTime::currentDateTime(), JournalSource::Program);
  live.resultText = QStringLiteral("composed");
  ASSERT_TRUE(journal_.store().add(live));
  writeLog(0, record);
  writeLog(1, HistoryRecord(ThreeCards(testing::At(2025, 7, 8))));
  const HistoryImportReport report = import();
  EXPECT_EQ(report.imported, 1);
  EXPECT_EQ(report.alreadyThere, 1);
  EXPECT_EQ(count(), 2);
}

// A date that cannot be parsed falls back to the log file's modification time.
TEST_F(HistoryImport, UnreadableDateTakesTheLogFilesTime) {
  RecordParts parts = ThreeCards(testing::At(2025, 1, 1));
  parts.date = QStringLiteral("いつか");
  writeLog(3, HistoryRecord(parts));
  const QDateTime modified = testing::At(2024, 8, 15, 10, 20);
  {
    QFile log(dir_.path(QStringLiteral("DATA/LOG3.DAT")));
    ASSERT_TRUE(log.open(QIODevice::ReadWrite));
    ASSERT_TRUE(log.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  ASSERT_EQ(import().imported, 1);
  std::vector<JournalSummary> page;
  ASSERT_TRUE(journal_.store().list({}, 10, 0, page));
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].madeAt, modified);
}

// The folder and file names are lowercase here, and the log text is written raw with the data
// version in front; import must still find and read the file.
TEST_F(HistoryImport, WindowsFolderInOtherLetterCase) {
  TempAppDir windows;
  QDir(windows.root()).rename(QStringLiteral("DATA"), QStringLiteral("data"));
  windows.writeText(QStringLiteral("data/log2.dat"),
                    PackFields({kDataVersion, HistoryRecord(ThreeCards(testing::At(2020, 2, 2)))}));
  const HistoryImportReport report = ImportHistory(journal_.store(), windows.appDirectory(), Texts());
  EXPECT_EQ(report.imported, 1);
  EXPECT_EQ(report.unreadable, 0);
}

// Closing the store makes import fail as a whole: ok is false, nothing is taken and the message is
// not empty.
TEST_F(HistoryImport, ClosedJournalTakesNothingAndSaysSo) {
  writeLog(0, HistoryRecord(ThreeCards(testing::At(2025, 7, 7))));
  journal_.store().close();
  const HistoryImportReport report = import();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.imported, 0);
  EXPECT_FALSE(report.message.isEmpty());
}

}  // namespace
}  // namespace quillory
