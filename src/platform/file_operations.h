#pragma once

#include <QString>

namespace quillory {

// A file whose owner may not write it counts as read-only, as the attribute does on Windows:
// it is neither deleted nor replaced.
bool IsReadOnlyFile(const QString& path);

// Deletes the file; false when it is read-only or the file system refuses.
bool RemoveFile(const QString& path);

// True when there is an entry of that name; nothing is opened, so a file that cannot be read
// still counts.
bool EntryExists(const QString& path);

enum class RenameResult { Renamed, SourceMissing, Failed };
// Renames from over to (replacing it) and makes the rename reach the disk.
RenameResult RenameOver(const QString& from, const QString& to);

// Deletes what an interrupted replacement of target left beside it (its temporary files).
void RemoveLeftoverTemporaries(const QString& target);

// Replaces target with a copy of source (atomically, through the same replacement every data file
// write uses); false when source cannot be read, target is read-only or the write fails.
bool CopyFileOver(const QString& source, const QString& target);

}  // namespace quillory
