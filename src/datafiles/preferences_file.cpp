/*
 * Reads and writes the program's own settings in an INI file through QSettings, each call opening
 * the file anew at PreferencesPath, so no state is held between calls. Setters write their key,
 * sync and report whether QSettings met an error; getters fall back to a default when a key is
 * missing. Tempo travels by name through kTempoNames, and the deck texts are trimmed on reading,
 * with an empty one stored by removing its key.
 */
#include "datafiles/preferences_file.h"

#include <QSettings>

#include "platform/app_directory.h"

namespace quillory {
namespace {

// Keys are section/name: QSettings keeps "motion/tempo" as key tempo under the [motion] section of
// the INI file.
const QString kTempoKey = QStringLiteral("motion/tempo");
const QString kReduceMotionKey = QStringLiteral("motion/reduceMotion");
const QString kJournalImportedKey = QStringLiteral("journal/historyImported");
const QString kCardOfDayAtStartKey = QStringLiteral("cardOfDay/atStart");
const QString kUiLanguageKey = QStringLiteral("interface/language");
const QString kDeckIdKey = QStringLiteral("cards/deck");
const QString kMissingDeckToldKey = QStringLiteral("cards/missingDeckTold");
const QString kStartRowOnStartKey = QStringLiteral("menu/startRowOnStart");

// Stored by name, so a file stays readable and a later tempo does not shift the others.
constexpr struct {
  Tempo tempo;
  const char* name;
} kTempoNames[] = {{Tempo::Fast, "fast"}, {Tempo::Standard, "standard"}, {Tempo::Written, "written"}};

}  // namespace

QString PreferencesPath(const AppDirectory& appDir) { return appDir.path(u"DATA/quillory.ini"); }

Preferences LoadPreferences(const AppDirectory& appDir) {
  Preferences preferences;
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // Trimmed and lowered, so " Fast " in the file reads as Tempo::Fast; an unknown or missing name
  // leaves the default from Preferences.
  const QString tempo = file.value(kTempoKey).toString().trimmed().toLower();
  for (const auto& entry : kTempoNames) {
    if (tempo == QLatin1String(entry.name)) preferences.tempo = entry.tempo;
  }
  const QVariant reduce = file.value(kReduceMotionKey);
  // A missing key gives an invalid QVariant, which cannot convert, so the default stays.
  if (reduce.canConvert<bool>()) preferences.reduceMotion = reduce.toBool();
  return preferences;
}

bool SavePreferences(const AppDirectory& appDir, const Preferences& preferences) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  for (const auto& entry : kTempoNames) {
    // The tempo goes in by its name from kTempoNames; a tempo absent from the table leaves the
    // stored key as it was.
    if (entry.tempo == preferences.tempo) file.setValue(kTempoKey, QLatin1String(entry.name));
  }
  file.setValue(kReduceMotionKey, preferences.reduceMotion);
  // sync writes now, so status() reports the result of this write.
  file.sync();
  return file.status() == QSettings::NoError;
}

bool JournalHistoryImported(const AppDirectory& appDir) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // A missing key reads as false, so a fresh data folder counts as not yet imported.
  return file.value(kJournalImportedKey).toBool();
}

bool MarkJournalHistoryImported(const AppDirectory& appDir) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  file.setValue(kJournalImportedKey, true);
  file.sync();
  return file.status() == QSettings::NoError;
}

bool ForgetJournalHistoryImported(const AppDirectory& appDir) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // Removing the key makes JournalHistoryImported read false again.
  file.remove(kJournalImportedKey);
  file.sync();
  return file.status() == QSettings::NoError;
}

UiLanguageChoice LoadUiLanguageChoice(const AppDirectory& appDir) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // The stored text is passed on as read, without trimming.
  return UiLanguageChoiceFromName(file.value(kUiLanguageKey).toString());
}

bool SaveUiLanguageChoice(const AppDirectory& appDir, UiLanguageChoice choice) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  file.setValue(kUiLanguageKey, UiLanguageChoiceName(choice));
  file.sync();
  return file.status() == QSettings::NoError;
}

bool CardOfDayAtStart(const AppDirectory& appDir) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  return file.value(kCardOfDayAtStartKey, false).toBool();
}

bool SetCardOfDayAtStart(const AppDirectory& appDir, bool atStart) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  file.setValue(kCardOfDayAtStartKey, atStart);
  file.sync();
  return file.status() == QSettings::NoError;
}

bool StartRowOnStart(const AppDirectory& appDir) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // Defaults to true: only a stored value that reads as false, such as "false", turns it off.
  return file.value(kStartRowOnStartKey, true).toBool();
}

namespace {

QString ReadText(const AppDirectory& appDir, const QString& key) {
  const QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // Trimmed, so a value of only spaces reads as empty, the same as a missing key.
  return file.value(key).toString().trimmed();
}

bool WriteText(const AppDirectory& appDir, const QString& key, const QString& text) {
  QSettings file(PreferencesPath(appDir), QSettings::IniFormat);
  // Empty removes the key rather than storing an empty value, so the getter's empty result and a
  // missing key mean the same.
  if (text.isEmpty()) {
    file.remove(key);
  } else {
    file.setValue(key, text);
  }
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace

QString ChosenDeckId(const AppDirectory& appDir) { return ReadText(appDir, kDeckIdKey); }

bool SetChosenDeckId(const AppDirectory& appDir, const QString& deckId) {
  return WriteText(appDir, kDeckIdKey, deckId);
}

QString MissingDeckTold(const AppDirectory& appDir) { return ReadText(appDir, kMissingDeckToldKey); }

bool SetMissingDeckTold(const AppDirectory& appDir, const QString& deckId) {
  return WriteText(appDir, kMissingDeckToldKey, deckId);
}

}  // namespace quillory
