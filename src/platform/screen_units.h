#pragma once

#include <cmath>

namespace quillory {

// Window geometry is stored and laid out in twips; the program's logical pixels are 96 per inch.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace quillory
