/*
 * Keeps one boolean per spread slot under the key spreads/<slot>/clickGuidance in the INI file at
 * PreferencesPath(appDir).
 */
#include "session/spread_options.h"

#include <QSettings>

#include "datafiles/preferences_file.h"
#include "datafiles/settings_file.h"
#include "session/app_context.h"

namespace quillory {
namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= kSpreadSlots; }

QString ClickGuidanceKey(int slot) { return QStringLiteral("spreads/%1/clickGuidance").arg(slot); }

}  // namespace

bool ClickGuidanceOn(const AppContext& context, int slot) {
  if (!IsSlot(slot)) return true;
  const QSettings file(PreferencesPath(context.appDir), QSettings::IniFormat);
  const QVariant stored = file.value(ClickGuidanceKey(slot));
  // A missing key gives an invalid variant, so guidance is on until a false value is stored.
  return !stored.isValid() || stored.toBool();
}

bool SetClickGuidanceOn(const AppContext& context, int slot, bool on) {
  if (!IsSlot(slot)) return false;
  QSettings file(PreferencesPath(context.appDir), QSettings::IniFormat);
  file.setValue(ClickGuidanceKey(slot), on);
  // Flushed at once, so status() reports whether this write reached the file.
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace quillory
