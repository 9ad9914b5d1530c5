#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/app_directory.h"

namespace quillory::testing {

// A throw-away program folder with DATA, RUNE, PICT and WAV.
class TempAppDir {
 public:
  TempAppDir();

  QString root() const;
  AppDirectory appDirectory() const { return AppDirectory(root()); }

  QString path(const QString& relative) const { return root() + relative; }
  void writeBytes(const QString& relative, const QByteArray& bytes) const;
  // Writes text in code page 932.
  void writeText(const QString& relative, const QString& text) const;
  QByteArray readBytes(const QString& relative) const;
  bool exists(const QString& relative) const;
  QStringList entries(const QString& folder) const;

 private:
  QTemporaryDir dir_;
};

// "[" + field + "]" for each field, as a file written by hand would hold them.
QString Bracketed(const QStringList& fields);

}  // namespace quillory::testing
