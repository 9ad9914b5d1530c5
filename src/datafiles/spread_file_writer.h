#pragma once

#include <QString>

#include "datafiles/field_file.h"
#include "platform/file_report.h"

namespace quillory {

enum class SpreadWriteResult {
  Written,
  Absent,   // no spread file to write into
  Refused,  // the file's version is not one the program reads
  Failed,   // the file could not be read or written (the report's message); the old file is intact
};
using SpreadWriteReport = StatusReport<SpreadWriteResult>;

// Stores the two description sections into spread file n. Every other field keeps the text it
// was read with; a file with fewer fields is completed to the full layout with the values the
// reader takes for the missing ones. The file is replaced atomically.
SpreadWriteReport WriteSpreadDescriptions(const DataFileContext& files, int n, const QString& description1,
                                          const QString& description2);

// The text of a spread file holding the fields, readable by ReadSpreadFile field for field.
QString SpreadFileText(const QStringList& fields);

}  // namespace quillory
