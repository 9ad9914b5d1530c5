#pragma once

#include <QRect>
#include <QString>

namespace quillory {

inline constexpr int kTarotListButtons = 84;  // 1-78 cards, 79 the back, 80-84 the row headers
inline constexpr int kTarotBack = 79;
inline constexpr int kRuneListButtons = 26;  // 1-25 cards, 26 the back
inline constexpr int kRuneBack = 26;

// Place and size in twips of tarot list button n (1-84) on the window, and of rune list button n
// (1-26) in the rune panel; an empty rectangle for any other number.
QRect TarotButtonTwips(int n);
QRect RuneButtonTwips(int n);

// The caption a tarot list button has when the settings store none: the card's numeral or rank,
// "カード裏側" for the back, the suit for a row header. Rune buttons have one only for the back.
QString TarotBuiltInCaption(int n);
QString RuneBuiltInCaption(int n);

}  // namespace quillory
