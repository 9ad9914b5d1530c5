#pragma once

#include <QString>

#include <vector>

namespace quillory {

class AppContext;
class TableScene;
struct SpreadDef;

// What the user is asked for, in order, to read a spread with their own deck.
enum class EntryRole { Significator, Position, KeyCard };

struct RealDeckEntry {
  EntryRole role = EntryRole::Position;
  int position = 0;  // 1-based for a position, 0 otherwise
  QString label;     // as the table names the place
};

// The significator first when the program chooses one, then every position of the spread, then the
// key card when the program shows one.
std::vector<RealDeckEntry> RealDeckEntries(const SpreadDef& spread);

// The steps a reading with the user's own deck leaves out: shuffling, cutting, reversing, choosing
// top or bottom and putting the deck back in order all happened in the user's hands.
bool SkippedForRealDeck(int code);

// Whether a card's orientation can be told: every tarot card, and the runes whose shape changes
// when turned (the others read the same either way and are always taken upright).
bool OrientationMatters(int kind, int card);

// The cards the spread reads with, in deck order: the majors, then the four suits (or the runes).
// A deck list naming no card of the kind offers the whole kind.
std::vector<int> CardsOfDeck(const SpreadDef& spread);

// Lays the entered cards into positions 1..n as a draw would, with the deck order the rest of the
// program reads (the entered cards first, then the others in deck order), and the entered key card, or the
// key card the program would find when none was entered.
void LayEnteredCards(AppContext& context, TableScene& table);

// Puts the entered significator in its slot.
void TakeEnteredSignificator(AppContext& context);

// The cards the spread reads with, in deck order: the majors, then the four suits (or the runes).
// A deck list naming no card of the kind offers the whole kind.
std::vector<int> CardsOfDeck(const SpreadDef& spread);

// Lays the entered cards face up where the layout put them.
void ShowEnteredFaces(AppContext& context, TableScene& table);

}  // namespace quillory
