/*
 * Builds a one-sentence, translatable description of the picture on each shipped card face.
 * ShippedPictureDescription looks the card up with TarotCardAt and picks one of four sentence
 * forms. Majors name their emblem from kEmblems, aces describe one large suit symbol, ranks 2-10
 * count the symbols through Counted, and courts name their mark from kCourtMarks above the suit
 * name. Each form quotes the card's numeral and name as the text at the top and bottom.
 */
#include "pixomat/picture_descriptions.h"

#include <QCoreApplication>

#include <array>

#include "pixomat/card_list.h"

namespace quillory::pixomat {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PictureDescriptions", text); }

// The emblems of the majors in arcana order (0 the Fool … 21 the World), as emblems.cpp draws them.
const std::array<const char*, kMajorCount> kEmblems = {
    QT_TRANSLATE_NOOP("PictureDescriptions", "鈴の付いた道化の帽子と、光を放つ小さな太陽"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "無限大の印の下に、両端に玉の付いた杖と机"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "黒と白の二本の柱のあいだに巻物、その下に三日月"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "ハートに重ねた金星の印と、弧を描いて並ぶ五つの星"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "石の玉座と、十字を戴いた宝珠"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "段の上に立つ三重の十字と、二本の鍵"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "光を放つ太陽の下に、並んだ二つのハート"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "星を飾った天蓋の戦車と、二つの車輪"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "無限大の印の下に、たてがみのあるライオンの顔"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "星の灯るランタンと杖"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "八本の輻のある車輪"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "天秤を掛けた剣"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "後光を負い、片足で逆さに吊られた人"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "大鎌と、五弁の花"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "二つの杯のあいだを流れる水と、小さな二つの星"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "二本の角のある顔と、逆さの五芒星"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "稲妻に打たれて冠の飛ぶ塔と、落ちる火の粉"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "八つの光を放つ大きな星と、小さな星たち"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "三日月と二つの塔、その下の水"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "長短の光を放つ太陽"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "旗の付いたラッパと、棺から起き上がる人"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "葉の輪に囲まれた星と、四隅の丸"),
};

// The court marks of the page, knight, queen and king, as emblems.cpp draws them.
const std::array<const char*, 4> kCourtMarks = {
    QT_TRANSLATE_NOOP("PictureDescriptions", "羽根飾りの帽子"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "馬の頭"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "真珠の小冠"),
    QT_TRANSLATE_NOOP("PictureDescriptions", "十字の付いた尖った王冠"),
};

// How the suit's symbols are counted: swords and wands in 本, cups in つ, coins in 枚.
QString Counted(Suit suit, int count) {
  // Each suit has its own counter word; Suit::None yields an empty string, and the one caller only
  // reaches this for suited cards.
  switch (suit) {
    case Suit::Swords: return Tr(QT_TRANSLATE_NOOP("PictureDescriptions", "%1本の剣")).arg(count);
    case Suit::Wands: return Tr(QT_TRANSLATE_NOOP("PictureDescriptions", "%1本の棒")).arg(count);
    case Suit::Cups: return Tr(QT_TRANSLATE_NOOP("PictureDescriptions", "%1つの聖杯")).arg(count);
    case Suit::Coins: return Tr(QT_TRANSLATE_NOOP("PictureDescriptions", "%1枚の金貨")).arg(count);
    case Suit::None: break;
  }
  return QString();
}

}  // namespace

QString ShippedPictureDescription(int card) {
  // Card numbers outside 1..kTarotFaceCount give an empty string.
  if (card < 1 || card > kTarotFaceCount) return QString();
  const TarotCard tarot = TarotCardAt(card);
  // A card without a suit is a major, described by its emblem.
  if (tarot.suit == Suit::None) {
    return Tr(QT_TRANSLATE_NOOP("PictureDescriptions",
                                "上に「%1」、下に「%2」と書かれた札。%3の紋章が描かれています。"))
        .arg(tarot.numeral, tarot.name, Tr(kEmblems[size_t(tarot.arcana)]));
  }
  // Rank 1 is the ace, drawn as a single large symbol ringed with light.
  if (tarot.rank == 1) {
    return Tr(QT_TRANSLATE_NOOP("PictureDescriptions",
                                "上に「%1」、下に「%2」と書かれた札。光の輪に囲まれた大きな%3が一つ描かれています。"))
        .arg(tarot.numeral, tarot.name, SuitName(tarot.suit));
  }
  // Ranks 2-10 show that many symbols; the seven of cups, for instance, calls Counted(Cups, 7).
  if (tarot.rank <= 10) {
    return Tr(QT_TRANSLATE_NOOP("PictureDescriptions", "上に「%1」、下に「%2」と書かれた札。%3が並んでいます。"))
        .arg(tarot.numeral, tarot.name, Counted(tarot.suit, tarot.rank));
  }
  // The remaining ranks are the courts; a queen (13) takes kCourtMarks[2].
  return Tr(QT_TRANSLATE_NOOP("PictureDescriptions",
                              "上に「%1」、下に「%2」と書かれた札。%3と、その下に%4が描かれています。"))
      .arg(tarot.numeral, tarot.name, Tr(kCourtMarks[size_t(tarot.rank - 11)]), SuitName(tarot.suit));
}

}  // namespace quillory::pixomat
