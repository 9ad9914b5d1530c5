#pragma once

#include <QString>

namespace quillory::pixomat {

constexpr int kImageSetCount = 5;
constexpr int kTarotFaceCount = 78;
constexpr int kTarotBack = 79;
constexpr int kMajorCount = 22;
constexpr int kRuneFaceCount = 25;
constexpr int kRuneBack = 26;
constexpr int kBlankRune = 25;

enum class Suit { None, Swords, Wands, Cups, Coins };

// One tarot face in CardNo order: majors 1-22 (the fool is 21), then 14 cards of each suit.
struct TarotCard {
  int number = 0;
  QString name;     // the Japanese name the program shows
  QString numeral;  // "XVII", "0", "A", "10", "KING"
  Suit suit = Suit::None;
  int rank = 0;     // 1-14 for the suits (11-14 page, knight, queen, king), 0 for majors
  int arcana = -1;  // 0-21 for majors, -1 for the suits
};

// The card of CardNo 1-78.
TarotCard TarotCardAt(int number);

// "剣", "棒", "聖杯", "金貨".
QString SuitName(Suit suit);

// Rune 1-25 by its Japanese name (25 is the blank rune).
QString RuneName(int number);

}  // namespace quillory::pixomat
