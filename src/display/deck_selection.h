#pragma once

#include <optional>

#include "decks/open_deck.h"

namespace quillory {

class AppContext;
class TableScene;

// Start-up, before the backs are loaded: where the shipped decks lie, and the deck quillory.ini
// names. A deck that is gone is told about once (until it is back) and the classic set that
// TAROT.DAT names draws the cards; the choice is kept, so the deck returns with its folder.
void LoadChosenDeck(AppContext& context);

// Draws the cards from `deck` (nothing: from the classic set alone), keeps the choice in
// quillory.ini and shows the new backs; the cards already lying face up keep their pictures until
// the spread is read again, as with a classic set. False, with a message, when the choice could not
// be kept.
bool UseOpenDeck(AppContext& context, TableScene& table, std::optional<OpenDeck> deck);

}  // namespace quillory
