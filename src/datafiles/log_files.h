#pragma once

#include <QString>

#include <array>

#include "datafiles/field_file.h"
#include "platform/file_report.h"

namespace quillory {

inline constexpr int kLogFileCount = 11;

// "DATA/LOG" + n + ".DAT"
QString LogFilePath(int n);

// Field 1 of log file n into entry; not ok (entry untouched) when the file is absent, empty or
// refused, a refused version with its message.
FileReport ReadLog(const DataFileContext& files, int n, QString& entry);

// Writes one history entry as log file n.
FileReport WriteLog(const DataFileContext& files, int n, const QString& entry);

using HistoryEntries = std::array<QString, kLogFileCount>;

// Writes the history, entries[n] as log file n, so that the eleven files change together: each new
// file is written whole beside its log file first, then a switch record says they are all there,
// then each replaces its log file and the record goes. When a new file cannot be written, the new
// files go again and the old eleven stay. Not ok, with the first failure's message, on a failure.
FileReport WriteHistory(const DataFileContext& files, const HistoryEntries& entries);

// Run at start before the logs are read: a switch that was recorded is completed, new files that
// were not switched to are dropped, and temporary files an interrupted write left are removed. So a
// kill at any moment of WriteHistory leaves the old eleven log files or the new eleven.
void FinishHistorySwitch(const DataFileContext& files);

// "DATA/LOG" + n + ".DAT.NEW" and the switch record "DATA/LOG.SWITCH".
QString NewLogFilePath(int n);
QString HistorySwitchPath();

}  // namespace quillory
