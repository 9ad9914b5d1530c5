#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_report.h"

namespace quillory {

// Files larger than this are not data files of ours; they are refused instead of filling memory.
inline constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;
// The same for pictures and sounds, which are decoded or played whole.
inline constexpr qint64 kMaxMediaFileBytes = 128 * 1024 * 1024;

// A picture or sound the program may open: a regular file (a link to one is followed) of at least
// one byte and at most kMaxMediaFileBytes. A pipe or a device would block the reader.
bool IsReadableMediaFile(const QString& path);

// What kept a file from being read or written.
enum class FileFault { None, Missing, Folder, NotRegular, SymbolicLink, TooLarge, ReadOnly, System };

struct FileProblem {
  FileFault fault = FileFault::None;
  // The errno of the failing call for System; the nearest errno otherwise, for the ERROR CODE line.
  int error = 0;

  explicit operator bool() const { return fault != FileFault::None; }
};

enum class LinkPolicy { Follow, Refuse };

struct FileBytes {
  FileProblem problem;
  QByteArray bytes;
};

// The whole of a regular file of at most maxBytes. Nothing else is opened for reading: a pipe or a
// device would block the program or never end. With LinkPolicy::Refuse a symbolic link in the last
// place of the path is not followed.
FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, LinkPolicy links = LinkPolicy::Follow);

// Why the file could not be read or written, as the end of a sentence after "[ name ] ".
QString FileProblemReason(const FileProblem& problem);

struct TextFileRead {
  QString text;     // empty when the file is missing, empty or refused
  QString message;  // "ファイル読込みエラー" with the file's name and the reason; empty when read or missing
};

// The whole file as code page 932 text, and what to tell the user when a file that is there was
// refused (a folder, a pipe or device, too large, unreadable).
TextFileRead ReadTextFileReported(const QString& path);

// The whole file as code page 932 text; empty when it cannot be opened or read.
QString ReadTextFile(const QString& path);

// "ファイル書込みエラー" CR LF "ERROR CODE = " + errno CR LF and the file's name with the reason.
QString WriteFailureMessage(const QString& path, const FileProblem& problem);

// Replaces the file with the text in code page 932 (see ReplaceFile). A failure reports
// "ファイル書込みエラー" CR LF "ERROR CODE = " + errno CR LF and the file's name with the reason.
FileReport WriteTextFile(const QString& text, const QString& path);

// True when the path is a regular file that can be opened for reading.
bool FileExists(const QString& path);

// The atomic replacement itself. The new contents go to a temporary file in the same folder which is
// flushed and renamed over the old one, so a failure never leaves a half-written file. A symbolic
// link stays a link: the file it points to is replaced, in that file's folder. A file its owner may
// not write, a folder, a pipe or a device is refused and left as it is.
FileProblem ReplaceFile(const QString& path, const QByteArray& bytes);

// ReplaceFile as an errno: 0 on success.
int ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Makes a rename or creation in the file's folder reach the disk; a failure loses nothing that was
// there before, so it is not reported.
void SyncFolderOf(const QString& file);

// What ReplaceFileContents names its temporary file beside path: path + this + a random suffix.
inline constexpr char kTemporarySuffix[] = ".tmp-";

}  // namespace quillory
