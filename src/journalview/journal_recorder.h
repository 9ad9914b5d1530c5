#pragma once

#include <QObject>
#include <QString>

#include "journal/journal_store.h"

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

  // Keeps the card of the day unless its day has one: then id is that card's and nothing is kept
  // (added false). A failure is told; false when there is no journal or it could not take the card.
  bool keepCardOfDay(const JournalReading& reading, qint64& id, bool& added);

  // The journal's reading of history slot 0-10; 0 when there is none.
  qint64 readingOfSlot(int slot);
  // The reading kept last, 0 before the first.
  qint64 newestReading() const { return newest_; }

 signals:
  // A reading was kept or changed: an open journal window shows it.
  void journalChanged();

 private:
  void keepReading();
  void keepOpenedTable();

  AppContext& context_;
  TableScene& table_;
  JournalStore store_;
  qint64 newest_ = 0;
  bool failed_ = false;
  // The reading whose table is still to be kept when its cards are open.
  qint64 awaitingOpen_ = 0;
};

}  // namespace quillory
