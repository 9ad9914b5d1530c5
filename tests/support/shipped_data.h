#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/temp_app_dir.h"

namespace quillory::testing {

// The spreads and card texts the build ships, copied into a test's folder; the pictures (PICT and
// the rune folders), only read, are linked.
inline void UseShippedData(const QString& shippedRoot, const TempAppDir& dir) {
  const QDir shipped(shippedRoot);
  for (const QString& folder : {QStringLiteral("DATA"), QStringLiteral("RUNE")}) {
    for (const QFileInfo& file : QDir(shipped.filePath(folder)).entryInfoList({QStringLiteral("*.DAT")}, QDir::Files)) {
      QFile::copy(file.filePath(), dir.path(folder + QLatin1Char('/') + file.fileName()));
    }
  }
  for (const QFileInfo& pictures :
       QDir(shipped.filePath(QStringLiteral("RUNE"))).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile::link(pictures.filePath(), dir.path(QStringLiteral("RUNE/") + pictures.fileName()));
  }
  QDir().rmdir(dir.path(QStringLiteral("PICT")));
  QFile::link(shipped.filePath(QStringLiteral("PICT")), dir.path(QStringLiteral("PICT")));
}

}  // namespace quillory::testing
