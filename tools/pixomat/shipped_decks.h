#pragma once

#include <QList>
#include <QString>

#include "pixomat/picture_generator.h"

namespace quillory::pixomat {

// The five tarot image sets also ship as open-format decks with SVG faces drawn by the same painter,
// so a deck chooser or another tarot program shows them sharp at any size: DECKS/quillory-set-N/.
inline constexpr char kShippedDecksFolder[] = "DECKS";

// "quillory-set-N" for image set 1-5.
QString ShippedDeckId(int imageSet);
// "Quillory デッキＮ", as the menu bar and the help name the set.
QString ShippedDeckName(int imageSet);

// Writes each selected image set's deck below outputDir/DECKS, replacing an earlier one: deck.toml,
// the 78 faces and the back as SVG, names/ja.toml with the card names and, as alt texts, what each
// face shows; and the fingerprints of the classic pictures drawn beside it.
GenerateResult GenerateShippedDecks(const QString& outputDir, const QList<int>& imageSets);

}  // namespace quillory::pixomat
