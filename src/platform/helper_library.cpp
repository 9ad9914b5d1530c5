#include "platform/helper_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifndef QUILLORY_HELPERS_FROM_BIN
#define QUILLORY_HELPERS_FROM_BIN "../lib/quillory"
#endif

namespace quillory {

QFunctionPointer HelperFunction(const QString& fileName, const char* function) {
  // Relative to the running program: the build places the helpers so that this holds for the
  // program in build/runtime and for the test and bench programs beside that folder alike.
  const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUILLORY_HELPERS_FROM_BIN)));
  // A loaded library stays loaded to the end of the process (the QLibrary object does not unload
  // it), so what it made may be used and deleted later.
  QLibrary library(folder.filePath(fileName));
  return library.resolve(function);
}

}  // namespace quillory
