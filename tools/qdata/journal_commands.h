#pragma once

#include <QStringList>
#include <QTextStream>

namespace quillory::qdata {

// quillory-data journal SUBCOMMAND ...: args[0] is "journal". Results go to out, problems to err;
// returns the exit code, 0 or 1, or -1 for a command line that does not fit.
int RunJournalCommand(const QStringList& args, QTextStream& out, QTextStream& err);

extern const char* const kJournalUsage;

}  // namespace quillory::qdata
