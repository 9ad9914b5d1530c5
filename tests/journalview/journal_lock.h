#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace quillory::testing {

// Another program's write transaction on the journal, held until released. One at a time.
class JournalLock {
 public:
  explicit JournalLock(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    db.setDatabaseName(path);
    if (db.open()) take();
  }
  ~JournalLock() {
    release();
    QSqlDatabase::database(kName, false).close();
    QSqlDatabase::removeDatabase(kName);
  }
  JournalLock(const JournalLock&) = delete;
  JournalLock& operator=(const JournalLock&) = delete;

  bool locked() const { return locked_; }
  // Takes the lock again after a release.
  bool take() {
    QSqlDatabase db = QSqlDatabase::database(kName, false);
    locked_ = locked_ || QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    return locked_;
  }
  void release() {
    if (locked_) QSqlQuery(QSqlDatabase::database(kName, false)).exec(QStringLiteral("ROLLBACK"));
    locked_ = false;
  }

 private:
  static constexpr const char* kName = "another-program";
  bool locked_ = false;
};

}  // namespace quillory::testing
