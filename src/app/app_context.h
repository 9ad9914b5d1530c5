#pragma once

#include <QString>

#include "app/app_state.h"
#include "datafiles/card_meaning_files.h"
#include "datafiles/field_file.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/random_generator.h"
#include "results/reading_history.h"

namespace quillory {

class MessageBoxes;

// Everything the program holds while it runs, created once at start-up and handed by reference to
// whoever needs it. A test builds its own in a temporary folder.
class AppContext {
 public:
  AppContext(const QString& appDir, MessageBoxes& messages);
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  DataFileContext dataFiles() { return {appDir, messages, state.LoadedVersion}; }

  AppDirectory appDir;
  MessageBoxes& messages;
  AppState state;
  Settings settings;
  CardMeanings cards;
  SpreadDef spread;
  ReadingHistory history;
  RandomGenerator random;
};

}  // namespace quillory
