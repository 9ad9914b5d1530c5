#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

#include "journal/journal_filter.h"
#include "journal/journal_reading.h"
#include "platform/file_report.h"

namespace quillory {

class AppDirectory;

// "DATA/journal.sqlite" of the data folder (the DATA folder in any letter case).
QString JournalPath(const AppDirectory& appDir);

// The reading journal: one SQLite file that keeps every reading for good. Each instance has a
// connection of its own, so two stores (a window and an import) may be open on one file. Every
// call reports whether it worked and, when not, the text to show; nothing is shown here.
class JournalStore {
 public:
  // The schema this program writes; a file of a newer one is refused, never downgraded.
  static int schemaVersion();

  JournalStore();
  ~JournalStore();
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;

  // Opens or creates the file and brings its schema up to date. Not ok, with
  // "ジャーナルを開けませんでした。" + the file + the reason, when the file is locked, damaged, no
  // database, of a newer program, or there is none and its folder cannot be written; the program
  // then goes on without the journal. A journal that is there but cannot be written (the file or
  // its folder) opens read only: ok, with the message that changes cannot be kept, and every
  // change is refused with a message.
  FileReport open(const QString& path);
  void close();
  bool isOpen() const;
  bool isReadOnly() const { return readOnly_; }
  QString path() const { return path_; }

  // A new reading (its id and the follow-ups' ids are ignored); id receives the new id.
  FileReport add(const JournalReading& reading, qint64* id = nullptr);
  // Many readings in one transaction: all are kept or none.
  // A day has one card of the day: add and addAll refuse a second one.
  FileReport addAll(const std::vector<JournalReading>& readings, std::vector<qint64>* ids = nullptr);
  // The card of the day, unless its (local) day has one already: the look and the insert are one
  // transaction, so a window left open over midnight or a second program never keeps two. id
  // receives the new reading's id, or the day's card's when it had one (added false, nothing kept).
  FileReport addCardOfDay(const JournalReading& reading, qint64& id, bool& added);
  // The card of the day kept for a local day; 0 when there is none.
  FileReport cardOfDay(QDate day, qint64& id);
  // Whether a reading made from this history record is kept already.
  FileReport hasRecordKey(const QString& key, bool& found);
  // The reading made from this history record; id 0 when there is none.
  FileReport findRecordKey(const QString& key, qint64& id);

  // The whole reading with its picture; not ok when there is no such reading.
  FileReport reading(qint64 id, JournalReading& out);
  FileReport picture(qint64 id, QByteArray& png);
  // The user's own texts of a reading, without loading the rest.
  FileReport questionAndNotes(qint64 id, QString& question, QString& notes);
  // Newest first.
  FileReport list(const JournalFilter& filter, int limit, int offset, std::vector<JournalSummary>& out);
  FileReport count(const JournalFilter& filter, qint64& out);
  // Ids of the matching readings, newest first (for exports of a filter).
  FileReport ids(const JournalFilter& filter, std::vector<qint64>& out);

  FileReport setQuestion(qint64 id, const QString& question);
  FileReport setNotes(qint64 id, const QString& notes);
  FileReport setTags(qint64 id, const QStringList& tags);
  // Replaces the table's picture; an empty one removes it.
  FileReport setPicture(qint64 id, const QByteArray& png);
  FileReport addFollowUp(qint64 id, const QString& text, const QDateTime& at, qint64* followUpId = nullptr);
  FileReport remove(const std::vector<qint64>& ids);

  // For the journal's own query files (statistics): the open connection.
  QSqlDatabase database() const;

 private:
  FileReport openReadOnly(bool folderWritable);
  QString prepare(QSqlDatabase& db);
  QString refreshSearchIndex(QSqlDatabase& db);
  // Runs work in one transaction; its error text, empty when it worked, decides commit or rollback.
  FileReport inTransaction(const std::function<QString(QSqlDatabase&)>& work);
  // A change of one reading with its search index row made again.
  FileReport change(qint64 id, const std::function<QString(QSqlDatabase&)>& edit);
  FileReport readQuery(QSqlQuery& q, const QString& sql, const QVariantList& values);
  FileReport fail(const QString& what, const QString& reason) const;

  QString connection_;
  QString path_;
  bool readOnly_ = false;
};

}  // namespace quillory
