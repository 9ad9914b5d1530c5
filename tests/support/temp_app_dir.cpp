/*
 * Builds a temporary program folder and reads and writes files under it by paths relative to root.
 * root ends in a slash, so relative paths join directly; text goes to disk in code page 932.
 */
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/cp932.h"

namespace quillory::testing {

TempAppDir::TempAppDir() {
  QDir base(dir_.path());
  for (const char* folder : {"DATA", "RUNE", "PICT", "WAV"}) base.mkpath(QString::fromLatin1(folder));
}

QString TempAppDir::root() const { return dir_.path() + QLatin1Char('/'); }

void TempAppDir::writeBytes(const QString& relative, const QByteArray& bytes) const {
  const QString full = path(relative);
  // Parent folders are made first, so a file can go into a subfolder that does not yet exist.
  QDir().mkpath(QFileInfo(full).path());
  QFile file(full);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void TempAppDir::writeText(const QString& relative, const QString& text) const {
  writeBytes(relative, EncodeCp932(text));
}

QByteArray TempAppDir::readBytes(const QString& relative) const {
  QFile file(path(relative));
  // A missing or unreadable file reads as an empty array.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool TempAppDir::exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

QStringList TempAppDir::entries(const QString& folder) const {
  // Hidden files are listed too, sorted by name.
  return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString Bracketed(const QStringList& fields) {
  QString text;
  for (const QString& field : fields) text += QLatin1Char('[') + field + QLatin1Char(']');
  return text;
}

}  // namespace quillory::testing
