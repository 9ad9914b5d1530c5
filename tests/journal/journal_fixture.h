/*
 * Shared builders for journal tests. TempJournal opens a journal file in a fresh temporary folder,
 * ReadOnlyPath makes a path unwritable for its lifetime, and Place, Reading and At build readings
 * with short calls. RecordCard, RecordPlace and RecordParts describe a history record, and
 * HistoryRecord turns them into record text.
 */
#pragma once

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

#include "datafiles/field_file.h"
#include "journal/journal_reading.h"
#include "journal/journal_store.h"

namespace quillory::testing {

// A journal file in a fresh folder, open.
class TempJournal {
 public:
  // The open result is stored and not asserted, since a constructor cannot use ASSERT; tests check
  // opened() or the store's own results.
  TempJournal() { opened_ = store_.open(path()); }
  JournalStore& store() { return store_; }
  const FileReport& opened() const { return opened_; }
  QString folder() const { return dir_.path(); }
  QString path() const { return dir_.filePath(QStringLiteral("journal.sqlite")); }

 private:
  // Declared before store_, so members are destroyed in reverse order: the store is gone before
  // the folder is removed.
  QTemporaryDir dir_;
  JournalStore store_;
  FileReport opened_;
};

// A file or folder that cannot be written while this lives. Permission bits do not stop root; the
// immutable flag does. made() is false where neither can be had.
class ReadOnlyPath {
 public:
  // path_ is declared before permissions_, so it is set first; the first permissions are read
  // before any change so set(false) can restore them.
  explicit ReadOnlyPath(QString path) : path_(std::move(path)), permissions_(QFile::permissions(path_)) {
    made_ = set(true);
  }
  ~ReadOnlyPath() {
    if (made_) set(false);
  }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
  bool made() const { return made_; }

 private:
  bool set(bool readOnly) {
    // Without root, the write bits are cleared and later restored. As root, chattr must exit with
    // 0, and any failure leaves made() false.
    if (::geteuid() != 0) {
      const QFile::Permissions writes = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
      return QFile::setPermissions(path_, readOnly ? permissions_ & ~writes : permissions_);
    }
    return QProcess::execute(QStringLiteral("chattr"),
                             {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path_}) == 0;
  }

  QString path_;
  QFile::Permissions permissions_;
  bool made_ = false;
};

inline JournalPosition Place(int order, const QString& label, int cardNo, const QString& name, bool reversed = false,
                             bool excluded = false) {
  JournalPosition p;
  p.order = order;
  p.label = label;
  p.cardNo = cardNo;
  p.cardName = name;
  p.reversed = reversed;
  p.excluded = excluded;
  // Example: name 塔, reversed, gives 塔 followed by the reversed-meaning suffix.
  p.meaning = name + (reversed ? QStringLiteral("の逆位置の意味") : QStringLiteral("の正位置の意味"));
  return p;
}

inline JournalReading Reading(const QDateTime& at, const QString& spread, int kind,
                              std::vector<JournalPosition> positions) {
  JournalReading r;
  r.madeAt = at;
  r.spreadName = spread;
  r.cardKind = kind;
  r.positions = std::move(positions);
  return r;
}

// Hour and minute default to 12:00, with no seconds.
inline QDateTime At(int year, int month, int day, int hour = 12, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// One card of a history record as the program writes it.
struct RecordCard {
  int card = 0;
  int mode = 0;  // 0 as it lies, 1 upright, 2 reversed
  // In HistoryRecord's tallies, 0 counts as upright and any other value as reversed.
  int orientation = 0;
  int placement = 0;
};
struct RecordPlace {
  QString label;
  int excluded = 0;
  RecordCard card;
};
struct RecordParts {
  QString date;
  QString spread;
  int kind = 0;
  std::vector<RecordPlace> places;
  std::optional<RecordCard> meaningCard, significator, keyCard;
  int common = 0;
};

// The record text of a reading, field by field as the program's history holds it.
inline QString HistoryRecord(const RecordParts& parts) {
  const auto number = [](int n) { return QString::number(n); };
  const auto card = [&](QStringList& fields, const RecordCard& c) {
    fields << number(c.card) << number(c.mode) << number(c.orientation) << number(c.placement);
  };
  const int specials = (parts.meaningCard ? 1 : 0) + (parts.significator ? 1 : 0);
  QStringList head{parts.date, parts.spread, number(int(parts.places.size()) + specials),
                   number(int(parts.places.size())), number(parts.meaningCard ? 1 : 0)};
  int upright = 0;
  int reversed = 0;
  for (const RecordPlace& p : parts.places) {
    head << p.label << number(p.excluded);
    card(head, p.card);
    if (p.excluded == 0) (p.card.orientation == 0 ? upright : reversed) += 1;
  }
  QStringList tail;
  card(tail, parts.meaningCard.value_or(RecordCard{}));
  tail << number(parts.common) << number(parts.kind) << number(upright) << number(reversed);
  card(tail, parts.significator.value_or(RecordCard{}));
  tail << number(parts.significator ? 1 : 0);
  card(tail, parts.keyCard.value_or(RecordCard{}));
  tail << number(parts.keyCard ? 1 : 0);
  // The head and the tail are packed on their own and joined by CRLF.
  return PackFields(head) + QStringLiteral("\r\n") + PackFields(tail);
}

}  // namespace quillory::testing
