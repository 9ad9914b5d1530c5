#pragma once

#include <QString>
#include <QStringList>

#include "datafiles/card_meaning_files.h"
#include "datafiles/field_file.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "support/saved_settings.h"

namespace quillory::testing {

// The saves a crash must never half-do, each in an old and a new version of its files. The new
// files are longer than the old ones, so a cut-off new file is never taken for an old one. The
// history's eleven logs change together: after the next start they are all old or all new.
enum class SaveScenario { Settings, CardFile, Logs };

inline const char* ScenarioName(SaveScenario s) {
  switch (s) {
    case SaveScenario::Settings: return "settings";
    case SaveScenario::CardFile: return "card";
    case SaveScenario::Logs: return "logs";
  }
  return "";
}

inline QStringList ScenarioFiles(SaveScenario s) {
  switch (s) {
    case SaveScenario::Settings: return {QStringLiteral("DATA/TAROT.DAT")};
    case SaveScenario::CardFile: return {QStringLiteral("DATA/CARD1.DAT")};
    case SaveScenario::Logs: {
      QStringList files;
      for (int n = 0; n < kLogFileCount; ++n) files << LogFilePath(n);
      return files;
    }
  }
  return {};
}

// Writes the scenario's files in their old or new version; true when every write succeeded.
inline bool WriteScenario(const DataFileContext& files, SaveScenario s, bool newVersion) {
  const QString mark = newVersion ? QStringLiteral("新しく書き直した内容") : QStringLiteral("古い");
  switch (s) {
    case SaveScenario::Settings: {
      Settings settings = SavedSettings();
      settings.StartMessage = mark;
      for (int i = 1; i <= 250; ++i) settings.SpreadNames[i] = mark + QString::number(i);
      return WriteSettings(files, settings).ok;
    }
    case SaveScenario::CardFile: {
      TarotMeaningTable table;
      for (int i = 1; i <= kTarotCards; ++i) table[size_t(i)].Name = mark + QString::number(i);
      return WriteTarotMeanings(files, CardTextKind::Name, table).ok;
    }
    case SaveScenario::Logs: {
      HistoryEntries entries;
      for (int n = 0; n < kLogFileCount; ++n) entries[size_t(n)] = QStringLiteral("[%1][%2]").arg(mark).arg(n);
      return WriteHistory(files, entries).ok;
    }
  }
  return false;
}

// What the next start does with what a save left.
inline void StartAfterSave(const DataFileContext& files, SaveScenario s) {
  if (s == SaveScenario::Logs) FinishHistorySwitch(files);
}

inline bool ChangesTogether(SaveScenario s) { return s == SaveScenario::Logs; }

}  // namespace quillory::testing
