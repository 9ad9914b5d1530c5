#pragma once

#include <QString>

#include <memory>

#include "datafiles/card_meaning_files.h"
#include "datafiles/field_file.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/pacing.h"
#include "platform/picture_files.h"
#include "platform/random_generator.h"
#include "platform/sound_player.h"
#include "session/app_state.h"
#include "session/card_decks.h"
#include "session/deck_modes.h"
#include "session/deck_state.h"
#include "session/motion_control.h"
#include "session/reading_events.h"
#include "session/reading_history.h"
#include "session/real_deck.h"
#include "session/run_control.h"

namespace quillory {

class MessageBoxes;

// Everything the program holds while it runs, created once at start-up and handed by reference to
// whoever needs it. A test builds its own in a temporary folder, with its own pacing and sounds.
class AppContext {
 public:
  AppContext(const QString& appDir, MessageBoxes& messages);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  DataFileContext dataFiles() { return {appDir, state.LoadedVersion}; }

  Pacing& pacing() { return *pacing_; }
  SoundPlayer& sounds() { return *sounds_; }
  void usePacing(std::unique_ptr<Pacing> pacing) { pacing_ = std::move(pacing); }
  void useSounds(std::unique_ptr<SoundPlayer> sounds) { sounds_ = std::move(sounds); }

  AppDirectory appDir;
  // The installed tree the data folder was seeded from; the help pages are read from there when
  // the data folder has none. Empty when the program runs portable.
  QString defaultsDir;
  MessageBoxes& messages;
  AppState state;
  RunControl run;
  Settings settings;
  CardMeanings cards;
  SpreadDef spread;
  DeckState deck;
  DeckModes modes;
  ReadingHistory history;
  RandomGenerator random;
  PictureFiles pictures;
  // The open-format deck chosen, and the shipped decks that draw the classic sets sharp.
  CardDecks decks;
  // The tempo of the cards and the motion a click may finish.
  MotionControl motion;
  // The cards the user entered from a deck of their own for the reading about to run.
  RealDeckReading realDeck;

  ReadingEvents events;

 private:
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<Pacing> pacing_;
};

}  // namespace quillory
