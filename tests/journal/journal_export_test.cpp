/*
 * Tests CSV and JSON export of journal readings, and collecting readings from a store by filter or
 * by id list. ParseCsv reads exported CSV back into records of fields, so a test can compare
 * values with quoting stripped. Awkward gives two readings full of text that is hard to quote,
 * such as commas, doubled quotes, line breaks, a formula-like note and a tag holding a comma, plus
 * a significator and a card-of-day source. The CSV tests skip the three-byte UTF-8 byte order
 * mark, then look fields up by the header row's column names.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "journal/journal_export.h"
#include "journal/journal_fixture.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

// RFC 4180 read back: records of fields, quoted fields with doubled quotes and line breaks.
std::vector<QStringList> ParseCsv(const QString& text) {
  // Only CRLF outside quotes ends a record; a lone CR or LF stays inside the field. Text after the
  // last CRLF is dropped, so a record count also checks that the export ends its last row with
  // CRLF.
  std::vector<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one quote character; a single quote ends the
      // quoted part.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      record << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      record << field;
      field.clear();
      records.push_back(record);
      record.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return records;
}

std::vector<JournalReading> Awkward() {
  JournalReading a = Reading(At(2026, 2, 1, 9, 30), QStringLiteral("ケルト十字, 改"), 0,
                             {Place(1, QStringLiteral("現在"), 1, QStringLiteral("魔術師")),
                              Place(2, QStringLiteral("未来"), 16, QStringLiteral("塔"), true)});
  a.id = 7;
  a.question = QStringLiteral("He said \"yes\", then\r\nleft");
  a.notes = QStringLiteral("=1+1");
  a.tags = {QStringLiteral("仕事"), QStringLiteral("a,b")};
  a.significator = Place(0, {}, 12, QStringLiteral("吊るされた男"));
  JournalReading b = Reading(At(2026, 2, 2), QStringLiteral("一枚"), 1, {Place(1, {}, 3, QStringLiteral("ソーン"))});
  b.id = 8;
  b.source = JournalSource::CardOfDay;
  return {a, b};
}

TEST(JournalCsv, QuotedFieldsReadBackAsTheyWere) {
  const QByteArray bytes = JournalCsv(Awkward());
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const std::vector<QStringList> records = ParseCsv(QString::fromUtf8(bytes.mid(3)));
  ASSERT_EQ(records.size(), 3u);
  const QStringList& head = records[0];
  for (const QStringList& r : records) EXPECT_EQ(r.size(), head.size());
  // A missing column gives indexOf -1, and value(-1) returns an empty string, so a misnamed column
  // fails as a wrong value and not as a crash.
  const auto field = [&](size_t record, const char* name) {
    return records[record].value(head.indexOf(QLatin1String(name)));
  };
  EXPECT_EQ(field(1, "id"), QStringLiteral("7"));
  EXPECT_EQ(field(1, "spread_name"), QStringLiteral("ケルト十字, 改"));
  EXPECT_EQ(field(1, "question"), QStringLiteral("He said \"yes\", then\r\nleft"));
  // The note began with "=", so it is written with a leading apostrophe.
  EXPECT_EQ(field(1, "notes"), QStringLiteral("'=1+1"));  // a formula kept as text
  // Tags are joined with "; ", so a tag holding a comma stays whole.
  EXPECT_EQ(field(1, "tags"), QStringLiteral("仕事; a,b"));
  // Each position becomes "label: name", joined by " / ", and a reversed card gets the reversed
  // marker after its name.
  EXPECT_EQ(field(1, "cards"), QStringLiteral("現在: 魔術師 / 未来: 塔（逆位置）"));
  EXPECT_EQ(field(1, "special_cards"), QStringLiteral("象徴札: 吊るされた男"));
  EXPECT_EQ(QDateTime::fromString(field(1, "made_at"), Qt::ISODate), At(2026, 2, 1, 9, 30));
  EXPECT_EQ(field(2, "source"), QStringLiteral("card-of-day"));
  EXPECT_EQ(field(2, "card_kind"), QStringLiteral("1"));
}

// Whatever a user or a data file wrote stays text when a spreadsheet opens the file: a cell that a
// formula could start gets an apostrophe inside its quotes, in every text column. The numbers and
// dates the program writes keep their form, a negative one too.
TEST(JournalCsv, TextThatCouldStartAFormulaStaysText) {
  // cell is the exact text of the field in the file: quoted, with the apostrophe inside the
  // quotes, for text that begins with =, @, +, -, tab or CR; left as it is when such a sign only
  // appears later.
  const struct {
    QString text;
    QString cell;  // as written in the file
  } cases[] = {
      {QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("\"'=cmd|' /C calc'!A0\"")},
      {QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"")},
      {QStringLiteral("@SUM(A1:A9)"), QStringLiteral("\"'@SUM(A1:A9)\"")},
      {QStringLiteral("+81 3 1234"), QStringLiteral("\"'+81 3 1234\"")},
      {QStringLiteral("-2+3"), QStringLiteral("\"'-2+3\"")},
      {QStringLiteral("\t=1+1"), QStringLiteral("\"'\t=1+1\"")},
      {QStringLiteral("\r=1+1"), QStringLiteral("\"'\r=1+1\"")},
      {QStringLiteral("仕事運 = 上向き"), QStringLiteral("仕事運 = 上向き")},
      {QStringLiteral("1+1"), QStringLiteral("1+1")},
      {QStringLiteral("He said \"=no\",\r\nthen -left"), QStringLiteral("\"He said \"\"=no\"\",\r\nthen -left\"")},
  };
  const char* const textColumns[] = {"spread_name", "question", "notes", "tags", "cards", "result_text"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    JournalReading r = Reading(At(2026, 3, 4, 5, 6), c.text, 0, {Place(1, {}, 1, c.text)});
    r.id = 12;
    r.source = JournalSource::History;
    r.spreadSlot = -1;
    r.question = c.text;
    r.notes = c.text;
    r.tags = {c.text};
    r.resultText = c.text;
    const QString csv = QString::fromUtf8(JournalCsv({r}).mid(3));
    const std::vector<QStringList> records = ParseCsv(csv);
    ASSERT_EQ(records.size(), 2u);
    const QStringList& head = records[0];
    const QStringList& row = records[1];
    ASSERT_EQ(row.size(), head.size());
    // Whether the case counts as a formula is read from its expected cell form.
    const bool formula = c.cell.startsWith(QStringLiteral("\"'"));
    for (const char* column : textColumns) {
      EXPECT_EQ(row.value(head.indexOf(QLatin1String(column))), formula ? QLatin1Char('\'') + c.text : c.text)
          << column;
    }
    // Checks the raw quoting that ParseCsv hides, by counting the exact cell with a comma on each
    // side.
    EXPECT_EQ(csv.count(QLatin1Char(',') + c.cell + QLatin1Char(',')), 5) << csv.toStdString();
    // Id and date start the row as they are: the id as a plain number and made_at in ISO form,
    // with no apostrophe.
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n12,2026-03-04T05:06:00")));
    // The spread slot -1 keeps its minus sign without an apostrophe, because it is a number the
    // program writes and not user text.
    EXPECT_TRUE(csv.contains(QStringLiteral(",history,-1,")));
    EXPECT_EQ(row.value(head.indexOf(QLatin1String("card_kind"))), QStringLiteral("0"));
  }
}

// An absent meaning card is written as JSON null, while the significator is an object with its
// card number.
TEST(JournalJson, EveryFieldIsThere) {
  const QJsonArray all = QJsonDocument::fromJson(JournalJson(Awkward())).array();
  ASSERT_EQ(all.size(), 2);
  const QJsonObject a = all[0].toObject();
  EXPECT_EQ(a[QStringLiteral("id")].toInteger(), 7);
  EXPECT_EQ(a[QStringLiteral("question")].toString(), QStringLiteral("He said \"yes\", then\r\nleft"));
  EXPECT_EQ(a[QStringLiteral("tags")].toArray().size(), 2);
  const QJsonArray positions = a[QStringLiteral("positions")].toArray();
  ASSERT_EQ(positions.size(), 2);
  EXPECT_EQ(positions[1].toObject()[QStringLiteral("cardName")].toString(), QStringLiteral("塔"));
  EXPECT_TRUE(positions[1].toObject()[QStringLiteral("reversed")].toBool());
  EXPECT_TRUE(a[QStringLiteral("meaningCard")].isNull());
  EXPECT_EQ(a[QStringLiteral("significator")].toObject()[QStringLiteral("cardNo")].toInt(), 12);
  EXPECT_EQ(all[1].toObject()[QStringLiteral("source")].toString(), QStringLiteral("card-of-day"));
}

TEST(JournalExport, FilterOrIdsFromTheStoreIntoAFile) {
  TempJournal journal;
  std::vector<qint64> ids;
  // ids are filled in the order the readings were given, so ids[1] is the rune reading.
  ASSERT_TRUE(journal.store().addAll(Awkward(), &ids));
  std::vector<JournalReading> readings;
  JournalFilter runes;
  runes.cardKind = 1;
  ASSERT_TRUE(CollectJournalReadings(journal.store(), runes, readings));
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].id, ids[1]);
  ASSERT_TRUE(CollectJournalReadings(journal.store(), ids, readings));
  ASSERT_EQ(readings.size(), 2u);
  // One unknown id makes collecting by ids fail as a whole.
  EXPECT_FALSE(CollectJournalReadings(journal.store(), std::vector<qint64>{ids[0], 999}, readings));

  const QString path = journal.folder() + QStringLiteral("/out.json");
  // Collected again because the failed call above may have left readings changed.
  ASSERT_TRUE(CollectJournalReadings(journal.store(), ids, readings));
  ASSERT_TRUE(WriteJournalExport(readings, JournalExportFormat::Json, path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).array().size(), 2);

  // Writing into a folder that does not exist fails and reports a message.
  const FileReport nowhere = WriteJournalExport(readings, JournalExportFormat::Csv,
                                                journal.folder() + QStringLiteral("/no/such/folder/x.csv"));
  EXPECT_FALSE(nowhere);
  EXPECT_TRUE(nowhere.message.startsWith(QStringLiteral("ファイルに書き込めませんでした。")));
}

}  // namespace
}  // namespace quillory
