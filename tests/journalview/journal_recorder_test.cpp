/*
 * Checks how JournalRecorder turns readings that reach the history into journal entries. Each test
 * builds an AppContext over a temporary app folder, a TableScene and a recorder, drives them by
 * emitting readingRecorded and readingOpened, and reads the store back. recordReading plays the
 * step runner's part by filling a history slot and the result text before the signal, and settle()
 * is where a test expects queued writes to be done. The tests also cover lazy creation of the
 * journal file, the one-time import of the history logs, a journal that fails to open, and a
 * journal held by a JournalLock, whose writes wait or are named by finish().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include <functional>

#include "datafiles/log_files.h"
#include "datafiles/preferences_file.h"
#include "display/table_scene.h"
#include "journal/journal_store.h"
#include "journalview/journal_lock.h"
#include "journalview/journal_recorder.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Three places: 過去 card 19 reversed, 現在 card 29 upright but left out, 未来 card 61 upright.
QString ThreeCardRecord(const QString& date) {
  // Two lines joined by CRLF, with only the date placed into the first bracket; the same text
  // serves as a history entry and as a log written by WriteLog.
  return QStringLiteral(
             "[%1][スリーカード][78][3][0][過去][0][19][0][1][0][現在][1][29][0][0][0][未来][0][61][0][0][0]"
             "\r\n[0][0][0][0][0][0][0][0][0][0][0][0][0][73][0][0][0][0]")
      .arg(date);
}

// Members are built in declaration order, so dir and messages exist before context, and context
// and table before recorder; reordering them would hand a constructor an unbuilt object.
class JournalRecorderTest : public ::testing::Test {
 protected:
  JournalRecorderTest() {
    // Slots 1 through 78 are filled, so cards 19 and 61 of the record resolve to カード19, 逆19 and
    // 正61 in the kept positions.
    for (int n = 1; n <= 78; ++n) {
      context.cards.Tarot[size_t(n)].Name = QStringLiteral("カード%1").arg(n);
      context.cards.Tarot[size_t(n)].Upright = QStringLiteral("正%1").arg(n);
      context.cards.Tarot[size_t(n)].Reversed = QStringLiteral("逆%1").arg(n);
    }
    // The 400 by 300 size is what the first test expects in the PNG kept with a reading.
    table.setTableSize(QSize(400, 300), QSize(400, 300));
  }

  // As the step runner leaves it when a draw has ended: the record in the history, its text composed.
  void recordReading(const QString& record) {
    // The index wraps: with kHistorySlots slots, the last slot is followed by slot 0, as the step
    // runner's ring does.
    context.history.HistoryIndex = (context.history.HistoryIndex + 1) % kHistorySlots;
    context.history.Entries[size_t(context.history.HistoryIndex)] = record;
    context.history.ResultText = QStringLiteral("結果の本文");
    // Record and result text are set first because the kept reading is expected to carry both.
    emit context.events.readingRecorded();
    // An ASSERT in this helper returns from the helper only, so the calling test goes on after a
    // failed settle.
    ASSERT_TRUE(recorder.settle());
  }

  std::vector<JournalSummary> kept(JournalRecorder& r) {
    std::vector<JournalSummary> out;
    // Up to 100 summaries from offset 0 with an empty filter; EXPECT rather than ASSERT lets the
    // helper return a value.
    EXPECT_TRUE(r.store()->list(JournalFilter(), 100, 0, out));
    return out;
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
  JournalRecorder recorder{context, table};
};

TEST_F(JournalRecorderTest, AReadingIsKeptWhenItReachesTheHistoryAndItsTableAgainWhenOpen) {
  ASSERT_TRUE(recorder.open());
  // Slot and image set come from the state, not the record, so they are set before the reading
  // arrives.
  context.state.CurrentSpread = 2;
  context.state.ImageSetIndex = 1;
  recordReading(ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM")));
  ASSERT_EQ(kept(recorder).size(), 1u);
  JournalReading reading;
  ASSERT_TRUE(recorder.store()->reading(recorder.newestReading(), reading));
  EXPECT_EQ(reading.spreadName, QStringLiteral("スリーカード"));
  EXPECT_EQ(reading.spreadSlot, 2);
  EXPECT_EQ(reading.imageSet, 1);
  EXPECT_EQ(reading.source, JournalSource::Program);
  EXPECT_EQ(reading.resultText, QStringLiteral("結果の本文"));
  ASSERT_EQ(reading.positions.size(), 3u);
  EXPECT_EQ(reading.positions[0].cardName, QStringLiteral("カード19"));
  EXPECT_TRUE(reading.positions[0].reversed);
  EXPECT_EQ(reading.positions[0].meaning, QStringLiteral("逆19"));
  // The middle place is marked left out in the record, so it is kept as a position flagged
  // excluded.
  EXPECT_TRUE(reading.positions[1].excluded);
  EXPECT_EQ(reading.positions[2].meaning, QStringLiteral("正61"));
  // The picture taken when the reading was kept matches the 400 by 300 table of that moment.
  EXPECT_EQ(QImage::fromData(reading.tablePng, "PNG").size(), QSize(400, 300));

  // Every card open: the table as it lies then replaces the picture, once.
  table.setTableSize(QSize(500, 320), QSize(500, 320));
  emit context.events.readingOpened();
  ASSERT_TRUE(recorder.settle());
  QByteArray png;
  ASSERT_TRUE(recorder.store()->picture(recorder.newestReading(), png));
  EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(500, 320));
  // A second readingOpened on a wider table leaves the 500-wide picture, so the replacement
  // happens once per reading.
  table.setTableSize(QSize(600, 320), QSize(600, 320));
  emit context.events.readingOpened();
  ASSERT_TRUE(recorder.settle());
  ASSERT_TRUE(recorder.store()->picture(recorder.newestReading(), png));
  EXPECT_EQ(QImage::fromData(png, "PNG").width(), 500);
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

TEST_F(JournalRecorderTest, AStartWithNothingToKeepMakesNoJournalUntilAReadingComes) {
  // Nothing in the history and no reading yet, so no journal file is made.
  recorder.openIfKept();
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/journal.sqlite")));
  recordReading(ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM")));
  EXPECT_TRUE(dir.exists(QStringLiteral("DATA/journal.sqlite")));
  EXPECT_EQ(kept(recorder).size(), 1u);

  // A history that holds a reading opens it at start, to bring the reading in.
  TempAppDir other;
  // A separate app folder, so the first recorder's journal does not count here.
  AppContext withHistory(other.root(), messages);
  withHistory.history.Entries[3] = ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM"));
  // The log gives openIfKept a history reading to bring in, which is what makes it create the
  // journal.
  ASSERT_TRUE(WriteLog(withHistory.dataFiles(), 3, withHistory.history.Entries[3]));
  JournalRecorder atStart(withHistory, table);
  atStart.openIfKept();
  EXPECT_TRUE(other.exists(QStringLiteral("DATA/journal.sqlite")));
  EXPECT_EQ(kept(atStart).size(), 1u);
}

TEST_F(JournalRecorderTest, TheSameRecordTwiceIsTwoReadingsAndTheHistoryAddsNeitherAgain) {
  ASSERT_TRUE(recorder.open());
  const QString record = ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM"));
  recordReading(record);
  recordReading(record);
  EXPECT_EQ(kept(recorder).size(), 2u);
  // readingOfSlot ties a history slot to a kept reading's id; the current slot is expected to give
  // the id listed last.
  EXPECT_EQ(recorder.readingOfSlot(context.history.HistoryIndex), kept(recorder).back().id)
      << "the first holds the key";
  // The same record in the log matches readings already kept, so importHistory(false) adds nothing
  // and shows no message.
  ASSERT_TRUE(WriteLog(context.dataFiles(), 0, record));
  ASSERT_TRUE(recorder.importHistory(false));
  EXPECT_EQ(kept(recorder).size(), 2u);
}

TEST_F(JournalRecorderTest, TheFirstOpenBringsTheHistoryInOnceAndAskingAgainTellsTheCounts) {
  for (int n = 0; n < 3; ++n) {
    ASSERT_TRUE(
        WriteLog(context.dataFiles(), n, ThreeCardRecord(QStringLiteral("1%1,Dec,2026 / Monday 05:23 AM").arg(n))));
  }
  ASSERT_TRUE(recorder.open());
  EXPECT_EQ(kept(recorder).size(), 3u);
  // The first open marks the history as imported in the app folder.
  EXPECT_TRUE(JournalHistoryImported(context.appDir));
  EXPECT_EQ(kept(recorder).front().source, JournalSource::History);

  ASSERT_TRUE(WriteLog(context.dataFiles(), 3, ThreeCardRecord(QStringLiteral("20,Dec,2026 / Sunday 05:23 AM"))));
  // A second recorder over the same context sees the mark and skips the logs on open.
  JournalRecorder again(context, table);
  ASSERT_TRUE(again.open());
  EXPECT_EQ(kept(again).size(), 3u) << "a later start does not look at the logs";
  // importHistory(true) brings in the one new log and tells the counts: 1 added, 3 already kept.
  ASSERT_TRUE(again.importHistory(true));
  EXPECT_EQ(kept(again).size(), 4u);
  ASSERT_FALSE(messages.shown.isEmpty());
  EXPECT_TRUE(messages.shown.back().startsWith(QStringLiteral("履歴から 1 件の占いをジャーナルに取り込みました。")))
      << messages.shown.back().toStdString();
  EXPECT_TRUE(messages.shown.back().contains(QStringLiteral("3 件は取り込み済みです。")));
}

TEST_F(JournalRecorderTest, AJournalThatDoesNotOpenIsToldOnceAndTheReadingsGoOnWithoutIt) {
  const struct {
    const char* name;
    std::function<void(const TempAppDir&)> spoil;
  } cases[] = {
      {"a folder in its place",
       [](const TempAppDir& d) { QDir().mkpath(d.path(QStringLiteral("DATA/journal.sqlite"))); }},
      {"no database",
       [](const TempAppDir& d) { d.writeBytes(QStringLiteral("DATA/journal.sqlite"), QByteArray(4096, 'x')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempAppDir own;
    ScriptedMessageBoxes told;
    AppContext other(own.root(), told);
    JournalRecorder r(other, table);
    // Spoiled after construction but before open, so the failure comes from open itself.
    c.spoil(own);
    EXPECT_FALSE(r.open());
    // A failed open leaves no store, and the single message is the only notice.
    EXPECT_EQ(r.store(), nullptr);
    ASSERT_EQ(told.shown.size(), 1);
    EXPECT_TRUE(told.shown.front().startsWith(QStringLiteral("ジャーナルを開けませんでした。")))
        << told.shown.front().toStdString();
    other.history.Entries[1] = ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM"));
    other.history.HistoryIndex = 1;
    // Both signals still arrive; the recorder must take them without a store, tell nothing more
    // and tie no reading to slot 1.
    emit other.events.readingRecorded();
    emit other.events.readingOpened();
    EXPECT_TRUE(r.settle());
    EXPECT_EQ(told.shown.size(), 1);
    EXPECT_EQ(r.readingOfSlot(1), 0);
  }
}

// Another program holds the journal: the table goes on at once, and the reading and its opened
// table are written when the journal is free.
TEST_F(JournalRecorderTest, AReadingMadeWhileAnotherProgramHoldsTheJournalIsWrittenOnceItIsFree) {
  ASSERT_TRUE(recorder.open());
  // The lock holds the journal file the store opened.
  testing::JournalLock lock(recorder.store()->path());
  ASSERT_TRUE(lock.locked());
  context.history.HistoryIndex = 0;
  context.history.Entries[0] = ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM"));
  emit context.events.readingRecorded();
  // emit returns before the write, so no reading id exists yet.
  EXPECT_EQ(recorder.newestReading(), 0) << "the table went on before the journal took the reading";
  table.setTableSize(QSize(500, 320), QSize(500, 320));
  emit context.events.readingOpened();
  // Past the journal's own wait for the lock: refused, and still waiting.
  EXPECT_FALSE(recorder.settle());
  EXPECT_TRUE(kept(recorder).empty());

  lock.release();
  // Polls for up to 15 seconds until the reading has an id and every queued write is done.
  ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.newestReading() != 0 && recorder.settle(); }, 15000));
  ASSERT_EQ(kept(recorder).size(), 1u);
  QByteArray png;
  ASSERT_TRUE(recorder.store()->picture(recorder.newestReading(), png));
  // The picture kept is the 500 by 320 one from readingOpened, so the queued replacement runs
  // after the reading itself.
  EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(500, 320)) << "the opened table's picture";
  EXPECT_EQ(recorder.readingOfSlot(0), recorder.newestReading());
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// Still held at exit: the reading is named, and the next start brings it in from the history.
TEST_F(JournalRecorderTest, AReadingStillUnwrittenAtExitIsNamedAndTheHistoryBringsItInNextTime) {
  ASSERT_TRUE(recorder.open());
  // With no logs, open marks the history imported at once.
  ASSERT_TRUE(JournalHistoryImported(context.appDir));
  const QString record = ThreeCardRecord(QStringLiteral("14,Dec,2026 / Monday 05:23 AM"));
  // The record also sits in the log of slot 0, so the next start can bring it in.
  ASSERT_TRUE(WriteLog(context.dataFiles(), 0, record));
  {
    testing::JournalLock lock(recorder.store()->path());
    ASSERT_TRUE(lock.locked());
    context.history.HistoryIndex = 0;
    context.history.Entries[0] = record;
    context.state.CurrentSpread = 2;
    emit context.events.readingRecorded();
    // finish() returns one line per reading still unwritten, each naming its spread in brackets.
    const QStringList lost = recorder.finish();
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost.front().contains(QStringLiteral("「スリーカード」"))) << lost.front().toStdString();
    EXPECT_TRUE(recorder.lostReadings());
    // The import mark is cleared so that the next open reads the logs again.
    EXPECT_FALSE(JournalHistoryImported(context.appDir));
  }
  // The lock went at the block's end, so this recorder opens freely and imports the reading with
  // source History.
  JournalRecorder next(context, table);
  ASSERT_TRUE(next.open());
  const std::vector<JournalSummary> readings = kept(next);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings.front().source, JournalSource::History);
  EXPECT_TRUE(JournalHistoryImported(context.appDir));
}

}  // namespace
}  // namespace quillory
