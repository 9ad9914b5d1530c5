#pragma once

#include <QString>
#include <QStringList>

#include "datafiles/field_file.h"
#include "datafiles/spread_file.h"
#include "source_text.h"

namespace quillory::qdata {

// The readable spread source (NNN-name.spread) and the 887-field spread file made from it.
//
// Canonical form, which DumpSpreadSource writes and which compiles to the same file as any source
// that says the same thing:
//   name, kind, design, deck, then message and start (when set), meaning, then meaning-card,
//   significator, key-card and line-width (when not all zero), then program followed by one
//   comment line per code with its display name; a blank line, one line per position; a blank
//   line and the lines (if any); then description1 and description2 as "|" blocks, each after a
//   blank line. Words are separated by one blank and appear in the order of the format
//   ("card X Y sideways upright excluded label "T" X Y name X Y", "mode M panel X Y",
//   "message layout background N"); numbers without leading zeros, codes and deck cards as two
//   digits, a whole deck as all, majors, minors or runes; a name point of 0 0 is left out.

struct SpreadCompileResult {
  SpreadDef spread;
  SourceErrors errors;    // the file is not written when there is any
  SourceErrors warnings;  // things that work but look unintended
};

SpreadCompileResult CompileSpreadSource(QStringView source);

// The file text: packed, so the name in field 1 stays within the head the spread file page reads.
QString SpreadFileText(const SpreadDef& spread);

// What field f of a spread file holds ("CardX of position 3").
QString SpreadFieldName(int f);

QString DumpSpreadSource(const SpreadDef& spread);

// A spread file back to source form. Notes say what of the file the source cannot carry, field by
// field: for a file this tool wrote there are none, and compiling the text gives the file again.
struct SpreadDump {
  QString source;
  QStringList notes;
};
SpreadDump DumpSpreadFile(const QString& fileText);

}  // namespace quillory::qdata
