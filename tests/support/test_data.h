#pragma once

#include <QFile>
#include <QString>

namespace quillory::testing {

// An expected file of the tests' data folder, written with LF line ends, with CR LF as the program
// writes them.
inline QString ExpectedText(const QString& folder, const QString& relative) {
  QFile file(folder + QLatin1Char('/') + relative);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(relative);
  return QString::fromUtf8(file.readAll()).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace quillory::testing
