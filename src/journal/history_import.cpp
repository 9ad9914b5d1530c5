/*
 * Turns the history log files into journal readings. ImportHistory walks each log slot, reads it
 * through ReadLog, skips empty slots, and counts those that do not parse as unreadable. It keys
 * each record with JournalRecordKey and skips keys the store already holds or that this pass has
 * already seen. The rest become readings through JournalReadingFromRecord and go to the store in
 * one addAll call. JournalReadingFromRecord parses the record, dates it through
 * ParseResultDateText, and gives each card its name and meaning from texts through PositionOf;
 * ReadCardTexts loads those texts from a data folder.
 */
#include "journal/history_import.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include "datafiles/card_kind.h"
#include "datafiles/log_files.h"
#include "journal/journal_store.h"
#include "platform/app_directory.h"

namespace quillory {
namespace {

// Card numbers index the arrays directly, so the valid range starts at 1. A number outside the
// kind's range, or a kind that is neither rune nor tarot, gets the shared empty meaning, which
// leaves the name and meaning empty.
const CardMeaning& TextsOf(const CardMeanings& texts, int kind, int card) {
  static const CardMeaning kNone;
  if (IsRune(kind)) return card >= 1 && card <= kRuneCards ? texts.Rune[size_t(card)] : kNone;
  if (IsTarot(kind)) return card >= 1 && card <= kTarotCards ? texts.Tarot[size_t(card)] : kNone;
  return kNone;
}

// EffectiveReading picks which text becomes the meaning; Reversed also sets the reversed flag, and
// None leaves the meaning empty.
JournalPosition PositionOf(const ReadingResult& result, const CardMeanings& texts, const ResultCard& card) {
  const CardMeaning& t = TextsOf(texts, result.CardKind, card.CardNo);
  JournalPosition p;
  p.cardNo = card.CardNo;
  p.cardName = t.Name;
  switch (EffectiveReading(result, card)) {
    case CardReading::Upright: p.meaning = t.Upright; break;
    case CardReading::Reversed:
      p.meaning = t.Reversed;
      p.reversed = true;
      break;
    case CardReading::Common: p.meaning = t.Common; break;
    case CardReading::None: break;
  }
  return p;
}

// 1-12 from a month's number ("12", "12月") or its name in the user's language or in English.
int MonthOf(const QString& text) {
  // Leading digits win before any name is tried, so "12月" gives 12; the number is not
  // range-checked here, and a 13 makes the later QDate invalid.
  static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{1,2})"));
  const QRegularExpressionMatch m = digits.match(text);
  if (m.hasMatch()) return m.captured(1).toInt();
  const QString wanted = text.trimmed();
  // The system locale is tried first, then the C locale for English names. Each name is compared
  // whole, ignoring case, then again with dots removed from both sides, so "Sep." matches "Sep".
  for (const QLocale& locale : {QLocale::system(), QLocale::c()}) {
    for (int month = 1; month <= 12; ++month) {
      for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString name = locale.monthName(month, format);
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return month;
        if (QString(name)
                .remove(QLatin1Char('.'))
                .compare(QString(wanted).remove(QLatin1Char('.')), Qt::CaseInsensitive) == 0)
          return month;
      }
    }
  }
  // 0 is no month, so the caller's QDate comes out invalid and the date is refused.
  return 0;
}

}  // namespace

// Any change to the text, even trailing whitespace, gives a different key.
QString JournalRecordKey(const QString& record) {
  return QString::fromLatin1(QCryptographicHash::hash(record.toUtf8(), QCryptographicHash::Sha1).toHex());
}

std::optional<QDateTime> ParseResultDateText(const QString& text) {
  // Full-width digits and commas read as their plain forms.
  const QString plain = text.normalized(QString::NormalizationForm_KC);
  // The date is day, month text and year split by commas, with spaces allowed around the commas;
  // the month part is lazy so it stops at the next comma.
  static const QRegularExpression date(QStringLiteral("(\\d{1,2})\\s*,\\s*([^,]+?)\\s*,\\s*(\\d{1,4})"));
  static const QRegularExpression clock(QStringLiteral("(\\d{1,2})\\s*:\\s*(\\d{2})\\s*([AaPp][Mm])?"));
  const QRegularExpressionMatch d = date.match(plain);
  if (!d.hasMatch()) return std::nullopt;
  const QDate day(d.captured(3).toInt(), MonthOf(d.captured(2)), d.captured(1).toInt());
  if (!day.isValid()) return std::nullopt;
  QTime time(0, 0);
  // The clock is searched only after the date's end, so the day number is never read as an hour;
  // when there is no time or it is invalid, the time stays at midnight.
  const QRegularExpressionMatch t = clock.match(plain, d.capturedEnd());
  if (t.hasMatch()) {
    int hour = t.captured(1).toInt();
    const QString half = t.captured(3).toUpper();
    // "12:30 AM" gives 00:30 and "1:05 PM" gives 13:05; a time with no AM or PM keeps its hour as
    // written.
    if (half == u"AM" && hour == 12) hour = 0;
    if (half == u"PM" && hour < 12) hour += 12;
    const QTime read(hour, t.captured(2).toInt());
    if (read.isValid()) time = read;
  }
  return QDateTime(day, time);
}

JournalReading JournalReadingFromRecord(const QString& record, const CardMeanings& texts, const QDateTime& fallback,
                                        JournalSource source) {
  const ReadingResult result = ParseResultRecord(record);
  JournalReading r;
  // A record whose date does not read takes fallback, which ImportHistory sets to the log file's
  // last modified time.
  r.madeAt = ParseResultDateText(result.DateText).value_or(fallback);
  r.spreadName = result.SpreadName;
  r.cardKind = result.CardKind;
  r.source = source;
  r.recordKey = JournalRecordKey(record);
  for (size_t i = 0; i < result.Positions.size(); ++i) {
    const ResultPosition& place = result.Positions[i];
    JournalPosition p = PositionOf(result, texts, place.Card);
    // Positions are numbered from 1 in record order.
    p.order = int(i) + 1;
    p.label = place.Label;
    p.excluded = place.Excluded != 0;
    r.positions.push_back(p);
  }
  // The special cards are filled only when their used flag is exactly 1; otherwise they stay
  // empty.
  if (result.MeaningCardUsed == 1) r.meaningCard = PositionOf(result, texts, result.MeaningCard);
  if (result.SignificatorUsed == 1) r.significator = PositionOf(result, texts, result.Significator);
  if (result.KeyCardUsed == 1) r.keyCard = PositionOf(result, texts, result.KeyCard);
  return r;
}

// The version each read reports goes into a local and is dropped. Each of the four text kinds is
// read for tarot and for rune, and only failing reports with a message are recorded, and only when
// problems is given.
CardMeanings ReadCardTexts(const AppDirectory& appDir, QStringList* problems) {
  CardMeanings texts;
  QString loadedVersion;
  const DataFileContext files{appDir, loadedVersion};
  for (const CardTextKind kind :
       {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
    for (const CardFileReport& report :
         {ReadTarotMeanings(files, kind, texts.Tarot), ReadRuneMeanings(files, kind, texts.Rune)}) {
      if (problems && report.status != CardFileResult::Done && !report.message.isEmpty()) *problems << report.message;
    }
  }
  return texts;
}

HistoryImportReport ImportHistory(JournalStore& store, const AppDirectory& logsFrom, const CardMeanings& texts) {
  HistoryImportReport report;
  QString loadedVersion;
  const DataFileContext files{logsFrom, loadedVersion};
  std::vector<JournalReading> readings;
  QSet<QString> keys;
  // A missing log file is skipped without a word.
  for (int n = 0; n < kLogFileCount; ++n) {
    const QString path = logsFrom.path(LogFilePath(n));
    const QFileInfo info(path);
    if (!info.exists()) continue;
    QString record;
    const FileReport read = ReadLog(files, n, record);
    // An empty slot of the history is no damage; anything else that does not read is told.
    if (read && record.trimmed().isEmpty()) continue;
    // A failed read, or a record with fewer than two fields, counts as unreadable, except a failed
    // read of a zero-byte file, which is passed over quietly.
    if (!read || ParseFields(record).size() < 2) {
      if (read || info.size() > 0) {
        ++report.unreadable;
        report.problems << QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                               (read.message.isEmpty()
                                    ? QCoreApplication::translate("HistoryImport", "no reading record")
                                    : read.message);
      }
      continue;
    }
    const QString key = JournalRecordKey(record);
    bool kept = false;
    const FileReport looked = store.hasRecordKey(key, kept);
    // A failed lookup ends the whole import before anything is added.
    if (!looked) {
      report.ok = false;
      report.message = looked.message;
      return report;
    }
    // The local key set catches the same record held in two log files, so it is imported once and
    // counted as already there.
    if (kept || keys.contains(key)) {
      ++report.alreadyThere;
      continue;
    }
    keys.insert(key);
    readings.push_back(JournalReadingFromRecord(record, texts, info.lastModified()));
  }
  // Every new reading goes in one call; when it fails, imported stays 0.
  const FileReport added = store.addAll(readings);
  if (!added) {
    report.ok = false;
    report.message = added.message;
    return report;
  }
  report.imported = int(readings.size());
  return report;
}

}  // namespace quillory
