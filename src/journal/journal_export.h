#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "journal/journal_filter.h"
#include "journal/journal_reading.h"
#include "platform/file_report.h"

namespace quillory {

class JournalStore;

// The page and print exports come with the journal window; they take the readings the same way.
enum class JournalExportFormat { Csv, Json };

// One line per reading, RFC 4180 quoting, UTF-8 with a byte order mark so spreadsheet programs read
// Japanese. Cards and tags are joined in one field each.
QByteArray JournalCsv(const std::vector<JournalReading>& readings);
// An array of readings with every field; the picture is left out.
QByteArray JournalJson(const std::vector<JournalReading>& readings);
QByteArray JournalExportBytes(const std::vector<JournalReading>& readings, JournalExportFormat format);

// The readings of ids, or of a filter newest first, loaded whole.
FileReport CollectJournalReadings(JournalStore& store, const std::vector<qint64>& ids,
                                  std::vector<JournalReading>& out);
FileReport CollectJournalReadings(JournalStore& store, const JournalFilter& filter, std::vector<JournalReading>& out);

// Writes the export to path whole or not at all; a device or a pipe is refused.
FileReport WriteJournalExport(const std::vector<JournalReading>& readings, JournalExportFormat format,
                              const QString& path);

}  // namespace quillory
