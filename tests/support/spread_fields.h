#pragma once

#include <QStringList>

#include "datafiles/spread_file.h"
#include "support/temp_app_dir.h"

namespace quillory::testing {

// The 887 fields of a spread file holding the spread (the program never writes spread files; the
// tests make their own).
QStringList SpreadFields(const SpreadDef& spread);
void WriteSpreadFile(const TempAppDir& dir, int n, const SpreadDef& spread);

}  // namespace quillory::testing
