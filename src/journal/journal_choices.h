#pragma once

#include <QStringList>

#include "platform/file_report.h"

namespace quillory {

class JournalStore;

// What the filters offer: the distinct spread names and tags the journal holds, sorted, empty ones
// left out. Not ok, with the reason, when the journal is closed or cannot be read.
FileReport JournalSpreadNames(const JournalStore& store, QStringList& out);
FileReport JournalTags(const JournalStore& store, QStringList& out);

}  // namespace quillory
