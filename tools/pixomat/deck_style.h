#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace quillory::pixomat {

// The look of the card field, the border and the back of an image set.
enum class Ground { Gradient, Parchment, NightSky, Lacquer, Watercolour };
enum class Border { GoldDouble, InkFlourish, SilverStars, CrimsonNotched, SoftRound };

// Colours an emblem or a pip is drawn with.
struct Ink {
  QColor fill;
  QColor accent;
  QColor line;
};

struct DeckStyle {
  int imageSet = 1;  // 1-5, shown to the user as デッキ1 … デッキ5
  Ground ground = Ground::Gradient;
  Border border = Border::GoldDouble;
  QColor fieldTop;
  QColor fieldBottom;
  QColor frame;      // the border band
  QColor frameLine;  // the fine line inside it
  QColor text;
  QColor band;                        // behind the numeral and the name
  Ink ink;                            // emblems
  std::array<QColor, 4> suitColours;  // swords, wands, cups, coins
  QString nameFont;
  QString numeralFont;
  quint32 seed = 0;  // for the texture of the field; fixed, so every run draws the same
};

// Image set 1-5.
const DeckStyle& StyleOfImageSet(int imageSet);

}  // namespace quillory::pixomat
