#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "display/table_scene.h"
#include "journal/journal_store.h"
#include "journalview/journal_lock.h"
#include "journalview/journal_recorder.h"
#include "results/journal_writer.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

QString Record(const QString& spread) {
  return QStringLiteral("[14,Dec,2026 / Monday 05:23 AM][%1][78][1][0][現在][0][5][0][0][0]\r\n").arg(spread) +
         QStringLiteral("[0]").repeated(18);
}

class ResultsJournalLine : public ::testing::Test {
 protected:
  ResultsJournalLine() {
    context.state.SubWindowWidth = 10650;
    context.state.SubWindowHeight = 7485;
    table.setTableSize(QSize(400, 300), QSize(400, 300));
    EXPECT_TRUE(recorder.open());
  }

  // The results window as the program opens it: with the journal line, following the journal.
  std::unique_ptr<ResultsWindow> openWindow() {
    auto made = std::make_unique<ResultsWindow>(context, table, QImage(), QImage());
    made->setUsePrinters(false);
    made->setJournal([this] { return recorder.store(); });
    QObject::connect(&recorder, &JournalRecorder::journalChanged, made.get(), &ResultsWindow::journalChanged);
    made->open();
    return made;
  }

  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
  JournalRecorder recorder{context, table};
};

// The results window's line writes the question and notes of the reading it shows to that
// reading's journal entry, and shows nothing to edit for a reading the journal does not hold.
TEST_F(ResultsJournalLine, FollowsTheReadingShownAndWritesItsEntry) {
  ASSERT_TRUE(recorder.store() != nullptr);
  // Slot 1 is kept in the journal with a question; slot 0 only in the history.
  context.history.Entries[0] = Record(QStringLiteral("古い"));
  context.history.HistoryIndex = 0;
  context.history.Entries[1] = Record(QStringLiteral("新しい"));
  context.history.HistoryIndex = 1;
  emit context.events.readingRecorded();
  ASSERT_TRUE(recorder.settle());
  const qint64 kept = recorder.newestReading();
  ASSERT_TRUE(recorder.store()->setQuestion(kept, QStringLiteral("仕事")));

  const std::unique_ptr<ResultsWindow> opened = openWindow();
  ResultsWindow& window = *opened;
  EXPECT_EQ(window.journalReading(), kept);
  EXPECT_EQ(window.questionEdit()->text(), QStringLiteral("仕事"));
  window.questionEdit()->setText(QStringLiteral("仕事の行方"));
  window.questionEdit()->setModified(true);
  window.notesEdit()->setPlainText(QStringLiteral("メモ"));
  window.showHistory(1);  // the reading before: the edits are written first
  EXPECT_EQ(window.journalReading(), 0);
  EXPECT_FALSE(window.questionEdit()->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.journalWriter()->idle(); }));
  QString question;
  QString notes;
  ASSERT_TRUE(recorder.store()->questionAndNotes(kept, question, notes));
  EXPECT_EQ(question, QStringLiteral("仕事の行方"));
  EXPECT_EQ(notes, QStringLiteral("メモ"));
  window.showHistory(0);
  EXPECT_EQ(window.notesEdit()->toPlainText(), QStringLiteral("メモ"));
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// Another program holds the journal: the line's notes wait beside the window, show as typed, are
// written once the journal is free, and a note still waiting when the window goes is named.
TEST_F(ResultsJournalLine, NotesTypedWhileTheJournalIsHeldWaitAndAreNeverLostWithoutAWord) {
  ASSERT_TRUE(recorder.store() != nullptr);
  context.history.Entries[0] = Record(QStringLiteral("古い"));
  context.history.Entries[1] = Record(QStringLiteral("新しい"));
  context.history.HistoryIndex = 1;
  emit context.events.readingRecorded();
  ASSERT_TRUE(recorder.settle());
  const qint64 kept = recorder.newestReading();
  const auto storedNotes = [&] {
    QString question;
    QString notes;
    EXPECT_TRUE(recorder.store()->questionAndNotes(kept, question, notes));
    return notes;
  };

  testing::JournalLock lock(recorder.store()->path());
  ASSERT_TRUE(lock.locked());
  {
    const std::unique_ptr<ResultsWindow> opened = openWindow();
    ResultsWindow& window = *opened;
    ASSERT_EQ(window.journalReading(), kept);
    window.notesEdit()->setPlainText(QStringLiteral("使用中のメモ"));
    window.showHistory(1);  // the reading before
    ASSERT_NE(window.journalWriter()->pending(kept, JournalEdit::Notes), nullptr);
    window.showHistory(0);
    EXPECT_EQ(window.notesEdit()->toPlainText(), QStringLiteral("使用中のメモ"));
    lock.release();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.journalWriter()->idle(); }, 15000));
    EXPECT_EQ(storedNotes(), QStringLiteral("使用中のメモ"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();

    ASSERT_TRUE(lock.take());
    window.notesEdit()->setPlainText(QStringLiteral("閉じる前のメモ"));
  }
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("のメモ: 閉じる前のメモ"))) << messages.shown[0].toStdString();
  EXPECT_EQ(storedNotes(), QStringLiteral("使用中のメモ"));
}

// A reading still on its way to a journal another program holds: the line waits for it and takes it
// when it is written.
TEST_F(ResultsJournalLine, AReadingWrittenAfterTheWindowOpenedIsTakenWhenItLands) {
  ASSERT_TRUE(recorder.store() != nullptr);
  testing::JournalLock lock(recorder.store()->path());
  ASSERT_TRUE(lock.locked());
  context.history.Entries[0] = Record(QStringLiteral("新しい"));
  context.history.HistoryIndex = 0;
  emit context.events.readingRecorded();

  const std::unique_ptr<ResultsWindow> opened = openWindow();
  ResultsWindow& window = *opened;
  EXPECT_EQ(window.journalReading(), 0);
  EXPECT_FALSE(window.notesEdit()->isEnabled());
  lock.release();
  ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.newestReading() != 0; }, 15000));
  EXPECT_EQ(window.journalReading(), recorder.newestReading());
  EXPECT_TRUE(window.notesEdit()->isEnabled());
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

}  // namespace
}  // namespace quillory
