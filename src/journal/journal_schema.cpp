#include "journal/journal_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace quillory {
namespace {

QString FirstSchema(QSqlDatabase& db) {
  return ExecAll(
      db,
      {
          QStringLiteral("CREATE TABLE readings("
                         "id INTEGER PRIMARY KEY, made_at INTEGER NOT NULL, spread_slot INTEGER NOT NULL DEFAULT 0,"
                         "spread_name TEXT NOT NULL DEFAULT '', card_kind INTEGER NOT NULL DEFAULT 0,"
                         "image_set INTEGER NOT NULL DEFAULT 0, source INTEGER NOT NULL DEFAULT 0,"
                         "question TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '', record_key TEXT,"
                         "made_day INTEGER NOT NULL DEFAULT 0)"),
          QStringLiteral("CREATE INDEX readings_made_at ON readings(made_at)"),
          QStringLiteral("CREATE INDEX readings_spread ON readings(spread_name, made_at)"),
          // yyyymmdd of the local day it was made: the months of the statistics without a time zone per row.
          QStringLiteral("CREATE INDEX readings_day ON readings(made_day)"),
          QStringLiteral(
              "CREATE UNIQUE INDEX readings_record_key ON readings(record_key) WHERE record_key IS NOT NULL"),
          // Long texts and the picture live apart, so lists and counts never page through them.
          QStringLiteral("CREATE TABLE result_texts(reading_id INTEGER PRIMARY KEY REFERENCES readings(id) ON DELETE "
                         "CASCADE, text TEXT NOT NULL)"),
          QStringLiteral("CREATE TABLE pictures(reading_id INTEGER PRIMARY KEY REFERENCES readings(id) ON DELETE "
                         "CASCADE, png BLOB NOT NULL)"),
          // A meaning text is kept once however many readings it came up in.
          QStringLiteral("CREATE TABLE meanings(id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE)"),
          // role 0 is a place of the spread (ord from 1); 1, 2, 3 the meaning card, significator, key card.
          QStringLiteral(
              "CREATE TABLE positions("
              "reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
              "role INTEGER NOT NULL, ord INTEGER NOT NULL, label TEXT NOT NULL DEFAULT '',"
              "card_kind INTEGER NOT NULL, card_no INTEGER NOT NULL, card_name TEXT NOT NULL DEFAULT '',"
              "reversed INTEGER NOT NULL DEFAULT 0, excluded INTEGER NOT NULL DEFAULT 0,"
              "meaning_id INTEGER REFERENCES meanings(id), PRIMARY KEY(reading_id, role, ord)) WITHOUT ROWID"),
          // Covers the statistics, which count by card without reading the rows, and the card filter.
          QStringLiteral("CREATE INDEX positions_card ON positions(card_no, card_kind, excluded, reversed)"),
          QStringLiteral("CREATE TABLE tags(reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
                         "ord INTEGER NOT NULL, tag TEXT NOT NULL, PRIMARY KEY(reading_id, ord),"
                         "UNIQUE(reading_id, tag)) WITHOUT ROWID"),
          QStringLiteral("CREATE INDEX tags_tag ON tags(tag)"),
          QStringLiteral("CREATE TABLE follow_ups(id INTEGER PRIMARY KEY, reading_id INTEGER NOT NULL "
                         "REFERENCES readings(id) ON DELETE CASCADE, at INTEGER NOT NULL, text TEXT NOT NULL)"),
          QStringLiteral("CREATE INDEX follow_ups_reading ON follow_ups(reading_id, at)"),
          // Holds only the index; the texts it was made of are in the tables above.
          QStringLiteral("CREATE VIRTUAL TABLE search USING fts5(question, notes, tags, cards, spread, result, "
                         "content='')"),
          QStringLiteral("CREATE TABLE journal_meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID"),
      });
}

int UserVersion(QSqlDatabase& db, QString& reason) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
    reason = q.lastError().text();
    return -1;
  }
  return q.value(0).toInt();
}

}  // namespace

std::vector<JournalMigration> JournalMigrations() { return {{1, FirstSchema}}; }

QString ExecAll(QSqlDatabase& db, const QStringList& statements) {
  for (const QString& statement : statements) {
    QSqlQuery q(db);
    if (!q.exec(statement)) return q.lastError().text();
  }
  return {};
}

MigrationOutcome MigrateJournal(QSqlDatabase& db, const std::vector<JournalMigration>& steps) {
  MigrationOutcome outcome;
  outcome.from = UserVersion(db, outcome.reason);
  if (outcome.from < 0) return outcome;
  const int known = steps.empty() ? 0 : steps.back().version;
  if (outcome.from > known) {
    outcome.newer = true;
    return outcome;
  }
  for (const JournalMigration& step : steps) {
    if (step.version <= outcome.from) continue;
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
      outcome.reason = begin.lastError().text();
      return outcome;
    }
    QString reason = step.apply(db);
    if (reason.isEmpty()) reason = ExecAll(db, {QStringLiteral("PRAGMA user_version = %1").arg(step.version)});
    if (reason.isEmpty()) reason = ExecAll(db, {QStringLiteral("COMMIT")});
    if (!reason.isEmpty()) {
      ExecAll(db, {QStringLiteral("ROLLBACK")});
      outcome.reason = reason;
      return outcome;
    }
  }
  outcome.ok = true;
  return outcome;
}

}  // namespace quillory
