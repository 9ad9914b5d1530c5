#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_report.h"

namespace quillory {

// Files larger than this are not data files of ours; they read as absent instead of filling memory.
inline constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;

// The whole file as code page 932 text; empty when it cannot be opened or read.
QString ReadTextFile(const QString& path);

// Replaces the file with the text in code page 932. The new contents go to a temporary file in the
// same folder which is flushed and renamed over the old one, so a failure never leaves a half-written
// file. A failure reports "ファイル書込みエラー" CR LF "ERROR CODE = " + errno.
FileReport WriteTextFile(const QString& text, const QString& path);

// True when the file can be opened for reading.
bool FileExists(const QString& path);

// The atomic replacement itself: 0 on success, otherwise the errno of the failing step.
int ReplaceFileContents(const QString& path, const QByteArray& bytes);

// What ReplaceFileContents names its temporary file beside path: path + this + a random suffix.
inline constexpr char kTemporarySuffix[] = ".tmp-";

}  // namespace quillory
