#pragma once

#include <cmath>

namespace quillory {

// Window geometry is stored and laid out in twips; the program's logical pixels are 96 per inch.
inline constexpr int kTwipsPerPixel = 15;

// Table geometry rounds halves to even, as the table's coordinates always have.
inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

inline int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace quillory
