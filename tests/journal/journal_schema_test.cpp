/*
 * Checks how opening a journal file brings its SQLite schema up to date. RawDatabase gives each
 * test a second, independent connection to a file in its own temporary folder, so user_version,
 * journal_mode and sqlite_schema are read as stored in the file rather than through JournalStore.
 * MigrateJournal is driven directly with small made-up step lists, and JournalStore::open is used
 * for the full schema. The cases are an empty file, resuming from a stored version, a failing
 * step, a file from a newer program and a search index that must be rebuilt.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "journal/journal_schema.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

// A plain connection of its own to a file in a fresh folder.
class RawDatabase {
 public:
  // A fresh UUID as the connection name keeps each instance apart in Qt's global registry of named
  // connections, so a test can hold several at once.
  RawDatabase() : name_(QUuid::createUuid().toString()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path());
    db.open();
  }
  ~RawDatabase() {
    {
      // The handle lives only in this inner scope, so no copy of the connection is still alive
      // when removeDatabase runs.
      QSqlDatabase db = QSqlDatabase::database(name_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(name_);
  }
  // Passing false fetches the registered connection without opening it again.
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  QString path() const { return dir_.filePath(QStringLiteral("j.sqlite")); }
  int userVersion() const {
    QSqlQuery q(db());
    return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
  }
  QStringList tables() const {
    QSqlQuery q(db());
    QStringList names;
    // Sorted by name so a test can compare the whole list against an expected one.
    q.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
    while (q.next()) names << q.value(0).toString();
    return names;
  }

 private:
  QTemporaryDir dir_;
  QString name_;
};

TEST(JournalSchema, EmptyFileGetsTheWholeSchema) {
  RawDatabase raw;
  {
    // The file is created with no bytes before open, so the store starts from a file that exists
    // but holds nothing.
    QFile empty(raw.path());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));  // version 0: a file of no bytes
  }
  JournalStore store;
  ASSERT_TRUE(store.open(raw.path()));
  // Read through the raw connection, so the version counts only if it reached the file.
  EXPECT_EQ(raw.userVersion(), JournalStore::schemaVersion());
  const QStringList tables = raw.tables();
  for (const char* table : {"readings", "positions", "tags", "follow_ups", "pictures", "result_texts", "search"}) {
    EXPECT_TRUE(tables.contains(QString::fromLatin1(table))) << table;
  }
  // Asked on the raw connection: WAL mode is kept in the file, so this shows open switched the
  // file itself and not just its own connection.
  QSqlQuery q(raw.db());
  ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
}

TEST(JournalSchema, StepsRunInOrderFromTheFilesVersionOn) {
  RawDatabase raw;
  std::vector<int> ran;
  // Each step records its number when run and creates table t<number>, so both the order of calls
  // and what reached the file can be checked.
  const auto step = [&](int version) {
    return JournalMigration{version, [&ran, version](QSqlDatabase& db) {
                              ran.push_back(version);
                              return ExecAll(db, {QStringLiteral("CREATE TABLE t%1(x)").arg(version)});
                            }};
  };
  const std::vector<JournalMigration> steps{step(1), step(2), step(3)};
  QSqlDatabase db = raw.db();
  // With step 1 alone the file ends at version 1. The full list must then skip step 1, so ran
  // becomes {2, 3}, from is 1 and the version is 3.
  ASSERT_TRUE(MigrateJournal(db, {steps[0]}).ok);
  EXPECT_EQ(raw.userVersion(), 1);
  ran.clear();
  const MigrationOutcome outcome = MigrateJournal(db, steps);
  ASSERT_TRUE(outcome.ok) << outcome.reason.toStdString();
  EXPECT_EQ(outcome.from, 1);
  EXPECT_EQ(ran, (std::vector<int>{2, 3}));
  EXPECT_EQ(raw.userVersion(), 3);
  EXPECT_EQ(raw.tables(), (QStringList{QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")}));
  ran.clear();
  // A third run on a file already at version 3 runs nothing.
  ASSERT_TRUE(MigrateJournal(db, steps).ok);
  EXPECT_TRUE(ran.empty());
}

TEST(JournalSchema, FailedStepLeavesTheVersionBeforeIt) {
  RawDatabase raw;
  QSqlDatabase db = raw.db();
  const std::vector<JournalMigration> steps{
      {1, [](QSqlDatabase& d) { return ExecAll(d, {QStringLiteral("CREATE TABLE a(x)")}); }},
      {2,
       [](QSqlDatabase& d) {
         // The second statement fails after CREATE TABLE b has run. b vanishing shows the whole
         // step is undone, while step 1's table a and version 1 stay.
         return ExecAll(d, {QStringLiteral("CREATE TABLE b(x)"), QStringLiteral("THIS IS NO SQL")});
       }},
  };
  const MigrationOutcome outcome = MigrateJournal(db, steps);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.reason.isEmpty());
  EXPECT_EQ(raw.userVersion(), 1);
  EXPECT_EQ(raw.tables(), QStringList{QStringLiteral("a")});  // b went with its step
}

TEST(JournalSchema, NewerFileIsRefusedNotDowngraded) {
  RawDatabase raw;
  QSqlDatabase db = raw.db();
  // Four versions ahead of the program's own schema.
  ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(JournalStore::schemaVersion() + 4)));
  const MigrationOutcome outcome = MigrateJournal(db, JournalMigrations());
  EXPECT_FALSE(outcome.ok);
  EXPECT_TRUE(outcome.newer);
  // Neither the version nor the tables change: a newer file is refused as it is.
  EXPECT_EQ(raw.userVersion(), JournalStore::schemaVersion() + 4);
  EXPECT_TRUE(raw.tables().isEmpty());
  JournalStore store;
  const FileReport opened = store.open(raw.path());
  EXPECT_FALSE(opened);
  EXPECT_TRUE(opened.message.contains(QStringLiteral("新しい版"))) << opened.message.toStdString();
}

TEST(JournalSchema, SearchIndexIsMadeAgainWhenItWasCutOtherwise) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("j.sqlite"));
  {
    JournalStore store;
    ASSERT_TRUE(store.open(path));
    JournalReading r;
    r.madeAt = QDateTime::currentDateTime();
    r.question = QStringLiteral("満月の願い");
    ASSERT_TRUE(store.add(r));
    // As an older program would have left it: another cut, and an index that lost the reading.
    QSqlQuery q(store.database());
    // Marks the index as cut another way and empties it with the FTS5 delete-all command. The
    // reading can then only be found again if open rebuilds the index.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE journal_meta SET value = 'old' WHERE key = 'search_cut'")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO search(search) VALUES('delete-all')")));
  }
  // The first store went out of scope above, so this open starts afresh from the changed file.
  JournalStore store;
  ASSERT_TRUE(store.open(path));
  JournalFilter filter;
  filter.text = QStringLiteral("満月");
  qint64 count = 0;
  ASSERT_TRUE(store.count(filter, count));
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace quillory
