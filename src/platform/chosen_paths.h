#pragma once

#include <QString>

#include <optional>

namespace quillory {

// What a path chosen in a file dialog is to be used for.
enum class ChosenPathUse {
  ReadFile,   // an existing regular file
  WriteFile,  // a regular file, or a name not taken yet in a real folder
  Folder,     // an existing folder, read or written into
};

// Why a path chosen in a file dialog may not be used, or nothing when it may. Only regular files
// and folders pass: once opened, a device, a pipe, a socket or anything under /proc, /sys or /dev
// can block the program for good (reading /proc/kmsg never ends). Symbolic links are followed
// first; nothing is opened.
std::optional<QString> RefuseSpecialPath(const QString& path, ChosenPathUse use);

}  // namespace quillory
