/*
 * Maps CardNo 1-78 to a tarot card's Japanese name and numeral, and rune numbers 1-25 to Japanese
 * names, from fixed tables. CardNo 1-22 index the majors table directly, and 23-78 are decoded
 * into a suit and rank. Any other number yields a card that has only its number set, or an empty
 * rune name.
 */
#include "pixomat/card_list.h"

#include <array>

namespace quillory::pixomat {
namespace {

// The table position is CardNo minus 1, while arcana keeps the traditional 0-21 count, so the fool
// sits at position 20 with arcana 0.
struct Major {
  const char* numeral;
  const char* name;
  int arcana;
};

// CardNo order puts the fool after judgement, as the deck model counts it.
constexpr std::array<Major, kMajorCount> kMajors = {{
    {"I", "魔術師", 1}, {"II", "女教皇", 2},       {"III", "女帝", 3},   {"IV", "皇帝", 4},   {"V", "教皇", 5},
    {"VI", "恋人", 6},  {"VII", "戦車", 7},        {"VIII", "力", 8},    {"IX", "隠者", 9},   {"X", "運命の輪", 10},
    {"XI", "正義", 11}, {"XII", "吊された男", 12}, {"XIII", "死神", 13}, {"XIV", "節制", 14}, {"XV", "悪魔", 15},
    {"XVI", "塔", 16},  {"XVII", "星", 17},        {"XVIII", "月", 18},  {"XIX", "太陽", 19}, {"XX", "審判", 20},
    {"0", "愚者", 0},   {"XXI", "世界", 21},
}};

// Both rank tables are indexed by rank minus 1; ranks 11-14 are page, knight, queen and king.
constexpr std::array<const char*, 14> kRankNames = {"エース", "２", "３",   "４",     "５",     "６",       "７",
                                                    "８",     "９", "１０", "ページ", "ナイト", "クィーン", "キング"};
constexpr std::array<const char*, 14> kRankNumerals = {"A", "2", "3",  "4",    "5",      "6",     "7",
                                                       "8", "9", "10", "PAGE", "KNIGHT", "QUEEN", "KING"};

constexpr std::array<const char*, kRuneFaceCount> kRunes = {
    "フェフ",   "ウルズ",   "スリサズ", "アンスズ", "ライド", "ケナズ",   "ギューフ",   "ウンジョー", "ハガラズ",
    "ナウシズ", "イサ",     "ジェラ",   "エイワズ", "パース", "アルギズ", "ソウェイル", "テイワズ",   "ベルカナ",
    "エワズ",   "マンナズ", "ラグズ",   "イングズ", "ダガズ", "オシラ",   "ウィルド"};

}  // namespace

TarotCard TarotCardAt(int number) {
  TarotCard card;
  card.number = number;
  if (number >= 1 && number <= kMajorCount) {
    const Major& major = kMajors[size_t(number - 1)];
    card.numeral = QString::fromUtf8(major.numeral);
    card.name = QString::fromUtf8(major.name);
    card.arcana = major.arcana;
    return card;
  }
  if (number > kMajorCount && number <= kTarotFaceCount) {
    // Each suit covers 14 consecutive numbers. Number 37 gives index 14, so suit 2 (Wands), rank
    // 1, numeral "A" and name "棒のエース". Number 78 gives index 55, so suit 4 (Coins), rank 14,
    // "KING".
    const int index = number - kMajorCount - 1;
    card.suit = Suit(1 + index / 14);
    card.rank = 1 + index % 14;
    card.numeral = QString::fromUtf8(kRankNumerals[size_t(card.rank - 1)]);
    card.name = SuitName(card.suit) + QStringLiteral("の") + QString::fromUtf8(kRankNames[size_t(card.rank - 1)]);
  }
  // This includes 0 and kTarotBack: the card keeps suit None, rank 0, arcana -1 and an empty name.
  return card;
}

QString SuitName(Suit suit) {
  switch (suit) {
    case Suit::Swords: return QStringLiteral("剣");
    case Suit::Wands: return QStringLiteral("棒");
    case Suit::Cups: return QStringLiteral("聖杯");
    case Suit::Coins: return QStringLiteral("金貨");
    case Suit::None: break;
  }
  // Suit::None, or any value outside the enumerators, gives an empty name.
  return QString();
}

QString RuneName(int number) {
  if (number < 1 || number > kRuneFaceCount) return QString();
  return QString::fromUtf8(kRunes[size_t(number - 1)]);
}

}  // namespace quillory::pixomat
