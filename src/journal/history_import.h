#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "datafiles/card_meaning_files.h"
#include "datafiles/result_record.h"
#include "journal/journal_reading.h"

namespace quillory {

class AppDirectory;
class JournalStore;

// The key of a reading made from a history record: the hex SHA-1 of the record's UTF-8 text exactly
// as the history holds it. The live journal uses the same key, so the import does not take it again.
QString JournalRecordKey(const QString& record);

// "dd,mmm,yyyy / dddd hh:mm AM/PM" (ResultDateText) back into a time. Month names of the user's
// language, of English or as numbers are read; the weekday is not needed. nullopt when no date.
std::optional<QDateTime> ParseResultDateText(const QString& text);

// A record as a journal reading with the card names and meanings of texts; madeAt from the record's
// date, or fallback when it has none that reads.
JournalReading JournalReadingFromRecord(const QString& record, const CardMeanings& texts, const QDateTime& fallback,
                                        JournalSource source = JournalSource::History);

// The card texts of a data folder as the program reads them; cards whose files do not read have
// empty texts. Problems reading them go to problems.
CardMeanings ReadCardTexts(const AppDirectory& appDir, QStringList* problems = nullptr);

struct HistoryImportReport {
  int imported = 0;
  int alreadyThere = 0;
  int unreadable = 0;  // log files that are there but hold no record that reads
  QStringList problems;
  bool ok = true;  // false when the journal could not take them; nothing was imported then
  QString message;
};

// The eleven log files of logsFrom (the program's data folder or a Windows one) into the journal
// once, in one transaction: a record kept already, or twice among the logs, is taken once.
HistoryImportReport ImportHistory(JournalStore& store, const AppDirectory& logsFrom, const CardMeanings& texts);

}  // namespace quillory
