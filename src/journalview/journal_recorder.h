#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "journal/journal_store.h"
#include "results/journal_writer.h"

namespace quillory {

class AppContext;
class TableScene;

// Keeps every reading that reaches the history in the journal at the same moment, with the table's
// picture, and the picture again once every card is open. Owns the program's journal store: a
// journal that does not open is told once and the readings go on without it, losing nothing of
// their other records.
class JournalRecorder : public QObject {
  Q_OBJECT

 public:
  JournalRecorder(AppContext& context, TableScene& table, QObject* parent = nullptr);

  // Opens "DATA/journal.sqlite" of the data folder, making it when there is none; the first time the
  // log files of the history are brought in. False when there is no journal; a journal that does
  // not open is told once and not tried again. One that cannot be written opens read only, which
  // is told once; every change is then refused with a message and the history keeps the readings.
  bool open();
  // At start: opens the journal when the history holds a reading not yet brought in; otherwise the
  // journal is opened (or made) when first needed, so a start does no journal work and a program
  // that keeps nothing writes nothing.
  void openIfKept();
  // The journal, opened now when it was not yet; nullptr when there is none.
  JournalStore* store();

  // The log files of the history into the journal, each reading once; when told, the counts are
  // shown. False when the journal is not open or could not take them.
  bool importHistory(bool tell);

  // Keeps the card of the day unless its day has one; cardOfDayKept answers with the ticket this
  // returns, 0 when there is no journal. A journal another program holds takes it when it is free.
  quint64 keepCardOfDay(const JournalReading& reading);

  // The journal's reading of history slot 0-10; 0 when there is none (or not yet written).
  qint64 readingOfSlot(int slot);
  // The reading written last, 0 before the first.
  qint64 newestReading() const { return newest_; }

  // Waits until what is to be written has been tried once more; whether all of it is in the journal.
  bool settle();
  // At exit: one last try; what could not be written, in words (empty when all was). Readings of
  // the history that were not written are brought in again from the history at the next start.
  QStringList finish();
  bool lostReadings() const { return writer_.lostReadings(); }

 signals:
  // A reading was kept or changed: an open journal window shows it.
  void journalChanged();
  // The day's card: the one just kept (added) or the one the day had already.
  void cardOfDayKept(quint64 ticket, qint64 id, bool added);

 private:
  void keepReading();
  void keepOpenedTable();

  AppContext& context_;
  TableScene& table_;
  JournalStore store_;
  // Writes go beside the window's thread, so a journal another program holds never stops the table.
  JournalWriter writer_;
  qint64 newest_ = 0;
  bool failed_ = false;
  // The reading whose table is still to be kept when its cards are open: its writer's ticket.
  quint64 awaitingOpen_ = 0;
};

}  // namespace quillory
