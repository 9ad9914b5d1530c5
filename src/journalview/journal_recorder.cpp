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
}

bool JournalRecorder::open() {
  if (store_.isOpen()) return true;
  if (failed_) return false;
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
  if (slot < 0 || slot >= kHistorySlots || !store_.isOpen()) return 0;
  const QString& record = context_.history.Entries[static_cast<size_t>(slot)];
  if (record.isEmpty()) return 0;
  qint64 id = 0;
  if (!store_.findRecordKey(JournalRecordKey(record), id)) return 0;
  return id;
}

bool JournalRecorder::keepCardOfDay(const JournalReading& reading, qint64& id, bool& added) {
  id = 0;
  added = false;
  if (!open()) return false;
  if (!context_.messages.tell(store_.addCardOfDay(reading, id, added))) return false;
  if (added) emit journalChanged();
  return true;
}

void JournalRecorder::keepReading() {
  awaitingOpen_ = 0;
  if (!open()) return;
  JournalReading reading = CaptureReading(context_, TablePicture(table_, false), QDateTime::currentDateTime());
  // The same record twice (one card, drawn again within the minute) is two readings; the key
  // marks the first, which is the one the history's import would find.
  bool known = false;
  if (store_.hasRecordKey(reading.recordKey, known) && known) reading.recordKey.clear();
  qint64 id = 0;
  if (!context_.messages.tell(store_.add(reading, &id))) return;
  newest_ = id;
  awaitingOpen_ = id;
  emit journalChanged();
}

void JournalRecorder::keepOpenedTable() {
  if (awaitingOpen_ == 0 || !store_.isOpen()) return;
  const qint64 id = awaitingOpen_;
  awaitingOpen_ = 0;
  if (context_.messages.tell(store_.setPicture(id, PngBytes(TablePicture(table_, false))))) emit journalChanged();
}

}  // namespace quillory
