#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "qdata_commands.h"

namespace quillory::qdata {

// One command line of quillory-data, run in process: its exit code and what it wrote.
struct ToolRun {
  int code = 0;
  QString out;
  QString err;
};

inline ToolRun RunTool(const QStringList& args) {
  ToolRun run;
  QTextStream out(&run.out);
  QTextStream err(&run.err);
  run.code = RunQdata(args, out, err);
  return run;
}

}  // namespace quillory::qdata
