#pragma once

#include <QString>

#include "platform/ui_language.h"

namespace quillory {

class AppDirectory;

// How fast the cards move. Written is the frame-by-frame pace of the classic program, with every
// effect sound waited out; the others time each glide and overlap the cards of a whole deck.
enum class Tempo { Fast = 0, Standard = 1, Written = 2 };

// The program's own settings beyond the classic ones, kept in an INI file beside TAROT.DAT so that
// TAROT.DAT stays as the Windows program writes it.
struct Preferences {
  Tempo tempo = Tempo::Fast;
  // Cards appear at their places without gliding there.
  bool reduceMotion = false;
};

// "DATA/quillory.ini" in the data folder.
QString PreferencesPath(const AppDirectory& appDir);

// The stored preferences; a missing, unreadable or odd file gives the defaults for what it lacks.
Preferences LoadPreferences(const AppDirectory& appDir);

// Writes every preference; false when the file could not be written.
bool SavePreferences(const AppDirectory& appDir, const Preferences& preferences);

// Whether the log files of this data folder were brought into its journal, so a start does it once.
bool JournalHistoryImported(const AppDirectory& appDir);
// Notes that they were; false when the file could not be written.
bool MarkJournalHistoryImported(const AppDirectory& appDir);
// The next opening of the journal brings the history in again (what is kept already stays once).
bool ForgetJournalHistoryImported(const AppDirectory& appDir);

// The language of the interface the user chose (interface/language: auto, ja or en); Automatic
// when none was chosen. It takes effect at the next start.
UiLanguageChoice LoadUiLanguageChoice(const AppDirectory& appDir);
bool SaveUiLanguageChoice(const AppDirectory& appDir, UiLanguageChoice choice);

// Whether the card of the day is drawn and shown at the first start of each day (off unless set).
bool CardOfDayAtStart(const AppDirectory& appDir);
// Stores it; false when the file could not be written.
bool SetCardOfDayAtStart(const AppDirectory& appDir, bool atStart);

// Whether starting a spread brings the menu bar back to its row with the start button (on unless
// the file says "menu/startRowOnStart=false", which keeps the row where the user left it).
bool StartRowOnStart(const AppDirectory& appDir);

// The open-format deck the cards are drawn from, by its id; empty for the classic image set that
// TAROT.DAT names.
QString ChosenDeckId(const AppDirectory& appDir);
// Stores it (empty goes back to the classic set); false when the file could not be written.
bool SetChosenDeckId(const AppDirectory& appDir, const QString& deckId);
// The chosen deck that was found missing and told about, so a start tells it once; empty when none.
QString MissingDeckTold(const AppDirectory& appDir);
bool SetMissingDeckTold(const AppDirectory& appDir, const QString& deckId);

}  // namespace quillory
