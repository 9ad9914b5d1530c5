/*
 * Gives the card settings window's list buttons their places in twips and their built-in captions.
 * Tarot buttons 1-78 come from a table of rows, each mapping a run of card numbers to left edges
 * by a linear rule. The back and the five row headers have fixed places. Rune buttons 1-24 form a
 * grid eight wide, and 25 and the back sit apart. A number outside the known ranges gives an empty
 * rectangle or string.
 */
#include "editors/card_grid.h"

#include <QCoreApplication>

namespace quillory {
namespace {

constexpr int kListButtonHeight = 225;

// One run of consecutive card numbers on one line of the grid. Card n's left edge is slope·n +
// offset, so neighbours sit slope twips apart. For example, row {1, 11, 330, 600, 1860} puts card
// 1 at 600 + 1860 = 2460 and card 2 at 3060.
struct GridRow {
  int first;
  int last;
  int top;
  int slope;  // left = slope·n + offset
  int offset;
  int width;
};

// Each row starts at left 2460; the court cards start at 6660.
constexpr GridRow kRows[] = {
    {1, 11, 330, 600, 1860, 525},     {12, 22, 630, 600, -4740, 525},   {23, 32, 930, 420, -7200, 345},
    {33, 36, 930, 600, -13140, 525},  {37, 46, 1230, 420, -13080, 345}, {47, 50, 1230, 600, -21540, 525},
    {51, 60, 1530, 420, -18960, 345}, {61, 64, 1530, 600, -29940, 525}, {65, 74, 1830, 420, -24840, 345},
    {75, 78, 1830, 600, -38340, 525},
};

// Tops of the five row-header buttons 80-84, one per grid line; TarotButtonTwips indexes this with
// n - 80.
constexpr int kHeaderTops[] = {330, 930, 1230, 1530, 1830};

// Numerals for majors 1-22 by position; entry 21 is "0", so card 21 is captioned 0 and card 22
// XXI.
const char16_t* const kMajors[] = {u"I",    u"II",    u"III", u"IV",  u"V",    u"VI",  u"VII", u"VIII",
                                   u"IX",   u"X",     u"XI",  u"XII", u"XIII", u"XIV", u"XV",  u"XVI",
                                   u"XVII", u"XVIII", u"XIX", u"XX",  u"0",    u"XXI"};
// Court captions in the order that ranks 10-13 of a suit index them. QT_TRANSLATE_NOOP only marks
// them; they are translated when a caption is built.
const char* const kCourts[] = {QT_TRANSLATE_NOOP("CardGrid", "ﾍﾟｰｼﾞ"), QT_TRANSLATE_NOOP("CardGrid", "ﾅｲﾄ"),
                               QT_TRANSLATE_NOOP("CardGrid", "ｸｨｰﾝ"), QT_TRANSLATE_NOOP("CardGrid", "ｷﾝｸﾞ")};
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("CardGrid", "大アルカナ"), QT_TRANSLATE_NOOP("CardGrid", "剣"),
                                QT_TRANSLATE_NOOP("CardGrid", "棒"), QT_TRANSLATE_NOOP("CardGrid", "聖杯"),
                                QT_TRANSLATE_NOOP("CardGrid", "金貨")};
QString BackCaption() { return QCoreApplication::translate("CardGrid", "カード裏側"); }

}  // namespace

QRect TarotButtonTwips(int n) {
  for (const GridRow& row : kRows) {
    // The rows' number ranges do not overlap, so at most one row matches and their order does not
    // matter.
    if (n >= row.first && n <= row.last)
      return QRect(row.slope * n + row.offset, row.top, row.width, kListButtonHeight);
  }
  if (n == kTarotBack) return QRect(9120, 330, 1095, kListButtonHeight);
  // Row headers share one column at left 900. For example, n = 82 takes kHeaderTops[2] = 1230.
  if (n >= 80 && n <= kTarotListButtons) return QRect(900, kHeaderTops[n - 80], 1095, kListButtonHeight);
  return QRect();
}

QRect RuneButtonTwips(int n) {
  // Column (n - 1) % 8 and row (n - 1) / 8. For example, n = 10 lands in column 1, row 1, at
  // (1410, 420).
  if (n >= 1 && n <= 24) return QRect(120 + 1290 * ((n - 1) % 8), 120 + 300 * ((n - 1) / 8), 1215, kListButtonHeight);
  if (n == 25) return QRect(120, 1020, 1215, kListButtonHeight);
  if (n == kRuneBack) return QRect(9180, 1590, 1185, kListButtonHeight);
  return QRect();
}

QString TarotBuiltInCaption(int n) {
  if (n >= 1 && n <= 22) return QString::fromUtf16(kMajors[n - 1]);
  if (n >= 23 && n <= 78) {
    // Each suit holds 14 cards from 23 on. For example, n = 24 gives rank 1 and caption "2", and n
    // = 36 gives (36 - 23) % 14 = 13, the last court caption.
    const int rank = (n - 23) % 14;  // 0 ace, 1-9 two to ten, 10-13 the court
    if (rank == 0) return QStringLiteral("A");
    if (rank <= 9) return QString::number(rank + 1);
    return QCoreApplication::translate("CardGrid", kCourts[rank - 10]);
  }
  if (n == kTarotBack) return BackCaption();
  if (n >= 80 && n <= kTarotListButtons) return QCoreApplication::translate("CardGrid", kHeaders[n - 80]);
  return QString();
}

// Rune cards have no built-in caption; every number but the back gives an empty string.
QString RuneBuiltInCaption(int n) { return n == kRuneBack ? BackCaption() : QString(); }

}  // namespace quillory
