#include "journal/journal_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <array>

#include "journal/journal_schema.h"
#include "journal/journal_search.h"
#include "platform/app_directory.h"

namespace quillory {
namespace {

const QString kNewLine = QStringLiteral("\r\n");
// Changes whenever SearchIndexText cuts differently; the index is made again then.
constexpr int kSearchCut = 1;
// Files up to 64 MiB get the full quick_check when opened; larger ones check only the readings
// table.
constexpr qint64 kWholeCheckBytes = 64 * 1024 * 1024;

// Stored in positions.role; reading() orders by role, so the spread's places arrive before the
// special cards.
enum Role { kPlace = 0, kMeaningCard = 1, kSignificator = 2, kKeyCard = 3 };

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode { kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kCantOpen = 14, kNotADb = 26 };

// Extended codes carry extra bits above the low byte, which the mask drops: 261 & 0xff = 5, kBusy.
// A code that is not a number reads as 0 and matches no case.
int PrimaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// Codes without a message of their own fall back to the driver's text.
QString ReasonOf(const QSqlError& error) {
  switch (PrimaryCode(error)) {
    case kBusy:
    case kLocked: return QCoreApplication::translate("JournalStore", "ほかのプログラムが使用中です。");
    case kReadOnly:
    case kCantOpen: return QCoreApplication::translate("JournalStore", "ファイルまたはフォルダに書き込めません。");
    case kCorrupt: return QCoreApplication::translate("JournalStore", "ファイルが壊れています。");
    case kNotADb: return QCoreApplication::translate("JournalStore", "ジャーナルのファイルではありません。");
    default: break;
  }
  return error.text();
}

// For texts marked with QT_TRANSLATE_NOOP in the same context, so the translation tool still finds
// them while the lookup happens here.
QString Tr(const char* text) { return QCoreApplication::translate("JournalStore", text); }

// Joins kSearchCut with the Unicode version Qt reports, since the word and script tests depend on
// its character tables; a change in either makes refreshSearchIndex rebuild the index.
QString SearchCutStamp() { return QStringLiteral("%1/%2").arg(kSearchCut).arg(int(QChar::currentUnicodeVersion())); }

// The tags as they are kept: on one line, trimmed, without empty ones and repeats, in the order given.
// Control characters go, as lists join tags with one of them.
QStringList CleanTags(const QStringList& tags) {
  QStringList clean;
  for (const QString& tag : tags) {
    QString t;
    // Control characters become spaces before simplified() trims and collapses whitespace, so {"
    // a\tb ", "a b"} keeps only "a b"; repeats are compared after cleaning and case-sensitively.
    for (const QChar c : tag) t += c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(u' ') : c;
    t = t.simplified();
    if (!t.isEmpty() && !clean.contains(t)) clean << t;
  }
  return clean;
}

// A list field of one query: fields joined by the unit separator, which no text of the user holds.
const QString kJoin = QStringLiteral("char(31)");
// An empty or NULL field, as for a reading without tags, gives an empty list rather than one empty
// string.
QStringList SplitJoined(const QVariant& value) {
  const QString text = value.toString();
  return text.isEmpty() ? QStringList() : text.split(QChar(31));
}

// An invalid time is stored as 0, which FromMillis reads back as the epoch, a valid time, not as
// an invalid one.
qint64 Millis(const QDateTime& at) { return at.isValid() ? at.toMSecsSinceEpoch() : 0; }
// The local calendar day as yyyymmdd, 0 when there is none; it fills made_day, which the
// statistics divide into months.
int LocalDay(const QDateTime& at) {
  const QDate day = at.toLocalTime().date();
  return day.isValid() ? day.year() * 10000 + day.month() * 100 + day.day() : 0;
}
QDateTime FromMillis(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }
// Local midnight in milliseconds; DayStart(day) to DayStart(day + 1) brackets one local day,
// whatever its length in hours.
qint64 DayStart(QDate day) { return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch(); }
QDate LocalDate(const QDateTime& at) { return at.toLocalTime().date(); }

// Runs one prepared statement; the error text, empty when it worked. A null QString would bind as
// NULL: text columns take empty text, and only a null QVariant is NULL.
QString Run(QSqlQuery& q, const QVariantList& values = {}) {
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QVariant& v = values[i];
    const bool nullText = !v.isNull() && v.typeId() == QMetaType::QString && v.toString().isNull();
    q.bindValue(int(i), nullText ? QVariant(QStringLiteral("")) : v);
  }
  // On success the result is left active, so the caller steps through it with next().
  return q.exec() ? QString() : q.lastError().text();
}

// Prepares a new statement on every call, for single statements; ReadingWriter keeps prepared ones
// for a batch.
QString Run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) return q.lastError().text();
  return Run(q, values);
}

// The first card kept for the local day: a journal of an older version may hold more than one.
const QString kCardOfDaySql = QStringLiteral(
    "SELECT id FROM readings WHERE source = ? AND made_at >= ? AND made_at < ? ORDER BY made_at, id LIMIT 1");
// In the order of kCardOfDaySql's placeholders: source, start of the day, start of the next day.
QVariantList CardOfDayValues(QDate day) {
  return {int(JournalSource::CardOfDay), DayStart(day), DayStart(day.addDays(1))};
}

// id stays 0 when the day has no card or the query fails; the returned error tells the two apart.
QString CardOfDayId(QSqlDatabase& db, QDate day, qint64& id) {
  id = 0;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.prepare(kCardOfDaySql)) return q.lastError().text();
  const QString error = Run(q, CardOfDayValues(day));
  if (error.isEmpty() && q.next()) id = q.value(0).toLongLong();
  return error;
}

QString DayHasItsCard(QDate day) {
  return Tr(QT_TRANSLATE_NOOP("JournalStore", "%1 の今日の一枚はもう記録されています。"))
      .arg(day.toString(QStringLiteral("yyyy/MM/dd")));
}

// The texts the search index holds for one reading, in the order of its columns.
using SearchRow = std::array<QString, 6>;

// Builds the six texts from the rows stored, not from a reading passed in, so the index holds what
// the tables hold: tags and card names joined by spaces, a missing result text as empty, each cut
// by SearchIndexText. It gives nullopt both for a reading that does not exist, with error empty,
// and for a failed query, with error set; callers tell the two apart by error.
std::optional<SearchRow> CurrentSearchRow(QSqlDatabase& db, qint64 id, QString& error) {
  QSqlQuery q(db);
  q.prepare(
      QStringLiteral("SELECT r.question, r.notes, (SELECT group_concat(tag, ' ') FROM tags WHERE reading_id = r.id),"
                     " (SELECT group_concat(card_name, ' ') FROM positions WHERE reading_id = r.id), r.spread_name,"
                     " (SELECT text FROM result_texts WHERE reading_id = r.id) FROM readings r WHERE r.id = ?"));
  error = Run(q, {id});
  if (!error.isEmpty() || !q.next()) return std::nullopt;
  SearchRow row;
  for (int i = 0; i < 6; ++i) row[size_t(i)] = SearchIndexText(q.value(i).toString());
  return row;
}

// The index is contentless (content=''), so it cannot find a row's old words itself: removing a
// row takes the 'delete' command with exactly the texts it was indexed with, which is why change
// reads the row before editing.
QString WriteSearchRow(QSqlDatabase& db, qint64 id, const SearchRow& row, bool remove) {
  QVariantList values;
  if (remove) values << QStringLiteral("delete");
  values << id;
  for (const QString& text : row) values << text;
  return Run(db,
             remove ? QStringLiteral("INSERT INTO search(search, rowid, question, notes, tags, cards, spread, result) "
                                     "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("INSERT INTO search(rowid, question, notes, tags, cards, spread, result) "
                                     "VALUES(?, ?, ?, ?, ?, ?, ?)"),
             values);
}

// The prepared statements of adding readings, made once for a batch.
class ReadingWriter {
 public:
  // The && chain stops at the first statement that fails to prepare, leaving prepared_ false and
  // every add refused. The writer holds the connection by reference and is made inside a
  // transaction, so it must not outlive either.
  explicit ReadingWriter(QSqlDatabase& db)
      : db_(db),
        reading_(db),
        position_(db),
        meaning_(db),
        meaningId_(db),
        tag_(db),
        followUp_(db),
        picture_(db),
        text_(db) {
    prepared_ =
        reading_.prepare(QStringLiteral("INSERT INTO readings(made_at, spread_slot, spread_name, card_kind, image_set,"
                                        " source, question, notes, record_key, made_day)"
                                        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
        position_.prepare(QStringLiteral(
            "INSERT INTO positions(reading_id, role, ord, label, card_kind, card_no, card_name, reversed,"
            " excluded, meaning_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
        meaning_.prepare(QStringLiteral("INSERT INTO meanings(text) VALUES(?) ON CONFLICT(text) DO NOTHING")) &&
        meaningId_.prepare(QStringLiteral("SELECT id FROM meanings WHERE text = ?")) &&
        tag_.prepare(QStringLiteral("INSERT INTO tags(reading_id, ord, tag) VALUES(?, ?, ?)")) &&
        followUp_.prepare(QStringLiteral("INSERT INTO follow_ups(reading_id, at, text) VALUES(?, ?, ?)")) &&
        picture_.prepare(QStringLiteral("INSERT INTO pictures(reading_id, png) VALUES(?, ?)")) &&
        text_.prepare(QStringLiteral("INSERT INTO result_texts(reading_id, text) VALUES(?, ?)"));
  }

  // Writes one reading with its positions, tags, follow-ups, picture and result text, then indexes
  // it from the rows just written. It neither begins nor ends a transaction, so a failure part way
  // leaves the caller's transaction to roll back the partial reading. A card of the day for a
  // local day that already has one is refused with DayHasItsCard's text.
  QString add(const JournalReading& r, qint64& id) {
    if (!prepared_) return reading_.lastError().text();
    if (r.source == JournalSource::CardOfDay) {
      qint64 kept = 0;
      const QString error = CardOfDayId(db_, LocalDate(r.madeAt), kept);
      if (!error.isEmpty()) return error;
      if (kept != 0) return DayHasItsCard(LocalDate(r.madeAt));
    }
    // An empty record key binds as a null QVariant, which Run passes on as NULL; the unique index
    // skips NULLs, so any number of readings without a key can be kept, while a repeated key fails
    // here.
    QString error =
        Run(reading_,
            {Millis(r.madeAt), r.spreadSlot, r.spreadName, r.cardKind, r.imageSet, int(r.source), r.question, r.notes,
             r.recordKey.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : r.recordKey, LocalDay(r.madeAt)});
    if (!error.isEmpty()) return error;
    // The new rowid every following row points back to.
    id = reading_.lastInsertId().toLongLong();
    for (const JournalPosition& p : r.positions) {
      if (!(error = position(id, r.cardKind, kPlace, p)).isEmpty()) return error;
    }
    // The three optional cards are looped over with their roles; position() stores them with ord
    // 0, so the primary key (reading_id, role, ord) allows one of each per reading.
    const std::array<std::pair<const std::optional<JournalPosition>*, Role>, 3> specials{
        {{&r.meaningCard, kMeaningCard}, {&r.significator, kSignificator}, {&r.keyCard, kKeyCard}}};
    for (const auto& [card, role] : specials) {
      if (*card && !(error = position(id, r.cardKind, role, **card)).isEmpty()) return error;
    }
    // Cleaned before numbering, so ord runs 0, 1, 2 without gaps, and no repeat can break
    // UNIQUE(reading_id, tag).
    const QStringList tags = CleanTags(r.tags);
    for (qsizetype i = 0; i < tags.size(); ++i) {
      if (!(error = Run(tag_, {id, int(i), tags[i]})).isEmpty()) return error;
    }
    for (const JournalFollowUp& f : r.followUps) {
      if (!(error = Run(followUp_, {id, Millis(f.at), f.text})).isEmpty()) return error;
    }
    // An empty picture or result text writes no row; reading() then finds no picture and a NULL
    // result text, both read back as empty.
    if (!r.tablePng.isEmpty() && !(error = Run(picture_, {id, r.tablePng})).isEmpty()) return error;
    if (!r.resultText.isEmpty() && !(error = Run(text_, {id, r.resultText})).isEmpty()) return error;
    // Indexed last, since CurrentSearchRow reads back the tags, cards and result text just
    // written.
    const std::optional<SearchRow> row = CurrentSearchRow(db_, id, error);
    if (!row) return error;
    return WriteSearchRow(db_, id, *row, false);
  }

 private:
  // A meaning text is stored once: the insert is skipped when the text is already there, then its
  // id is looked up. An empty meaning, or a lookup that finds nothing, leaves meaningId a typed
  // null, which binds as NULL. finish() releases the lookup so it can run again for the next card.
  QString position(qint64 id, int kind, Role role, const JournalPosition& p) {
    QVariant meaningId(QMetaType(QMetaType::LongLong));
    if (!p.meaning.isEmpty()) {
      QString error = Run(meaning_, {p.meaning});
      if (error.isEmpty()) error = Run(meaningId_, {p.meaning});
      if (!error.isEmpty()) return error;
      if (meaningId_.next()) meaningId = meaningId_.value(0);
      meaningId_.finish();
    }
    // Every position takes the reading's card kind, and the special cards take ord 0 whatever
    // order they hold.
    return Run(position_, {id, int(role), role == kPlace ? p.order : 0, p.label, kind, p.cardNo, p.cardName,
                           p.reversed ? 1 : 0, p.excluded ? 1 : 0, meaningId});
  }

  QSqlDatabase& db_;
  QSqlQuery reading_, position_, meaning_, meaningId_, tag_, followUp_, picture_, text_;
  bool prepared_ = false;
};

}  // namespace

QString JournalPath(const AppDirectory& appDir) {
  return QDir(appDir.path(u"DATA")).filePath(QStringLiteral("journal.sqlite"));
}

// The last step's version, so JournalMigrations must not be empty and must list its steps in
// rising order.
int JournalStore::schemaVersion() { return JournalMigrations().back().version; }

// Qt keeps connections in one table by name, so a fresh UUID keeps stores from sharing or closing
// each other's connection.
JournalStore::JournalStore() : connection_(QStringLiteral("journal-") + QUuid::createUuid().toString()) {}

JournalStore::~JournalStore() { close(); }

// The inner block lets the handle go out of scope before removeDatabase, as Qt requires of a
// connection it removes.
void JournalStore::close() {
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

// database(name, false) does not open the connection, so asking never opens a closed journal.
bool JournalStore::isOpen() const {
  return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

// Gives an invalid handle after close(); callers such as readQuery check isOpen() first.
QSqlDatabase JournalStore::database() const { return QSqlDatabase::database(connection_, false); }

// The message is the action, the file's path with native separators and the reason, on lines
// joined by CRLF.
FileReport JournalStore::fail(const QString& what, const QString& reason) const {
  return {false, what + kNewLine + QDir::toNativeSeparators(path_) + kNewLine + reason};
}

// Closes any connection first, so the same store can open another file; path_ is set before the
// checks so every failure names the file.
FileReport JournalStore::open(const QString& path) {
  close();
  readOnly_ = false;
  path_ = QFileInfo(path).absoluteFilePath();
  const QString cannotOpen = QCoreApplication::translate("JournalStore", "ジャーナルを開けませんでした。");
  const QFileInfo file(path_);
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return fail(cannotOpen, QCoreApplication::translate("JournalStore", "フォルダがありません。"));
  if (file.exists() && !file.isFile())
    return fail(cannotOpen, QCoreApplication::translate("JournalStore", "ジャーナルのファイルではありません。"));
  // SQLite writes its log beside the file, so a folder it cannot write is no place for a new journal;
  // one that is there can still be read.
  if (!folder.isWritable() || (file.exists() && !file.isWritable())) {
    if (!file.exists())
      return fail(cannotOpen, QCoreApplication::translate("JournalStore", "ファイルまたはフォルダに書き込めません。"));
    // Whether the folder is writable decides whether the read-only connection may rely on the file
    // beside the journal.
    return openReadOnly(folder.isWritable());
  }
  QString failure;
  {
    // The handle lives only in this block, so close() below can remove the connection after a
    // failure.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Another connection holding a lock is waited for up to 3000 ms before the open fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open()) {
      failure = ReasonOf(db.lastError());
    } else {
      failure = prepare(db);
    }
  }
  if (failure.isEmpty()) return {true, {}};
  close();
  return fail(cannotOpen, failure);
}

// readOnly_ is set before prepare runs, so prepare skips the WAL switch and the migrations; a
// failure resets it.
FileReport JournalStore::openReadOnly(bool folderWritable) {
  const QString cannotWrite = QCoreApplication::translate("JournalStore", "ファイルまたはフォルダに書き込めません。");
  // A journal in WAL mode is read through a shared-memory file beside it. Where that file cannot be
  // made, the journal is read as a file nobody writes, which it is while its folder is read only.
  const bool immutable = !folderWritable && !QFileInfo::exists(path_ + QStringLiteral("-shm"));
  QUrl uri = QUrl::fromLocalFile(path_);
  // With immutable=1 SQLite takes no locks and does not look for changes made by others while the
  // file is open.
  uri.setQuery(immutable ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
  QString failure;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    // The query parameters take effect only because the name is a URI and QSQLITE_OPEN_URI is set.
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
    readOnly_ = true;
    failure = db.open() ? prepare(db) : ReasonOf(db.lastError());
  }
  if (failure.isEmpty()) {
    // Success still carries a message, so the caller can tell the user that changes will not be
    // kept; ok is then forced true.
    FileReport opened =
        fail(Tr(QT_TRANSLATE_NOOP(
                 "JournalStore", "ジャーナルを読み取り専用で開きました。見ることはできますが、変更は保存されません。")),
             cannotWrite);
    opened.ok = true;
    return opened;
  }
  close();
  readOnly_ = false;
  return fail(QCoreApplication::translate("JournalStore", "ジャーナルを開けませんでした。"), failure);
}

QString JournalStore::prepare(QSqlDatabase& db) {
  QSqlQuery q(db);
  // The first read tells a file that is no database.
  if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 3000")) || !q.exec(QStringLiteral("PRAGMA user_version")) ||
      !q.next())
    return ReasonOf(q.lastError());
  const int version = q.value(0).toInt();
  if (!readOnly_) {
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next()) return ReasonOf(q.lastError());
    if (q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
      return QCoreApplication::translate("JournalStore", "ファイルまたはフォルダに書き込めません。");
    }
  }
  // Pages are read through the mapped file and a larger cache, so lists and searches make few calls.
  if (!q.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) || !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) ||
      !q.exec(QStringLiteral("PRAGMA mmap_size = 268435456")) || !q.exec(QStringLiteral("PRAGMA cache_size = -16384")))
    return ReasonOf(q.lastError());
  // The whole check reads every page; on a journal of years of pictures that would hold up every
  // start, so there the readings, which every list reads, are checked and damage elsewhere is told by
  // the first query that meets it.
  const bool whole = QFileInfo(path_).size() <= kWholeCheckBytes;
  if (!q.exec(whole ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA quick_check(readings)")) ||
      !q.next()) {
    return ReasonOf(q.lastError());
  }
  // The check answers "ok" in its first row when it finds no problem, and otherwise names the
  // first problem.
  if (q.value(0).toString() != u"ok") return QCoreApplication::translate("JournalStore", "ファイルが壊れています。");
  q.finish();
  if (readOnly_) {
    // Read as it is: a journal that would have to be brought up to date first cannot be.
    if (version > schemaVersion()) {
      return QCoreApplication::translate("JournalStore",
                                         "新しい版の Quillory で作られたジャーナルです（版 %1、この版は %2 まで）。")
          .arg(version)
          .arg(schemaVersion());
    }
    if (version == 0) return QCoreApplication::translate("JournalStore", "ジャーナルのファイルではありません。");
    if (version < schemaVersion())
      return QCoreApplication::translate("JournalStore", "ファイルまたはフォルダに書き込めません。");
    return {};
  }
  // A file of a newer version is left untouched and refused with its version and this program's.
  const MigrationOutcome migrated = MigrateJournal(db, JournalMigrations());
  if (migrated.newer) {
    return QCoreApplication::translate("JournalStore",
                                       "新しい版の Quillory で作られたジャーナルです（版 %1、この版は %2 まで）。")
        .arg(migrated.from)
        .arg(schemaVersion());
  }
  if (!migrated.ok) return migrated.reason;
  // Runs after the migrations, since the search and journal_meta tables exist only from then on.
  return refreshSearchIndex(db);
}

// The index was cut by another version of the cutting: made again from the tables.
QString JournalStore::refreshSearchIndex(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT value FROM journal_meta WHERE key = 'search_cut'"))) return q.lastError().text();
  if (q.next() && q.value(0).toString() == SearchCutStamp()) return {};
  q.finish();
  QString error = ExecAll(
      db, {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("INSERT INTO search(search) VALUES('delete-all')")});
  std::vector<qint64> all;
  if (error.isEmpty() && q.exec(QStringLiteral("SELECT id FROM readings"))) {
    while (q.next()) all.push_back(q.value(0).toLongLong());
  }
  for (const qint64 id : all) {
    if (!error.isEmpty()) break;
    // A reading that vanished gives nullopt with an empty error and is skipped.
    const std::optional<SearchRow> row = CurrentSearchRow(db, id, error);
    if (row) error = WriteSearchRow(db, id, *row, false);
  }
  if (error.isEmpty()) {
    error = Run(db, QStringLiteral("INSERT OR REPLACE INTO journal_meta(key, value) VALUES('search_cut', ?)"),
                {SearchCutStamp()});
  }
  if (error.isEmpty()) error = ExecAll(db, {QStringLiteral("COMMIT")});
  if (!error.isEmpty()) ExecAll(db, {QStringLiteral("ROLLBACK")});
  return error;
}

// BEGIN IMMEDIATE takes the write lock at once, so a file another program is writing fails after
// the busy timeout, before any work runs. work returns an empty text on success; its error or a
// failed COMMIT rolls everything back.
FileReport JournalStore::inTransaction(const std::function<QString(QSqlDatabase&)>& work) {
  const QString cannotWrite = QCoreApplication::translate("JournalStore", "ジャーナルに書き込めませんでした。");
  if (!isOpen()) return fail(cannotWrite, QCoreApplication::translate("JournalStore", "ジャーナルが開いていません。"));
  if (readOnly_)
    return fail(cannotWrite,
                Tr(QT_TRANSLATE_NOOP("JournalStore", "読み取り専用で開いているため、変更は保存されません。")));
  QSqlDatabase db = database();
  QSqlQuery begin(db);
  if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail(cannotWrite, ReasonOf(begin.lastError()));
  QString error = work(db);
  if (error.isEmpty()) {
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) error = ReasonOf(commit.lastError());
  }
  if (error.isEmpty()) return {true, {}};
  ExecAll(db, {QStringLiteral("ROLLBACK")});
  return fail(cannotWrite, error);
}

FileReport JournalStore::add(const JournalReading& reading, qint64* id) {
  std::vector<qint64> ids;
  const FileReport report = addAll({reading}, &ids);
  // ids holds exactly one id on success; on failure *id is left as it was.
  if (report && id) *id = ids.front();
  return report;
}

// All readings go in one transaction: one failure keeps none of them. ids receives the new ids in
// input order, and only on success.
FileReport JournalStore::addAll(const std::vector<JournalReading>& readings, std::vector<qint64>* ids) {
  std::vector<qint64> added;
  const FileReport report = inTransaction([&](QSqlDatabase& db) {
    ReadingWriter writer(db);
    for (const JournalReading& r : readings) {
      qint64 id = 0;
      const QString error = writer.add(r, id);
      if (!error.isEmpty()) return error;
      added.push_back(id);
    }
    return QString();
  });
  if (report && ids) *ids = std::move(added);
  return report;
}

// The check and the insert share one write transaction, so no other connection can add a card for
// that day in between. When the day already has one, nothing is written, the report is ok, added
// is false and id is the existing card's.
FileReport JournalStore::addCardOfDay(const JournalReading& reading, qint64& id, bool& added) {
  id = 0;
  added = false;
  qint64 kept = 0;
  qint64 made = 0;
  const FileReport report = inTransaction([&](QSqlDatabase& db) {
    QString error = CardOfDayId(db, LocalDate(reading.madeAt), kept);
    // An existing card returns an empty error, so the transaction commits having written nothing.
    if (!error.isEmpty() || kept != 0) return error;
    ReadingWriter writer(db);
    return writer.add(reading, made);
  });
  if (report) {
    added = kept == 0;
    id = added ? made : kept;
  }
  return report;
}

FileReport JournalStore::cardOfDay(QDate day, qint64& id) {
  QSqlQuery q(database());
  const FileReport report = readQuery(q, kCardOfDaySql, CardOfDayValues(day));
  // id is 0 when the day has no card or the read fails.
  id = report && q.next() ? q.value(0).toLongLong() : 0;
  return report;
}

// Leaves q before its first row. Forward only, so the driver need not keep rows already passed.
FileReport JournalStore::readQuery(QSqlQuery& q, const QString& sql, const QVariantList& values) {
  const QString cannotRead = QCoreApplication::translate("JournalStore", "ジャーナルを読めませんでした。");
  if (!isOpen()) return fail(cannotRead, QCoreApplication::translate("JournalStore", "ジャーナルが開いていません。"));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) return fail(cannotRead, ReasonOf(q.lastError()));
  const QString error = Run(q, values);
  if (!error.isEmpty()) return fail(cannotRead, ReasonOf(q.lastError()));
  return {true, {}};
}

FileReport JournalStore::hasRecordKey(const QString& key, bool& found) {
  QSqlQuery q(database());
  // The unique index on record_key allows at most one row, so one next() answers the question.
  const FileReport report = readQuery(q, QStringLiteral("SELECT 1 FROM readings WHERE record_key = ?"), {key});
  found = report && q.next();
  return report;
}

FileReport JournalStore::findRecordKey(const QString& key, qint64& id) {
  QSqlQuery q(database());
  const FileReport report = readQuery(q, QStringLiteral("SELECT id FROM readings WHERE record_key = ?"), {key});
  id = report && q.next() ? q.value(0).toLongLong() : 0;
  return report;
}

// Gathers the reading from five queries on the same QSqlQuery, each readQuery preparing it again.
// out is replaced only when every part was read; any failure leaves it as it was.
FileReport JournalStore::reading(qint64 id, JournalReading& out) {
  QSqlQuery q(database());
  FileReport report = readQuery(
      q,
      QStringLiteral(
          "SELECT made_at, spread_slot, spread_name, card_kind, image_set, source, question, notes,"
          " record_key, (SELECT text FROM result_texts WHERE reading_id = r.id) FROM readings r WHERE id = ?"),
      {id});
  if (!report) return report;
  if (!q.next())
    return fail(QCoreApplication::translate("JournalStore", "ジャーナルを読めませんでした。"),
                QCoreApplication::translate("JournalStore", "記録 %1 はありません。").arg(id));
  JournalReading r;
  r.id = id;
  r.madeAt = FromMillis(q.value(0).toLongLong());
  r.spreadSlot = q.value(1).toInt();
  r.spreadName = q.value(2).toString();
  r.cardKind = q.value(3).toInt();
  r.imageSet = q.value(4).toInt();
  // Cast without a check: a stored number outside the enum passes through, and JournalSourceName
  // then shows it as a number.
  r.source = static_cast<JournalSource>(q.value(5).toInt());
  r.question = q.value(6).toString();
  r.notes = q.value(7).toString();
  // A NULL key, for a reading without a record, reads as an empty string.
  r.recordKey = q.value(8).toString();
  r.resultText = q.value(9).toString();
  if (!(report =
            readQuery(q,
                      QStringLiteral("SELECT role, ord, label, card_no, card_name, reversed, excluded, m.text FROM "
                                     "positions p LEFT JOIN meanings m ON m.id = p.meaning_id WHERE reading_id = ? "
                                     "ORDER BY role, ord"),
                      {id})))
    return report;
  while (q.next()) {
    JournalPosition p;
    p.order = q.value(1).toInt();
    p.label = q.value(2).toString();
    p.cardNo = q.value(3).toInt();
    p.cardName = q.value(4).toString();
    p.reversed = q.value(5).toInt() != 0;
    p.excluded = q.value(6).toInt() != 0;
    p.meaning = q.value(7).toString();
    // Rows arrive ordered by role and ord, so places are pushed in spread order; an unknown role
    // is dropped.
    switch (q.value(0).toInt()) {
      case kPlace: r.positions.push_back(p); break;
      case kMeaningCard: r.meaningCard = p; break;
      case kSignificator: r.significator = p; break;
      case kKeyCard: r.keyCard = p; break;
      default: break;
    }
  }
  if (!(report = readQuery(q, QStringLiteral("SELECT tag FROM tags WHERE reading_id = ? ORDER BY ord"), {id})))
    return report;
  while (q.next()) r.tags << q.value(0).toString();
  if (!(report = readQuery(
            q, QStringLiteral("SELECT id, at, text FROM follow_ups WHERE reading_id = ? ORDER BY at, id"), {id})))
    return report;
  while (q.next())
    r.followUps.push_back({q.value(0).toLongLong(), FromMillis(q.value(1).toLongLong()), q.value(2).toString()});
  if (!(report = picture(id, r.tablePng))) return report;
  out = std::move(r);
  return report;
}

FileReport JournalStore::picture(qint64 id, QByteArray& png) {
  QSqlQuery q(database());
  const FileReport report = readQuery(q, QStringLiteral("SELECT png FROM pictures WHERE reading_id = ?"), {id});
  png = report && q.next() ? q.value(0).toByteArray() : QByteArray();
  return report;
}

// Reads only these two columns, without the positions, the long texts or the picture.
FileReport JournalStore::questionAndNotes(qint64 id, QString& question, QString& notes) {
  QSqlQuery q(database());
  FileReport report = readQuery(q, QStringLiteral("SELECT question, notes FROM readings WHERE id = ?"), {id});
  if (!report) return report;
  if (!q.next())
    return fail(QCoreApplication::translate("JournalStore", "ジャーナルを読めませんでした。"),
                QCoreApplication::translate("JournalStore", "記録 %1 はありません。").arg(id));
  question = q.value(0).toString();
  notes = q.value(1).toString();
  return report;
}

// The inner select picks one page of ids first, ordered by time with id as the tie-break so paging
// stays stable among equal times; tags and place card names are then gathered for those rows
// alone. Values bind in placeholder order: the filter's, then limit and offset, since %1 is the
// SQL expression char(31) and holds no placeholder.
FileReport JournalStore::list(const JournalFilter& filter, int limit, int offset, std::vector<JournalSummary>& out) {
  const FilterSql where = FilterCondition(filter);
  QSqlQuery q(database());
  const FileReport report = readQuery(
      q,
      // The page is chosen first, so the cards and tags are gathered for its readings alone.
      QStringLiteral("SELECT r.id, r.made_at, r.spread_name, r.card_kind, r.source, r.question,"
                     " (SELECT group_concat(tag, %1) FROM (SELECT tag FROM tags WHERE reading_id = r.id ORDER BY ord)),"
                     " (SELECT group_concat(card_name, %1) FROM (SELECT card_name FROM positions"
                     "   WHERE reading_id = r.id AND role = 0 ORDER BY ord)),"
                     " EXISTS (SELECT 1 FROM pictures WHERE reading_id = r.id)"
                     " FROM (SELECT r.id FROM readings r WHERE %2 ORDER BY r.made_at DESC, r.id DESC LIMIT ? OFFSET ?)"
                     " AS page JOIN readings r ON r.id = page.id ORDER BY r.made_at DESC, r.id DESC")
          .arg(kJoin, where.where),
      where.values + QVariantList{limit, offset});
  // Cleared before the check, so a failed read leaves an empty list.
  out.clear();
  if (!report) return report;
  while (q.next()) {
    JournalSummary s;
    s.id = q.value(0).toLongLong();
    s.madeAt = FromMillis(q.value(1).toLongLong());
    s.spreadName = q.value(2).toString();
    s.cardKind = q.value(3).toInt();
    s.source = static_cast<JournalSource>(q.value(4).toInt());
    s.question = q.value(5).toString();
    s.tags = SplitJoined(q.value(6));
    s.cardNames = SplitJoined(q.value(7));
    s.hasPicture = q.value(8).toInt() != 0;
    out.push_back(std::move(s));
  }
  return report;
}

FileReport JournalStore::count(const JournalFilter& filter, qint64& out) {
  const FilterSql where = FilterCondition(filter);
  QSqlQuery q(database());
  const FileReport report =
      readQuery(q, QStringLiteral("SELECT count(*) FROM readings r WHERE ") + where.where, where.values);
  out = report && q.next() ? q.value(0).toLongLong() : 0;
  return report;
}

FileReport JournalStore::ids(const JournalFilter& filter, std::vector<qint64>& out) {
  const FilterSql where = FilterCondition(filter);
  QSqlQuery q(database());
  const FileReport report = readQuery(
      q, QStringLiteral("SELECT r.id FROM readings r WHERE %1 ORDER BY r.made_at DESC, r.id DESC").arg(where.where),
      where.values);
  out.clear();
  while (report && q.next()) out.push_back(q.value(0).toLongLong());
  return report;
}

// Runs edit in a transaction between two reads of the reading's search texts; only when they
// differ is the old row removed with its exact old texts and the new one written. A reading that
// does not exist ends with a "no record" message before edit runs, and any error rolls back the
// edit too.
FileReport JournalStore::change(qint64 id, const std::function<QString(QSqlDatabase&)>& edit) {
  return inTransaction([&](QSqlDatabase& db) {
    QString error;
    const std::optional<SearchRow> before = CurrentSearchRow(db, id, error);
    if (!before)
      return error.isEmpty() ? QCoreApplication::translate("JournalStore", "記録 %1 はありません。").arg(id) : error;
    if (!(error = edit(db)).isEmpty()) return error;
    const std::optional<SearchRow> after = CurrentSearchRow(db, id, error);
    if (!after) return error;
    if (*after == *before) return QString();
    if (!(error = WriteSearchRow(db, id, *before, true)).isEmpty()) return error;
    return WriteSearchRow(db, id, *after, false);
  });
}

FileReport JournalStore::setQuestion(qint64 id, const QString& question) {
  return change(id, [&](QSqlDatabase& db) {
    return Run(db, QStringLiteral("UPDATE readings SET question = ? WHERE id = ?"), {question, id});
  });
}

FileReport JournalStore::setNotes(qint64 id, const QString& notes) {
  return change(id, [&](QSqlDatabase& db) {
    return Run(db, QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"), {notes, id});
  });
}

FileReport JournalStore::setPicture(qint64 id, const QByteArray& png) {
  return change(id, [&](QSqlDatabase& db) {
    // The picture is not indexed, so change finds equal texts and leaves the index alone; an empty
    // png only deletes the picture.
    QString error = Run(db, QStringLiteral("DELETE FROM pictures WHERE reading_id = ?"), {id});
    if (error.isEmpty() && !png.isEmpty()) {
      error = Run(db, QStringLiteral("INSERT INTO pictures(reading_id, png) VALUES(?, ?)"), {id, png});
    }
    return error;
  });
}

// Replaces all tags, cleaned and numbered as when a reading is added.
FileReport JournalStore::setTags(qint64 id, const QStringList& tags) {
  return change(id, [&](QSqlDatabase& db) {
    QString error = Run(db, QStringLiteral("DELETE FROM tags WHERE reading_id = ?"), {id});
    const QStringList clean = CleanTags(tags);
    for (qsizetype i = 0; error.isEmpty() && i < clean.size(); ++i) {
      error = Run(db, QStringLiteral("INSERT INTO tags(reading_id, ord, tag) VALUES(?, ?, ?)"), {id, int(i), clean[i]});
    }
    return error;
  });
}

FileReport JournalStore::addFollowUp(qint64 id, const QString& text, const QDateTime& at, qint64* followUpId) {
  qint64 added = 0;
  // Follow-ups are not indexed; going through change still refuses a reading that does not exist.
  const FileReport report = change(id, [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO follow_ups(reading_id, at, text) VALUES(?, ?, ?)"));
    const QString error = Run(q, {id, Millis(at), text});
    added = q.lastInsertId().toLongLong();
    return error;
  });
  if (report && followUpId) *followUpId = added;
  return report;
}

FileReport JournalStore::remove(const std::vector<qint64>& ids) {
  return inTransaction([&](QSqlDatabase& db) {
    for (const qint64 id : ids) {
      QString error;
      const std::optional<SearchRow> row = CurrentSearchRow(db, id, error);
      if (!error.isEmpty()) return error;
      if (!row) continue;  // gone already
      if (!(error = WriteSearchRow(db, id, *row, true)).isEmpty()) return error;
      if (!(error = Run(db, QStringLiteral("DELETE FROM readings WHERE id = ?"), {id})).isEmpty()) return error;
    }
    return QString();
  });
}

}  // namespace quillory
