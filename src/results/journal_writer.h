#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <map>
#include <vector>

#include "journal/journal_reading.h"
#include "platform/file_report.h"

namespace quillory {

// A change the journal window makes to one text of a reading.
struct JournalEdit {
  enum Field { Question, Tags, Notes };
  qint64 id = 0;
  Field field = Notes;
  // The question or the notes; the tags as they were typed, split by the store's caller.
  QString text;
  QStringList tags;
  // The reading as the user knows it, for a message about a change that was not kept.
  QString about;
};

// A later note not yet in the journal.
struct JournalFollowUpWrite {
  qint64 id = 0;
  QString text;
  QDateTime at;
  QString about;
};

// Writes to the journal on a thread of its own, with a connection of its own to the file, so a
// journal another program holds never stops the window while SQLite waits for it. A write the busy
// journal refused is kept here, in the order it was asked for, and tried again every few seconds;
// finish() tries once more and says what still could not be written, so nothing is lost without a
// word. A journal that is read only refuses for good: that is told once and the write dropped.
class JournalWriter : public QObject {
  Q_OBJECT

 public:
  explicit JournalWriter(QObject* parent = nullptr);
  ~JournalWriter() override;
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Replaces an edit of the same reading and text not yet written.
  void write(const QString& journalPath, const JournalEdit& edit);
  void addFollowUp(const QString& journalPath, const JournalFollowUpWrite& followUp);
  // Deletes the readings, with every edit of them still waiting.
  void remove(const QString& journalPath, const std::vector<qint64>& ids);
  // A new reading; its ticket, which kept() names with the reading's id once it is in the journal.
  // A reading whose history record is kept already is kept without the record's key, so the
  // history's import still finds only the first.
  quint64 keep(const QString& journalPath, const JournalReading& reading);
  // The table's picture of a reading kept (or still to be kept) under that ticket.
  void setPicture(quint64 keepTicket, const QByteArray& png);
  // The card of the day, unless its day has one: cardOfDayKept tells which card the day has.
  quint64 keepCardOfDay(const QString& journalPath, const JournalReading& reading);

  // The edit of that reading and text not yet written; null when there is none.
  const JournalEdit* pending(qint64 id, JournalEdit::Field field) const;
  std::vector<JournalFollowUpWrite> pendingFollowUps(qint64 id) const;
  bool idle() const;
  // Waits until everything asked for so far has been tried once more; whether all of it is written.
  bool flush();
  // Waits for one last try of everything not yet written; what still could not be, in words, one
  // line each. A writer that finished takes nothing more.
  QStringList finish();
  // What the user is told of writes finish() could not do.
  static QString unwrittenMessage(const QStringList& lost);
  // Whether a reading (not an edit) was among what finish() could not write.
  bool lostReadings() const { return lostReadings_; }

 signals:
  // An edit of the reading is in the journal now.
  void written(qint64 id, JournalEdit::Field field);
  void followUpAdded(qint64 id);
  void removed(const std::vector<qint64>& ids);
  void kept(quint64 ticket, qint64 id);
  void pictureSet(quint64 ticket);
  // The day's card's id: the one just kept (added) or the one the day had already.
  void cardOfDayKept(quint64 ticket, qint64 id, bool added);
  // The journal refused a write for good (it is read only); the write is dropped after this.
  void refused(const FileReport& report);

 private:
  class Worker;
  struct Job {
    enum Kind { Edit, FollowUp, Remove, Keep, Picture, CardOfDay };
    Kind kind = Edit;
    quint64 ticket = 0;
    QString path{};
    JournalEdit edit{};
    JournalFollowUpWrite followUp{};
    std::vector<qint64> ids{};
    JournalReading reading{};
    QByteArray png{};
  };
  struct Outcome {
    std::vector<FileReport> reports;
    // The reading's id of each Keep and CardOfDay done; whether a card of the day was added.
    std::vector<qint64> ids;
    std::vector<bool> added;
    // Writes that can never be done (their reading is gone); dropped without a word.
    std::vector<bool> gone;
    bool readOnly = false;
  };
  // What a picture of a kept reading needs of it.
  struct KeptReading {
    QString path;
    QString spreadName;
    QDateTime madeAt;
  };

  quint64 queue(Job job);
  void send();
  // Takes in what a round wrote; more is sent when it is not a last try.
  void landed(const std::vector<Job>& sent, const Outcome& outcome, bool goOn);
  // Waits for a round on its way and takes in what it wrote.
  void awaitRound();
  QString lostLine(const Job& job) const;

  QThread thread_;
  Worker* worker_ = nullptr;
  QTimer retry_;
  std::vector<Job> pending_;
  std::map<quint64, KeptReading> keeps_;
  quint64 tickets_ = 0;
  bool sending_ = false;
  bool finished_ = false;
  bool lostReadings_ = false;
};

}  // namespace quillory
