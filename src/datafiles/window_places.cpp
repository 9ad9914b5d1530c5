/*
 * Reads and writes a window's saved geometry as raw bytes in the INI preferences file, one key per
 * window under the windows group; each call opens its own QSettings on that file.
 */
#include "datafiles/window_places.h"

#include <QSettings>

#include "datafiles/preferences_file.h"
#include "platform/app_directory.h"

namespace quillory {
namespace {

QString PlaceKey(const QString& window) { return QStringLiteral("windows/") + window; }

}  // namespace

QByteArray WindowPlace(const AppDirectory& appDir, const QString& window) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  return file.value(PlaceKey(window)).toByteArray();
}

bool SetWindowPlace(const AppDirectory& appDir, const QString& window, const QByteArray& place) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  file.setValue(PlaceKey(window), place);
  // Flushes at once so that status() reports whether the write succeeded.
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace quillory
