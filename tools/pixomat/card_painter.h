#pragma once

#include <QImage>
#include <QSize>

#include "pixomat/deck_style.h"

namespace quillory::pixomat {

// The upright (P) size of every card picture; sideways pictures are this turned a quarter round.
inline constexpr QSize kCardSize(80, 134);

// The upright picture of tarot card 1-78, or of the back (79), in the style of an image set.
QImage DrawTarotPicture(const DeckStyle& style, int number);

}  // namespace quillory::pixomat
