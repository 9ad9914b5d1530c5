#include "journalview/reading_capture.h"

#include <QBuffer>

#include "journal/history_import.h"
#include "session/app_context.h"

namespace quillory {

QByteArray PngBytes(const QImage& picture) {
  if (picture.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return {};
  return bytes;
}

JournalReading CaptureReading(const AppContext& context, const QImage& table, const QDateTime& now) {
  const ReadingHistory& history = context.history;
  const QString& record = history.Entries[static_cast<size_t>(history.HistoryIndex)];
  JournalReading reading = JournalReadingFromRecord(
      record, context.cards, now, context.realDeck.active ? JournalSource::RealDeck : JournalSource::Program);
  // The record holds the minute only; the journal orders readings by the moment they were made.
  reading.madeAt = now;
  reading.spreadSlot = context.state.CurrentSpread;
  reading.imageSet = context.state.ImageSetIndex;
  // A stop while composing leaves the text of the reading before.
  if (!context.run.StopRequested) reading.resultText = history.ResultText;
  reading.tablePng = PngBytes(table);
  return reading;
}

}  // namespace quillory
