#pragma once

#include <QList>
#include <QString>

#include <array>

#include "pixomat/picture_generator.h"

namespace quillory::pixomat {

// The five tarot image sets also ship as open-format decks with SVG faces drawn by the same painter,
// so a deck chooser or another tarot program shows them sharp at any size: DECKS/quillory-set-N/.
inline constexpr char kShippedDecksFolder[] = "DECKS";

// "quillory-set-N" for image set 1-5.
QString ShippedDeckId(int imageSet);
// "Quillory デッキＮ", as the menu bar and the help name the set.
QString ShippedDeckName(int imageSet);

// The 共通 texts of the 78 tarot cards from the card text source (assets/cards/tarot.txt: "@@ n"
// starts card n, "共通:" its common text, which runs to the next section or card); error names the
// file when it cannot be read or holds no common text.
struct CommonTextsRead {
  std::array<QString, 78> texts;
  QString error;
};
CommonTextsRead ReadCommonTexts(const QString& path);

// Writes each selected image set's deck below outputDir/DECKS, replacing an earlier one: deck.toml,
// the 78 faces and the back as SVG, names/ja.toml with the card names and the first sentence of each
// card's common text (when given) as its alt text.
GenerateResult GenerateShippedDecks(const QString& outputDir, const QList<int>& imageSets,
                                    const std::array<QString, 78>& commonTexts);

}  // namespace quillory::pixomat
