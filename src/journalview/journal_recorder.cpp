/*
 * Records each reading of the program in the journal as it reaches the history, and owns the
 * JournalStore that the other journal code reaches through store(). The store opens lazily, and a
 * failed open is final for the session; the first writable open also brings in the history's log
 * files once. keepReading hands a captured reading to the JournalWriter and remembers its ticket
 * in awaitingOpen_, so that keepOpenedTable can add the picture of the opened table to that same
 * reading. The writer's answers return as signals: kept stores the newest id, and every change is
 * passed on as journalChanged.
 */
#include "journalview/journal_recorder.h"

#include <QDateTime>

#include <algorithm>

#include "datafiles/preferences_file.h"
#include "journal/history_import.h"
#include "journalview/reading_capture.h"
#include "platform/message_boxes.h"
#include "results/result_image.h"
#include "session/app_context.h"

namespace quillory {

JournalRecorder::JournalRecorder(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  connect(&context_.events, &ReadingEvents::readingRecorded, this, &JournalRecorder::keepReading);
  connect(&context_.events, &ReadingEvents::readingOpened, this, &JournalRecorder::keepOpenedTable);
  // The writer answers with the id the journal gave the new reading; newestReading returns it.
  connect(&writer_, &JournalWriter::kept, this, [this](quint64, qint64 id) {
    newest_ = id;
    emit journalChanged();
  });
  connect(&writer_, &JournalWriter::pictureSet, this, &JournalRecorder::journalChanged);
  // cardOfDayKept is passed on even when the day already had a card, so the caller hears its
  // ticket answered; only an added card changes the journal.
  connect(&writer_, &JournalWriter::cardOfDayKept, this, [this](quint64 ticket, qint64 id, bool added) {
    if (added) emit journalChanged();
    emit cardOfDayKept(ticket, id, added);
  });
  connect(&writer_, &JournalWriter::refused, this,
          [this](const FileReport& report) { context_.messages.tell(report); });
}

bool JournalRecorder::open() {
  if (store_.isOpen()) return true;
  // failed_ makes a failed open final: the message was told once, and store() returns nullptr from
  // then on without trying again.
  if (failed_) return false;
  // A report that tell does not pass means there is no journal for this session.
  if (!context_.messages.tell(store_.open(JournalPath(context_.appDir)))) {
    failed_ = true;
    return false;
  }
  // The history waits for a journal that can take it.
  if (!store_.isReadOnly() && !JournalHistoryImported(context_.appDir) && importHistory(false))
    MarkJournalHistoryImported(context_.appDir);
  return true;
}

void JournalRecorder::openIfKept() {
  // Opening checks the file: a start pays for it only while the history is still to be brought in.
  if (JournalHistoryImported(context_.appDir)) return;
  // Empty entries are empty history slots; only a slot that holds a record makes the start open
  // the journal.
  const bool anyReading = std::any_of(context_.history.Entries.begin(), context_.history.Entries.end(),
                                      [](const QString& entry) { return !entry.isEmpty(); });
  if (anyReading) open();
}

JournalStore* JournalRecorder::store() { return open() ? &store_ : nullptr; }

bool JournalRecorder::importHistory(bool tell) {
  if (!open()) return false;
  const HistoryImportReport report = ImportHistory(store_, context_.appDir, context_.cards);
  if (!report.ok) {
    context_.messages.tell(report.message);
    return false;
  }
  if (report.imported > 0) emit journalChanged();
  if (tell) {
    QString text = QStringLiteral("履歴から %1 件の占いをジャーナルに取り込みました。").arg(report.imported);
    if (report.alreadyThere > 0)
      text += context_.state.NewLine + QStringLiteral("%1 件は取り込み済みです。").arg(report.alreadyThere);
    for (const QString& problem : report.problems) text += context_.state.NewLine + problem;
    context_.messages.inform(text);
  }
  return true;
}

qint64 JournalRecorder::readingOfSlot(int slot) {
  // This never opens the store: with the journal closed, every slot answers 0.
  if (slot < 0 || slot >= kHistorySlots || !store_.isOpen()) return 0;
  const QString& record = context_.history.Entries[static_cast<size_t>(slot)];
  if (record.isEmpty()) return 0;
  qint64 id = 0;
  if (!store_.findRecordKey(JournalRecordKey(record), id)) return 0;
  return id;
}

quint64 JournalRecorder::keepCardOfDay(const JournalReading& reading) {
  if (!open()) return 0;
  return writer_.keepCardOfDay(store_.path(), reading);
}

void JournalRecorder::keepReading() {
  // Cleared first, so that a failed open cannot leave the ticket of an earlier reading for
  // keepOpenedTable to picture.
  awaitingOpen_ = 0;
  if (!open()) return;
  // The same record twice (one card, drawn again within the minute) is two readings; the writer
  // keeps the key with the first, which is the one the history's import would find.
  awaitingOpen_ =
      writer_.keep(store_.path(), CaptureReading(context_, TablePicture(table_, false), QDateTime::currentDateTime()));
}

void JournalRecorder::keepOpenedTable() {
  // Only the reading kept last is pictured, and only once, because the ticket is cleared before
  // use.
  if (awaitingOpen_ == 0 || !store_.isOpen()) return;
  const quint64 ticket = awaitingOpen_;
  awaitingOpen_ = 0;
  writer_.setPicture(ticket, PngBytes(TablePicture(table_, false)));
}

bool JournalRecorder::settle() { return writer_.flush(); }

QStringList JournalRecorder::finish() {
  const QStringList lost = writer_.finish();
  // Lost readings clear the imported mark, so the next start brings the history in again and the
  // writer's key check skips the readings already there.
  if (writer_.lostReadings()) ForgetJournalHistoryImported(context_.appDir);
  return lost;
}

}  // namespace quillory
