/*
 * Writes slot n's spread file into the temporary folder as bracketed fields.
 */
#include "support/spread_fields.h"

namespace quillory::testing {

void WriteSpreadFile(const TempAppDir& dir, int n, const SpreadDef& spread) {
  dir.writeText(SpreadFilePath(n), Bracketed(SpreadFileFields(spread)));
}

}  // namespace quillory::testing
