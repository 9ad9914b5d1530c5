#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

namespace quillory {

// One step of the journal's schema: turns a file of version - 1 into one of version. Returns the
// reason it failed, empty when it worked.
struct JournalMigration {
  int version = 0;
  std::function<QString(QSqlDatabase&)> apply;
};

// The program's steps, version 1 first (version 0 is an empty file).
std::vector<JournalMigration> JournalMigrations();

struct MigrationOutcome {
  bool ok = false;
  bool newer = false;  // the file is of a newer program and was left as it is
  int from = 0;        // the file's version before
  QString reason;
};

// Applies the steps after the file's user_version in order, each with its new user_version in one
// transaction, so a failed step leaves the file at the version before it.
MigrationOutcome MigrateJournal(QSqlDatabase& db, const std::vector<JournalMigration>& steps);

// Runs each statement; the first failure's text.
QString ExecAll(QSqlDatabase& db, const QStringList& statements);

}  // namespace quillory
