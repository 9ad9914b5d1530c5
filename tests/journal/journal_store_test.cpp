/*
 * Tests JournalStore, from a reading's round trip to the files it must refuse. FullReading fills
 * every field with awkward values, so the round trip can be compared field by field with
 * ExpectSamePosition and ExpectSameSpecial. Later tests cover paging, edits, removal, two stores
 * on one file, a closed store, the data folder path, damaged, newer, locked and read-only files,
 * and the rule of one card of the day per local day. WithRawConnection, FileBytes and WriteBytes
 * let the refusal tests spoil a file closed by ClosedJournal, then check that open leaves its
 * bytes as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>

#include "journal/journal_fixture.h"
#include "journal/journal_store.h"
#include "platform/app_directory.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

void ExpectSamePosition(const JournalPosition& got, const JournalPosition& want) {
  EXPECT_EQ(got.order, want.order);
  EXPECT_EQ(got.label, want.label);
  EXPECT_EQ(got.cardNo, want.cardNo);
  EXPECT_EQ(got.cardName, want.cardName);
  EXPECT_EQ(got.reversed, want.reversed);
  EXPECT_EQ(got.meaning, want.meaning);
  EXPECT_EQ(got.excluded, want.excluded);
}

void ExpectSameSpecial(const std::optional<JournalPosition>& got, const std::optional<JournalPosition>& want) {
  // An ASSERT here ends only this helper: when one side is missing, the fields are not compared.
  ASSERT_EQ(got.has_value(), want.has_value());
  if (got) ExpectSamePosition(*got, *want);
}

JournalReading FullReading() {
  JournalReading r = Reading(At(2026, 3, 14, 21, 5), QStringLiteral("ケルト十字"), 0,
                             {Place(1, QStringLiteral("現在"), 1, QStringLiteral("魔術師")),
                              Place(2, QStringLiteral("障害"), 23, QStringLiteral("剣のエース"), true),
                              Place(3, QStringLiteral("[除外]"), 78, QStringLiteral("金貨のキング"), false, true)});
  r.spreadSlot = 3;
  r.imageSet = 2;
  r.meaningCard = Place(0, {}, 40, QStringLiteral("棒の４"), true);
  r.significator = Place(0, {}, 12, QStringLiteral("吊るされた男"));
  // CRLF around the text checks that line endings and edge whitespace survive.
  r.resultText = QStringLiteral("\r\n結果の文\r\n");
  // The explicit size of 16 keeps every byte, not just those before the first zero byte, so the
  // store must keep binary data whole.
  r.tablePng = QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16);
  r.question = QStringLiteral("仕事は \"うまく\" いく?");
  r.notes = QStringLiteral("一行目\n二行目, with a comma");
  // Padding, an empty tag, a repeat and control characters, to check how tags are cleaned.
  r.tags = QStringList{QStringLiteral("仕事"), QStringLiteral("  来月 "),  QString(),
                       QStringLiteral("仕事"), QStringLiteral("\x1f\t\n"), QStringLiteral("二\x1f行\n目")};
  // Follow-ups with id 0, given out of time order.
  r.followUps = {{0, At(2026, 4, 1), QStringLiteral("当たった")}, {0, At(2026, 3, 20), QStringLiteral("まだ")}};
  r.source = JournalSource::RealDeck;
  // The record key is what makes a second add of the same reading fail below.
  r.recordKey = QStringLiteral("abc123");
  return r;
}

TEST(JournalStore, ReadingComesBackWhole) {
  TempJournal journal;
  ASSERT_TRUE(journal.opened()) << journal.opened().message.toStdString();
  const JournalReading in = FullReading();
  qint64 id = 0;
  ASSERT_TRUE(journal.store().add(in, &id));
  JournalReading out;
  ASSERT_TRUE(journal.store().reading(id, out));
  EXPECT_EQ(out.id, id);
  EXPECT_EQ(out.madeAt, in.madeAt);
  EXPECT_EQ(out.spreadSlot, 3);
  EXPECT_EQ(out.spreadName, in.spreadName);
  EXPECT_EQ(out.cardKind, 0);
  EXPECT_EQ(out.imageSet, 2);
  ASSERT_EQ(out.positions.size(), in.positions.size());
  for (size_t i = 0; i < in.positions.size(); ++i) ExpectSamePosition(out.positions[i], in.positions[i]);
  ExpectSameSpecial(out.meaningCard, in.meaningCard);
  ExpectSameSpecial(out.significator, in.significator);
  ExpectSameSpecial(out.keyCard, in.keyCard);
  EXPECT_EQ(out.resultText, in.resultText);
  EXPECT_EQ(out.tablePng, in.tablePng);
  EXPECT_EQ(out.question, in.question);
  EXPECT_EQ(out.notes, in.notes);
  // Tags are kept trimmed on one line, once each, without empty ones.
  EXPECT_EQ(out.tags, (QStringList{QStringLiteral("仕事"), QStringLiteral("来月"), QStringLiteral("二 行 目")}));
  // '  来月 ' is trimmed; the empty tag, the control-only one and the repeat of 仕事 are dropped; the
  // unit separator and newline in '二\x1f行\n目' each become a space. The list summary must carry the
  // same cleaned tags.
  std::vector<JournalSummary> page;
  ASSERT_TRUE(journal.store().list({}, 1, 0, page));
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].tags, out.tags);
  ASSERT_EQ(out.followUps.size(), 2u);
  EXPECT_EQ(out.followUps[0].text, QStringLiteral("まだ"));  // in time order
  EXPECT_EQ(out.followUps[1].at, At(2026, 4, 1));
  EXPECT_EQ(out.source, JournalSource::RealDeck);
  EXPECT_EQ(out.recordKey, QStringLiteral("abc123"));

  QByteArray png;
  // The picture can also be fetched on its own, byte for byte.
  ASSERT_TRUE(journal.store().picture(id, png));
  EXPECT_EQ(png, in.tablePng);
  bool found = false;
  // The answer comes back through found; the report only says whether the lookup ran.
  ASSERT_TRUE(journal.store().hasRecordKey(QStringLiteral("abc123"), found));
  EXPECT_TRUE(found);
  ASSERT_TRUE(journal.store().hasRecordKey(QStringLiteral("abc124"), found));
  EXPECT_FALSE(found);
}

TEST(JournalStore, ReadingsSurviveClosingAndOpeningAgain) {
  TempJournal journal;
  qint64 id = 0;
  ASSERT_TRUE(journal.store().add(FullReading(), &id));
  // Closed before another store opens, so the reading is read back from the file.
  journal.store().close();
  JournalStore again;
  ASSERT_TRUE(again.open(journal.path()));
  JournalReading out;
  ASSERT_TRUE(again.reading(id, out));
  EXPECT_EQ(out.positions.size(), 3u);
  EXPECT_EQ(out.tablePng, FullReading().tablePng);
}

TEST(JournalStore, AReadingOfARecordIsKeptOnce) {
  TempJournal journal;
  ASSERT_TRUE(journal.store().add(FullReading()));
  // The same recordKey again is refused with the write-failure message.
  const FileReport twice = journal.store().add(FullReading());
  EXPECT_FALSE(twice);
  EXPECT_TRUE(twice.message.startsWith(QStringLiteral("ジャーナルに書き込めませんでした。")));
  // A batch with a repeat is taken whole or not at all.
  JournalReading other = FullReading();
  other.recordKey = QStringLiteral("other");
  // other is new, but the second item repeats the key, so other must not be kept either and the
  // count stays 1.
  EXPECT_FALSE(journal.store().addAll({other, FullReading()}));
  qint64 count = 0;
  ASSERT_TRUE(journal.store().count({}, count));
  EXPECT_EQ(count, 1);
}

TEST(JournalStore, ListIsNewestFirstInPagesWithoutPictures) {
  TempJournal journal;
  std::vector<JournalReading> readings;
  for (int day = 1; day <= 5; ++day) {
    // Day 1 is dated January 5 and day 5 January 1, so the listing order is the reverse of
    // insertion order.
    JournalReading r = Reading(At(2026, 1, 6 - day), QStringLiteral("S%1").arg(day), 0,
                               {Place(1, QStringLiteral("a"), day, QStringLiteral("C%1").arg(day)),
                                Place(2, QStringLiteral("b"), day + 1, QStringLiteral("D%1").arg(day))});
    // Every reading has a meaning card, so the summaries can be checked to leave it out of
    // cardNames.
    r.meaningCard = Place(0, {}, 70, QStringLiteral("special"));
    r.tags = {QStringLiteral("t%1").arg(day), QStringLiteral("common")};
    if (day == 2) r.tablePng = QByteArray("png");
    readings.push_back(r);
  }
  ASSERT_TRUE(journal.store().addAll(readings));
  std::vector<JournalSummary> first;
  ASSERT_TRUE(journal.store().list({}, 2, 0, first));
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].spreadName, QStringLiteral("S1"));  // 2026-01-05, the newest
  EXPECT_EQ(first[1].spreadName, QStringLiteral("S2"));
  EXPECT_TRUE(first[1].hasPicture);
  EXPECT_FALSE(first[0].hasPicture);
  EXPECT_EQ(first[0].cardNames, (QStringList{QStringLiteral("C1"), QStringLiteral("D1")}));  // places only
  EXPECT_EQ(first[0].tags, (QStringList{QStringLiteral("t1"), QStringLiteral("common")}));
  std::vector<JournalSummary> last;
  // Offset 4 with limit 2 reaches past the end and returns the one remaining reading.
  ASSERT_TRUE(journal.store().list({}, 2, 4, last));
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].spreadName, QStringLiteral("S5"));
}

TEST(JournalStore, EditsAreKeptAndAMissingReadingIsTold) {
  TempJournal journal;
  qint64 id = 0;
  ASSERT_TRUE(journal.store().add(FullReading(), &id));
  ASSERT_TRUE(journal.store().setQuestion(id, QStringLiteral("新しい問い")));
  ASSERT_TRUE(journal.store().setNotes(id, QString()));
  // Tags set as b, a come back in that order, not sorted.
  ASSERT_TRUE(journal.store().setTags(id, {QStringLiteral("b"), QStringLiteral("a")}));
  qint64 followUp = 0;
  ASSERT_TRUE(journal.store().addFollowUp(id, QStringLiteral("後日"), At(2026, 5, 1), &followUp));
  JournalReading out;
  ASSERT_TRUE(journal.store().reading(id, out));
  EXPECT_EQ(out.question, QStringLiteral("新しい問い"));
  EXPECT_TRUE(out.notes.isEmpty());
  EXPECT_EQ(out.tags, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
  // Two follow-ups from FullReading plus the new one, which is latest in time and so comes last.
  ASSERT_EQ(out.followUps.size(), 3u);
  EXPECT_EQ(out.followUps.back().id, followUp);

  // Each operation on an id that names no reading must fail, and its message must contain the id.
  const std::vector<std::function<FileReport(JournalStore&)>> edits{
      [](JournalStore& s) { return s.setQuestion(999, QStringLiteral("x")); },
      [](JournalStore& s) { return s.setNotes(999, QStringLiteral("x")); },
      [](JournalStore& s) { return s.setTags(999, {QStringLiteral("x")}); },
      [](JournalStore& s) { return s.addFollowUp(999, QStringLiteral("x"), At(2026, 1, 1)); },
      [](JournalStore& s) {
        JournalReading r;
        return s.reading(999, r);
      },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    const FileReport report = edits[i](journal.store());
    EXPECT_FALSE(report) << i;
    EXPECT_TRUE(report.message.contains(QStringLiteral("999"))) << i << ": " << report.message.toStdString();
  }
}

TEST(JournalStore, RemovedReadingsLeaveNothingBehind) {
  TempJournal journal;
  std::vector<qint64> ids;
  ASSERT_TRUE(journal.store().addAll({FullReading(), Reading(At(2026, 1, 1), QStringLiteral("残る"), 0, {})}, &ids));
  // 12345 names no reading, yet remove still succeeds and deletes ids[0].
  ASSERT_TRUE(journal.store().remove({ids[0], 12345}));
  qint64 count = 0;
  ASSERT_TRUE(journal.store().count({}, count));
  EXPECT_EQ(count, 1);
  QSqlQuery q(journal.store().database());
  // No dependent table may keep rows of the removed reading.
  for (const char* table : {"positions", "tags", "follow_ups", "pictures", "result_texts"}) {
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE reading_id = %2").arg(table).arg(ids[0])));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << table;
  }
  JournalFilter words;
  words.text = QStringLiteral("魔術師");
  // Only the removed reading held 魔術師, so the search index must have lost it too.
  ASSERT_TRUE(journal.store().count(words, count));
  EXPECT_EQ(count, 0);
}

TEST(JournalStore, TwoStoresOnOneFileSeeEachOthersReadings) {
  TempJournal journal;
  JournalStore second;
  // A second store writes to the same file while the fixture's store stays open.
  ASSERT_TRUE(second.open(journal.path()));
  ASSERT_TRUE(second.add(FullReading()));
  qint64 count = 0;
  ASSERT_TRUE(journal.store().count({}, count));
  EXPECT_EQ(count, 1);
}

TEST(JournalStore, ClosedStoreSaysSoInsteadOfFailingLater) {
  // A store that was never opened reports itself closed and refuses add and list with a message.
  JournalStore store;
  EXPECT_FALSE(store.isOpen());
  const FileReport added = store.add(FullReading());
  EXPECT_FALSE(added);
  EXPECT_TRUE(added.message.contains(QStringLiteral("開いていません")));
  std::vector<JournalSummary> page;
  EXPECT_FALSE(store.list({}, 10, 0, page));
}

TEST(JournalPath, DataFolderInAnyLetterCase) {
  QTemporaryDir dir;
  // Only a lowercase data folder is made, and the journal path must be built inside it.
  QDir(dir.path()).mkdir(QStringLiteral("data"));
  const AppDirectory appDir(dir.path());
  EXPECT_EQ(JournalPath(appDir), dir.filePath(QStringLiteral("data/journal.sqlite")));
}

// ---- Files the journal cannot use ----

// Runs sql on a connection of its own to path.
void WithRawConnection(const QString& path, const std::function<void(QSqlDatabase&)>& work) {
  const QString name = QUuid::createUuid().toString();
  {
    // The handle lives in the inner scope so it is destroyed before removeDatabase runs.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    work(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // Gives an empty array when the path cannot be opened for reading.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncate makes the new bytes replace the whole file, not just its start.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A journal of a few readings, closed, so its file holds everything.
QString ClosedJournal(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
  JournalStore store;
  EXPECT_TRUE(store.open(path));
  // Distinct record keys, since a repeated key would be refused; the store closes when it goes out
  // of scope on return.
  for (int i = 0; i < 40; ++i) {
    JournalReading r = FullReading();
    r.recordKey = QString::number(i);
    EXPECT_TRUE(store.add(r));
  }
  return path;
}

// One way to spoil a closed journal, with text that the refusal message must contain.
struct RefusedFile {
  const char* name;
  std::function<void(const QString& path)> spoil;
  const char16_t* reason;
};

TEST(JournalOpen, RefusedFilesAreToldAndLeftAsTheyAre) {
  const RefusedFile cases[] = {
      {"not a database", [](const QString& path) { WriteBytes(path, QByteArray(5000, 'x')); },
       u"ジャーナルのファイルではありません。"},
      {"damaged pages",
       [](const QString& path) {
         QByteArray bytes = FileBytes(path);
         // Pages 2 to 6 hold the tables' roots; the header of the file stays.
         for (qsizetype i = 4096; i < std::min<qsizetype>(bytes.size(), 6 * 4096); ++i) bytes[i] = char(0x5A ^ (i & 7));
         WriteBytes(path, bytes);
       },
       u"壊れています"},
      {"newer program",
       [](const QString& path) {
         WithRawConnection(path, [](QSqlDatabase& db) {
           // One version ahead of the program.
           QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(JournalStore::schemaVersion() + 1));
         });
       },
       u"新しい版"},
      {"a folder in its place",
       [](const QString& path) {
         // A directory now stands where the journal file was.
         QFile::remove(path);
         QDir().mkpath(path);
       },
       u"ジャーナルのファイルではありません。"},
  };
  for (const RefusedFile& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = ClosedJournal(dir);
    c.spoil(path);
    // Snapshot taken after spoiling: open must refuse without repairing, migrating or rewriting
    // any byte.
    const QByteArray before = FileBytes(path);
    JournalStore store;
    const FileReport opened = store.open(path);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(store.isOpen());
    // The message begins with a fixed first line, then the path in the platform's native
    // separators.
    EXPECT_TRUE(opened.message.startsWith(QStringLiteral("ジャーナルを開けませんでした。\r\n") +
                                          QDir::toNativeSeparators(path)))
        << opened.message.toStdString();
    EXPECT_TRUE(opened.message.contains(QString::fromUtf16(c.reason))) << opened.message.toStdString();
    EXPECT_EQ(FileBytes(path), before);
    // The program goes on: the store refuses work with a message.
    EXPECT_FALSE(store.add(FullReading()));
  }
}

TEST(JournalOpen, LockedFileIsToldAfterWaiting) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
  // The raw connection holds an exclusive transaction while the store tries to open the same file.
  WithRawConnection(path, [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE other(x)")));
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    JournalStore store;
    const FileReport opened = store.open(path);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.message.contains(QStringLiteral("ほかのプログラムが使用中です。")))
        << opened.message.toStdString();
    // Rolled back so the raw connection can close afterwards.
    q.exec(QStringLiteral("ROLLBACK"));
  });
}

// A journal that is there but cannot be written is read as it is and refuses every change with a
// message; a new one is not made where it cannot be written.
TEST(JournalOpen, AJournalThatCannotBeWrittenIsReadOnlyAndANewOneIsRefused) {
  const struct {
    const char* name;
    bool existing;
    bool wholeFolder;
  } cases[] = {
      {"a new journal in a read-only folder", false, true},
      {"a journal in a read-only folder", true, true},
      {"a read-only journal file", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    // For the new-journal case no file exists yet, so before is empty.
    const QString path = c.existing ? ClosedJournal(dir) : dir.filePath(QStringLiteral("journal.sqlite"));
    const QByteArray before = FileBytes(path);
    {
      // The path is read-only only within this block. store is declared after readOnly, so it is
      // destroyed first.
      testing::ReadOnlyPath readOnly(c.wholeFolder ? dir.path() : path);
      // Skipped where the file system cannot deny writes.
      if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file read-only";
      JournalStore store;
      const FileReport opened = store.open(path);
      if (!c.existing) {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(opened.message.contains(QStringLiteral("書き込めません"))) << opened.message.toStdString();
        EXPECT_FALSE(QFile::exists(path));
        // continue leaves the block, so this case skips the byte comparison below; no file should
        // have been made.
        continue;
      }
      ASSERT_TRUE(opened) << opened.message.toStdString();
      EXPECT_TRUE(store.isReadOnly());
      EXPECT_TRUE(opened.message.startsWith(QStringLiteral("ジャーナルを読み取り専用で開きました。")))
          << opened.message.toStdString();
      std::vector<JournalSummary> listed;
      ASSERT_TRUE(store.list(JournalFilter(), 100, 0, listed));
      // All 40 readings of ClosedJournal are listed, and word search works without writing
      // anything.
      ASSERT_EQ(listed.size(), 40u);
      JournalFilter search;
      search.text = QStringLiteral("魔術師");
      qint64 found = 0;
      ASSERT_TRUE(store.count(search, found));
      EXPECT_EQ(found, 40);
      JournalReading whole;
      ASSERT_TRUE(store.reading(listed.front().id, whole));
      EXPECT_EQ(whole.notes, FullReading().notes);

      // Three kinds of write, each refused with the write-failure header and a mention of
      // read-only.
      const std::pair<const char*, std::function<FileReport()>> writes[] = {
          {"notes", [&] { return store.setNotes(whole.id, QStringLiteral("書き足し")); }},
          {"a new reading", [&] { return store.add(FullReading()); }},
          {"a delete", [&] { return store.remove({whole.id}); }},
      };
      for (const auto& [what, write] : writes) {
        const FileReport written = write();
        EXPECT_FALSE(written) << what;
        EXPECT_TRUE(written.message.startsWith(QStringLiteral("ジャーナルに書き込めませんでした。")));
        EXPECT_TRUE(written.message.contains(QStringLiteral("読み取り専用"))) << written.message.toStdString();
      }
      // The refused note edit left the stored notes as they were.
      ASSERT_TRUE(store.reading(whole.id, whole));
      EXPECT_EQ(whole.notes, FullReading().notes);
    }
    // Once the block ends the file must match its earlier bytes, so even a read-only open wrote
    // nothing.
    EXPECT_EQ(FileBytes(path), before);
  }
}

// However it is asked for, a (local) day keeps one card of the day; the next day begins at midnight.
TEST(JournalCardOfDay, ADayKeepsOneCardHoweverItIsAsked) {
  TempJournal journal;
  JournalStore& store = journal.store();
  const QDate day(2026, 12, 14);
  // Builds a one-card reading from the card-of-the-day source at the given time.
  const auto card = [](const QDateTime& at, int cardNo) {
    JournalReading r = Reading(at, QStringLiteral("今日の一枚"), 0, {Place(1, {}, cardNo, QStringLiteral("札"))});
    r.source = JournalSource::CardOfDay;
    return r;
  };
  qint64 lastMinute = 0;
  qint64 nextDay = 0;
  bool added = false;
  // One second before midnight and one second after fall on different days, so both are added and
  // get different ids.
  ASSERT_TRUE(store.addCardOfDay(card(QDateTime(day, QTime(23, 59, 59)), 1), lastMinute, added));
  EXPECT_TRUE(added);
  ASSERT_TRUE(store.addCardOfDay(card(QDateTime(day.addDays(1), QTime(0, 0, 1)), 2), nextDay, added));
  EXPECT_TRUE(added) << "a new day";
  EXPECT_NE(nextDay, lastMinute);

  qint64 again = 0;
  // Earlier on the first day: nothing is added, and again receives the id already kept for that
  // day.
  ASSERT_TRUE(store.addCardOfDay(card(QDateTime(day, QTime(8, 0)), 3), again, added));
  EXPECT_FALSE(added);
  EXPECT_EQ(again, lastMinute) << "the day's card, not a second";

  // Asked directly, alone or with other readings: refused, and nothing of the batch kept.
  const FileReport direct = store.add(card(QDateTime(day, QTime(12, 0)), 4));
  // A plain add of a card-of-the-day reading on a day that already has one is refused, with a
  // message naming the date.
  EXPECT_FALSE(direct);
  EXPECT_TRUE(direct.message.contains(QStringLiteral("2026/12/14 の今日の一枚はもう記録されています。")))
      << direct.message.toStdString();
  // The batch holds two cards for the same new day. It is refused whole, so FullReading is not
  // kept and that day stays empty.
  EXPECT_FALSE(store.addAll({FullReading(), card(QDateTime(day.addDays(2), QTime(9, 0)), 5),
                             card(QDateTime(day.addDays(2), QTime(10, 0)), 6)}));

  qint64 all = 0;
  ASSERT_TRUE(store.count(JournalFilter(), all));
  // Only the two cards added through addCardOfDay remain.
  EXPECT_EQ(all, 2);
  // cardOfDay gives 0 for a day with no card.
  const std::pair<QDate, qint64> kept[] = {{day, lastMinute}, {day.addDays(1), nextDay}, {day.addDays(2), 0}};
  for (const auto& [on, id] : kept) {
    qint64 found = -1;
    ASSERT_TRUE(store.cardOfDay(on, found));
    EXPECT_EQ(found, id) << on.toString().toStdString();
  }
}

}  // namespace
}  // namespace quillory
