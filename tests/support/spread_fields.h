#pragma once

#include "datafiles/spread_file.h"
#include "support/temp_app_dir.h"

namespace quillory::testing {

// Spread file n holding the spread, as a file written by hand would bracket its fields.
void WriteSpreadFile(const TempAppDir& dir, int n, const SpreadDef& spread);

}  // namespace quillory::testing
