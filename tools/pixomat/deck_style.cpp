/*
 * Defines the five built-in image sets as DeckStyle values and hands them out by set number.
 * MakeStyles fills one array slot per set, and each slot's imageSet equals its index plus one.
 * StyleOfImageSet builds that array once, on its first call, and returns references into it that
 * stay valid for the rest of the program.
 */
#include "pixomat/deck_style.h"

namespace quillory::pixomat {
namespace {

// These are only family names; whether a matching font is installed is not checked here.
const QString kMincho = QStringLiteral("IPAPMincho");
const QString kGothic = QStringLiteral("IPAPGothic");

// Each block sets every colour field, because a default QColor is invalid. Set n takes the n-th
// enumerator of both Ground and Border. Ink is listed as fill, accent, line, and suitColours
// follows the header's order of swords, wands, cups, coins.
std::array<DeckStyle, 5> MakeStyles() {
  std::array<DeckStyle, 5> styles;

  // Classic: gold on indigo.
  DeckStyle& classic = styles[0];
  classic.imageSet = 1;
  classic.ground = Ground::Gradient;
  classic.border = Border::GoldDouble;
  classic.fieldTop = QColor(0x2c, 0x35, 0x7a);
  classic.fieldBottom = QColor(0x14, 0x18, 0x44);
  classic.frame = QColor(0xc9, 0xa2, 0x3f);
  classic.frameLine = QColor(0xf3, 0xdc, 0x8c);
  classic.text = QColor(0xf6, 0xe7, 0xb6);
  classic.band = QColor(0x10, 0x12, 0x36);
  classic.ink = {QColor(0xe3, 0xbb, 0x4a), QColor(0xf7, 0xea, 0xb8), QColor(0x5a, 0x3e, 0x0c)};
  classic.suitColours = {QColor(0xdc, 0xe2, 0xec), QColor(0xd0, 0x8c, 0x3a), QColor(0xe6, 0xb4, 0x3c),
                         QColor(0xf0, 0xc8, 0x58)};
  classic.nameFont = kMincho;
  classic.numeralFont = kMincho;
  // Each set has its own seed, so textured grounds differ between sets while staying the same from
  // run to run.
  classic.seed = 0x1a2b3c01;

  // Parchment with brown ink and red rubrics.
  DeckStyle& parchment = styles[1];
  parchment.imageSet = 2;
  parchment.ground = Ground::Parchment;
  parchment.border = Border::InkFlourish;
  parchment.fieldTop = QColor(0xf2, 0xe4, 0xc0);
  parchment.fieldBottom = QColor(0xd9, 0xc0, 0x8c);
  parchment.frame = QColor(0x5a, 0x3b, 0x1c);
  parchment.frameLine = QColor(0x9a, 0x2e, 0x1c);
  parchment.text = QColor(0x3a, 0x24, 0x10);
  parchment.band = QColor(0xe8, 0xd5, 0xa6);
  parchment.ink = {QColor(0xc7, 0x86, 0x3e), QColor(0x7d, 0x93, 0x52), QColor(0x3a, 0x24, 0x10)};
  parchment.suitColours = {QColor(0x96, 0xa4, 0xae), QColor(0x9e, 0x6a, 0x36), QColor(0xb4, 0x46, 0x2c),
                           QColor(0xcf, 0x9c, 0x2a)};
  parchment.nameFont = kMincho;
  parchment.numeralFont = kMincho;
  parchment.seed = 0x1a2b3c02;

  // Night blue with silver and stars.
  DeckStyle& night = styles[2];
  night.imageSet = 3;
  night.ground = Ground::NightSky;
  night.border = Border::SilverStars;
  night.fieldTop = QColor(0x12, 0x24, 0x52);
  night.fieldBottom = QColor(0x04, 0x09, 0x1c);
  night.frame = QColor(0x9c, 0xa8, 0xbc);
  night.frameLine = QColor(0xe8, 0xee, 0xf8);
  night.text = QColor(0xe8, 0xee, 0xf8);
  night.band = QColor(0x08, 0x10, 0x2c);
  night.ink = {QColor(0xc6, 0xd0, 0xe0), QColor(0x86, 0xb0, 0xec), QColor(0x18, 0x26, 0x4a)};
  night.suitColours = {QColor(0xe2, 0xe8, 0xf2), QColor(0x9c, 0xb8, 0xd8), QColor(0xa8, 0xc4, 0xf4),
                       QColor(0xe6, 0xe0, 0xc4)};
  // This is the only set that mixes families, with names in kGothic and numerals in kMincho.
  night.nameFont = kGothic;
  night.numeralFont = kMincho;
  night.seed = 0x1a2b3c03;

  // Crimson and black lacquer.
  DeckStyle& crimson = styles[3];
  crimson.imageSet = 4;
  crimson.ground = Ground::Lacquer;
  crimson.border = Border::CrimsonNotched;
  crimson.fieldTop = QColor(0x22, 0x0a, 0x0e);
  crimson.fieldBottom = QColor(0x06, 0x02, 0x03);
  crimson.frame = QColor(0xa8, 0x14, 0x2a);
  crimson.frameLine = QColor(0xe8, 0x5a, 0x60);
  crimson.text = QColor(0xf5, 0xe0, 0xd8);
  crimson.band = QColor(0x3c, 0x04, 0x0c);
  crimson.ink = {QColor(0xd2, 0x1e, 0x30), QColor(0xf4, 0xe8, 0xe0), QColor(0x1a, 0x00, 0x04)};
  crimson.suitColours = {QColor(0xee, 0xe6, 0xe2), QColor(0xc0, 0x50, 0x30), QColor(0xe0, 0x2c, 0x40),
                         QColor(0xdc, 0xa8, 0x48)};
  crimson.nameFont = kMincho;
  crimson.numeralFont = kMincho;
  crimson.seed = 0x1a2b3c04;

  // Pastel watercolour on white paper.
  DeckStyle& pastel = styles[4];
  pastel.imageSet = 5;
  pastel.ground = Ground::Watercolour;
  pastel.border = Border::SoftRound;
  pastel.fieldTop = QColor(0xfd, 0xfa, 0xf5);
  pastel.fieldBottom = QColor(0xf6, 0xf0, 0xf4);
  pastel.frame = QColor(0xbc, 0xa8, 0xdc);
  pastel.frameLine = QColor(0xec, 0xb4, 0xc8);
  pastel.text = QColor(0x58, 0x46, 0x7a);
  pastel.band = QColor(0xf2, 0xec, 0xfa);
  pastel.ink = {QColor(0xf4, 0xaa, 0xc2), QColor(0xa4, 0xd6, 0xea), QColor(0x6a, 0x58, 0x8e)};
  pastel.suitColours = {QColor(0xa6, 0xc4, 0xec), QColor(0xb4, 0xdc, 0xa0), QColor(0xf2, 0xa6, 0xc0),
                        QColor(0xf6, 0xd4, 0x86)};
  pastel.nameFont = kGothic;
  pastel.numeralFont = kGothic;
  pastel.seed = 0x1a2b3c05;

  return styles;
}

}  // namespace

const DeckStyle& StyleOfImageSet(int imageSet) {
  // A function-local static is built once, on first use, and C++11 makes that initialisation
  // thread-safe.
  static const std::array<DeckStyle, 5> styles = MakeStyles();
  // Out-of-range numbers fall back to set 1: 0, 6 and -3 all give styles[0], while 3 gives
  // styles[2].
  return styles[size_t(imageSet >= 1 && imageSet <= 5 ? imageSet - 1 : 0)];
}

}  // namespace quillory::pixomat
