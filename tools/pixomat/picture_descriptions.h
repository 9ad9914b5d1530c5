#pragma once

#include <QString>

namespace quillory::pixomat {

// What the shipped face of tarot card 1-78 shows, in Japanese, for a screen reader: the numeral and
// name in the bands, and the emblem, pips or court mark between them (as the painter draws them).
// Empty for any other number.
QString ShippedPictureDescription(int card);

}  // namespace quillory::pixomat
