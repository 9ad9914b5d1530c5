#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <vector>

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

// Writes the window's edits on a thread of its own, with a connection of its own to the file, so a
// journal another program holds never stops the window while SQLite waits for it. An edit the busy
// journal refused is kept here and tried again every few seconds; finish() tries once more and
// says what still could not be written, so nothing is lost without a word.
class JournalWriter : public QObject {
  Q_OBJECT

 public:
  explicit JournalWriter(QObject* parent = nullptr);
  ~JournalWriter() override;
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Replaces an edit of the same reading and text not yet written.
  void write(const QString& journalPath, const JournalEdit& edit);
  // The edit of that reading and text not yet written; null when there is none.
  const JournalEdit* pending(qint64 id, JournalEdit::Field field) const;
  bool idle() const { return pending_.empty(); }
  // Waits for one last try of everything not yet written; what still could not be.
  std::vector<JournalEdit> finish();
  // What the user is told of edits finish() could not write.
  static QString unwrittenMessage(const std::vector<JournalEdit>& lost);

 signals:
  // An edit of the reading is in the journal now.
  void written(qint64 id, JournalEdit::Field field);
  // The journal refused an edit for good (it is read only); the edit is dropped after this.
  void refused(const FileReport& report);

 private:
  class Worker;
  struct Outcome {
    std::vector<FileReport> reports;
    bool readOnly = false;
  };

  void send();
  void landed(const std::vector<JournalEdit>& sent, const Outcome& outcome);

  QThread thread_;
  Worker* worker_ = nullptr;
  QTimer retry_;
  QString path_;
  std::vector<JournalEdit> pending_;
  bool sending_ = false;
};

}  // namespace quillory
