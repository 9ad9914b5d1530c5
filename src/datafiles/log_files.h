#pragma once

#include <QString>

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

}  // namespace quillory
