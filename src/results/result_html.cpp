/*
 * Builds the result page as HTML 3.2 and writes it to a file in the application folder.
 * WriteResultHtml captures the table's card and special boxes with MapOfTable only when a table
 * image was just saved. ComposeResultHtml then lays out the header, the totals, an optional
 * clickable image map, one anchored section per position and one per special card in use.
 * Composing a page always clears the just-saved flag, so a later page without a fresh image gets
 * no map. Card pictures are either linked bitmap paths or, for an open-format deck, PNG faces
 * embedded in the page.
 */
#include "results/result_html.h"

#include "datafiles/card_kind.h"
#include "datafiles/picture_paths.h"
#include "display/card_faces.h"
#include "display/table_scene.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"
#include "results/convert_text.h"
#include "results/reading_rules.h"
#include "session/app_context.h"
#include "session/deck_state.h"

#include <QBuffer>
#include <QCoreApplication>

namespace quillory {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A markup comment of 56 dashes, so the separators do not show in the page.
const QString kRule = QStringLiteral("<!") + QString(56, QLatin1Char('-')) + QStringLiteral(">");
constexpr int kStripHeight = TableScene::kBarHeight;

QString Number(int value) { return QString::number(value); }

const CardMeaning& Texts(const AppContext& context, const ReadingResult& r, const ResultCard& card) {
  return ResultCardTexts(context, r.CardKind, card.CardNo);
}

// A card drawn from the chosen open-format deck has no picture file of the classic set's name: the
// face the table showed goes into the page itself, so the page shows it wherever it is opened.
QString DeckFaceData(AppContext& context, const ReadingResult& r, const ResultCard& card, QChar letter) {
  // Nothing is embedded for runes, without a chosen deck, for numbers outside 1-78, or when the
  // deck lacks that face; the caller then falls back to a file link.
  const OpenDeck* deck = context.decks.chosen();
  if (IsRune(r.CardKind) || deck == nullptr || card.CardNo < 1 || card.CardNo > 78 ||
      !deck->faces[size_t(card.CardNo - 1)].present()) {
    return {};
  }
  const QSize upright = context.decks.classicCardSize();
  // Left and right letters lay the card on its side, so width and height are swapped for the
  // rendered face.
  const bool sideways = letter == QLatin1Char('L') || letter == QLatin1Char('R');
  // Twice the table's size, so the page is sharp on a scaled screen and in print.
  const std::optional<QPixmap> face =
      SharpTarotFace(context, card.CardNo, letter, sideways ? upright.transposed() : upright, 2.0);
  if (!face) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A failed PNG encode also falls back to the file link.
  if (!face->toImage().save(&buffer, "PNG")) return {};
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The link to a card's own picture: the upright or reversed image of its placement, always named
// as a bitmap below the picture folders, with forward slashes.
QString ImageLine(AppContext& context, const ReadingResult& r, const ResultCard& card, bool reversed) {
  // Placement 0 gives index 0 or 1 and placement 1 gives 2 or 3, the odd value being reversed. For
  // example, placement 1 reversed picks index 3, which selects both the orientation letter and the
  // image-set folder.
  const size_t index = (card.Placement == 1 ? 2 : 0) + (reversed ? 1 : 0);
  const QChar letter = QLatin1Char(kOrientationLetters[index]);
  QString line = QStringLiteral("<A HREF=\"#PICT\"><IMG SRC=\"");
  // An embedded face takes precedence over the file path.
  if (const QString embedded = DeckFaceData(context, r, card, letter); !embedded.isEmpty()) {
    return line + embedded + QStringLiteral("\" BORDER=0> <BR></A><BR>") + kCrLf + kCrLf;
  }
  line += IsRune(r.CardKind) ? RunePictureStem(letter, card.CardNo)
                             : TarotPictureStem(context.state.ImageSetFolders[index], letter, card.CardNo);
  return line + QStringLiteral(".BMP\" BORDER=0> <BR></A><BR>") + kCrLf + kCrLf;
}

QString Heading(bool reversed) {
  return reversed ? QStringLiteral("<FONT COLOR=RED>&lt;  %1  &gt;</FONT><BR>")
                            .arg(EscapeMarkup(QCoreApplication::translate("ResultHtml", "逆位置"))) +
                        kCrLf + kCrLf
                  : QStringLiteral("<FONT COLOR=BLUE>&lt;  %1  &gt;</FONT><BR>")
                            .arg(EscapeMarkup(QCoreApplication::translate("ResultHtml", "正位置"))) +
                        kCrLf + kCrLf;
}

QString Purple(const QString& meaning) {
  return QStringLiteral("<FONT COLOR=PURPLE>") + kCrLf + ConvertText(meaning, 1) + kCrLf + QStringLiteral("</FONT>") +
         kCrLf;
}

// A position's heading, picture and meaning as it is read. Under the common meaning the picture
// shows the card the way it lay.
QString OrientationBlock(AppContext& context, const ReadingResult& r, const ResultCard& card) {
  // Placements other than 0 and 1 give no block, leaving the section at title and name.
  if (card.Placement != 0 && card.Placement != 1) return {};
  const CardMeaning& texts = Texts(context, r, card);
  switch (EffectiveReading(r, card)) {
    case CardReading::Upright: return Heading(false) + ImageLine(context, r, card, false) + Purple(texts.Upright);
    case CardReading::Reversed: return Heading(true) + ImageLine(context, r, card, true) + Purple(texts.Reversed);
    // Common meanings have no heading, and the picture follows the card's own orientation, with 1
    // drawn reversed.
    case CardReading::Common: return ImageLine(context, r, card, card.Orientation == 1) + Purple(texts.Common);
    case CardReading::None: break;
  }
  return {};
}

// A special card's block: its meaning without the purple frame; under the common meaning only a
// card its place does not fix gets one.
QString SpecialOrientationBlock(AppContext& context, const ReadingResult& r, const ResultCard& card) {
  if (card.Placement != 0 && card.Placement != 1) return {};
  const CardMeaning& texts = Texts(context, r, card);
  switch (EffectiveReading(r, card)) {
    case CardReading::Upright:
      return Heading(false) + ImageLine(context, r, card, false) + ConvertText(texts.Upright, 1) + kCrLf;
    case CardReading::Reversed:
      return Heading(true) + ImageLine(context, r, card, true) + ConvertText(texts.Reversed, 1) + kCrLf;
    case CardReading::Common:
      // Only a card with reading mode 0 and orientation 0 or 1 shows the common meaning; anything
      // else gives an empty block.
      if (card.ReadingMode != 0 || (card.Orientation != 0 && card.Orientation != 1)) return {};
      return ImageLine(context, r, card, card.Orientation == 1) + ConvertText(texts.Common, 1) + kCrLf;
    case CardReading::None: break;
  }
  return {};
}

QString SectionTitle(const QString& title) {
  return QStringLiteral("<FONT COLOR=GREEN><B>[  ") + title + QStringLiteral("  ]</B></FONT><BR>") + kCrLf + kCrLf;
}

// Coordinates are left, top, right, bottom, with top and bottom shifted up by the bar height h.
// For example, a box at left 40, top 120, 90 wide and 150 high gives 40,120−h,130,270−h. The hover
// text is the label and the card name, separated by blank lines.
QString Area(const QRect& box, const QString& anchor, const QString& title, const QString& name) {
  return QStringLiteral("<AREA SHAPE=\"rect\" COORDS=\"") + Number(box.left()) + QLatin1Char(',') +
         Number(box.top() - kStripHeight) + QLatin1Char(',') + Number(box.left() + box.width()) + QLatin1Char(',') +
         Number(box.top() + box.height() - kStripHeight) + QStringLiteral("\" HREF=\"#") + anchor +
         QStringLiteral("\"  ALT=\"") + EscapeMarkup(title) + kCrLf + kCrLf + EscapeMarkup(name) +
         QStringLiteral("\"> ") + kCrLf;
}

// Holds a reference into the ReadingResult, so an array from SpecialsOf is valid only while that
// result lives.
struct Special {
  const ResultCard& card;
  qint16 used;
  const char16_t* anchor;
  // An untranslated source key, marked for extraction and translated where it is shown.
  const char* title;
};

std::array<Special, 3> SpecialsOf(const ReadingResult& r) {
  // Kept in the same order as the special boxes MapOfTable reads from kMeaningCardSlot onward,
  // because the map loop pairs them by index.
  return {Special{r.MeaningCard, r.MeaningCardUsed, u"SCARD", QT_TRANSLATE_NOOP("ResultHtml", "意味札")},
          Special{r.Significator, r.SignificatorUsed, u"KCARD", QT_TRANSLATE_NOOP("ResultHtml", "象徴札")},
          Special{r.KeyCard, r.KeyCardUsed, u"LCARD", QT_TRANSLATE_NOOP("ResultHtml", "鍵札")}};
}

// The page head: a leading comment with usage notes, the document type, a font face from
// FontNames[16], then the centred title, date, spread name and card totals.
QString Head(const AppContext& context, const ReadingResult& r) {
  QString page = QStringLiteral("<!--") + kCrLf;
  page += QCoreApplication::translate("ResultHtml", "このファイルはQuilloryの結果表示専用です。") + kCrLf;
  page += QCoreApplication::translate(
              "ResultHtml",
              "HPなどに流用する場合にはフォント指定や画像ファイルの指定などをHPに合わせて変更してください。") +
          kCrLf;
  page += QCoreApplication::translate(
              "ResultHtml",
              "結果.BMPと各カード画像をJPGまたはJIFに変換して、このファイルの画像指定部分をそれらに合わせて下さい。") +
          kCrLf;
  page += QStringLiteral("-->") + kCrLf;
  page += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><HTML>") + kCrLf;
  page += QStringLiteral("<HEAD>") + kCrLf;
  page += QStringLiteral("<TITLE>Quillory</TITLE>") + kCrLf;
  page += QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=Shift_JIS\"></HEAD>") + kCrLf;
  page += QStringLiteral("<BODY BGCOLOR=TAN TEXT=INDIGO><BASEFONT SIZE=3><FONT FACE=\"") +
          EscapeMarkup(context.settings.FontNames[16]) + QStringLiteral("\"><CENTER>") + kCrLf;
  page += kCrLf + kCrLf;
  page += QStringLiteral("<FONT COLOR=BLUE SIZE=5><B>") + EscapeMarkup(context.state.Title) +
          QStringLiteral("</B></FONT><BR>") + kCrLf;
  page += EscapeMarkup(r.DateText) + QStringLiteral("<BR>") + kCrLf + kCrLf;
  page += QStringLiteral("<FONT COLOR=BLUE><B>") + EscapeMarkup(r.SpreadName) + QStringLiteral("</B></FONT><BR>") +
          kCrLf + kCrLf;
  // As in the text result, the total is 25 for runes and 78 for tarot, and other kinds get no
  // line.
  if (IsTarot(r.CardKind) || IsRune(r.CardKind)) {
    page += EscapeMarkup(QCoreApplication::translate("ResultHtml", "使用カード枚数  %1 / %2"))
                .arg(Number(r.CardsInUse), IsRune(r.CardKind) ? QStringLiteral("25") : QStringLiteral("78")) +
            QStringLiteral("<BR>") + kCrLf;
  }
  page +=
      EscapeMarkup(QCoreApplication::translate("ResultHtml", "スプレッドカード枚数  %1")).arg(Number(r.PositionCount)) +
      QStringLiteral("<BR>") + kCrLf + kCrLf;
  return page;
}

}  // namespace

// Records each position's box and label caption and the three special boxes, with box corners
// rounded to whole pixels. The count is clamped to 0-kMaxPositions.
ResultPictureMap MapOfTable(const TableScene& table, int positionCount) {
  ResultPictureMap map;
  const int count = std::clamp(positionCount, 0, kMaxPositions);
  for (int k = 1; k <= count; ++k) {
    const PictureBox* box = table.cardBox(k);
    map.positions.emplace_back(qRound(box->left()), qRound(box->top()), box->width(), box->height());
    map.labels << table.positionLabel(k)->caption();
  }
  for (int s = 0; s < 3; ++s) {
    const PictureBox* box = table.specialBox(kMeaningCardSlot + s);
    map.specials[size_t(s)] = QRect(qRound(box->left()), qRound(box->top()), box->width(), box->height());
  }
  return map;
}

std::optional<QString> ComposeResultHtml(AppContext& context, const ResultPictureMap* map) {
  const ReadingResult& r = context.history.DisplayedResult;
  QString page = Head(context, r);
  // Unlike the result text, the page counts excluded positions too; these counts are kept as the
  // reading's counts.
  const ReadingCounts counts = CountReadings(r, ExcludedPositions::Counted);
  context.history.UprightCount = static_cast<qint16>(counts.upright);
  context.history.ReversedCount = static_cast<qint16>(counts.reversed);
  if (r.CommonMeaning == 0) {
    page += QStringLiteral("<FONT COLOR=BLUE>%1</FONT><BR>")
                .arg(EscapeMarkup(QCoreApplication::translate("ResultHtml", "正位置カード %1枚")).arg(counts.upright)) +
            kCrLf + kCrLf;
    page +=
        QStringLiteral("<FONT COLOR=RED>%1</FONT><BR>")
            .arg(EscapeMarkup(QCoreApplication::translate("ResultHtml", "逆位置カード %1枚")).arg(counts.reversed)) +
        kCrLf + kCrLf;
  }
  page += QStringLiteral("<A NAME =\"PICT\">") + kCrLf;

  // The map is written only when one was supplied and the table picture was just saved.
  if (map != nullptr && context.state.ImageJustSaved) {
    page += QStringLiteral("<IMG SRC=\"結果.BMP\" BORDER=0 USEMAP=\"#COMP\"><BR>") + kCrLf + kCrLf;
    page += QStringLiteral("<MAP NAME=\"COMP\">") + kCrLf;
    // Areas are listed from the last position down. Browsers use the first listed area where areas
    // overlap, so a higher-numbered position takes the click.
    for (int k = r.PositionCount; k >= 1; --k) {
      const ResultPosition& p = r.Positions[size_t(k - 1)];
      if (p.Excluded != 0) continue;
      const size_t at = size_t(k - 1);
      // A map shorter than the result gives an empty rectangle and label instead of reading past
      // its end.
      const QRect box = at < map->positions.size() ? map->positions[at] : QRect();
      const QString label = at < size_t(map->labels.size()) ? map->labels[qsizetype(at)] : QString();
      page += Area(box, Number(k), label, Texts(context, r, p.Card).Name);
    }
    int s = 0;
    for (const Special& special : SpecialsOf(r)) {
      if (special.used == 1) {
        page += Area(map->specials[size_t(s)], QString::fromUtf16(special.anchor),
                     QCoreApplication::translate("ResultHtml", special.title), Texts(context, r, special.card).Name);
      }
      // Counts every special, used or not, so the index stays aligned with the map's special
      // boxes.
      ++s;
    }
    page += QStringLiteral("</MAP>") + kCrLf;
  }
  // Cleared whether or not a map was written, so one saved picture serves one page.
  context.state.ImageJustSaved = false;

  // Every position, even an excluded one, adds a separator rule. The stop check comes after it,
  // and a stop drops the whole page.
  for (int k = 1; k <= r.PositionCount; ++k) {
    page += kRule + kCrLf;
    if (context.run.StopRequested) return std::nullopt;
    const ResultPosition& p = r.Positions[size_t(k - 1)];
    if (p.Excluded != 0) continue;
    page += QStringLiteral("<BR>") + kCrLf + QStringLiteral("<HR>") + kCrLf + kCrLf;
    // The anchor is the position number, the target of that position's map area.
    page += QStringLiteral("<A NAME =") + Number(k) + QStringLiteral(">") + kCrLf;
    page += SectionTitle(EscapeMarkup(p.Label));
    page += ConvertText(Texts(context, r, p.Card).Name, 1) + QStringLiteral("<BR>") + kCrLf;
    page += OrientationBlock(context, r, p.Card);
  }
  page += kRule + kCrLf;
  for (const Special& special : SpecialsOf(r)) {
    if (special.used != 1) continue;
    page += kCrLf + QStringLiteral("<HR>") + kCrLf + kCrLf;
    // These anchor names are the targets of the special cards' map areas.
    page += QStringLiteral("<A NAME =") + QString::fromUtf16(special.anchor) + QStringLiteral(">") + kCrLf;
    page += SectionTitle(EscapeMarkup(QCoreApplication::translate("ResultHtml", special.title)));
    page += ConvertText(Texts(context, r, special.card).Name, 1) + QStringLiteral("<BR>") + kCrLf;
    page += SpecialOrientationBlock(context, r, special.card);
  }
  page += kCrLf + kCrLf + QStringLiteral("<HR>") + kCrLf + kCrLf + kRule + kCrLf;
  page += QStringLiteral("</CENTER>") + kCrLf + QStringLiteral("</FONT>") + kCrLf + QStringLiteral("</BODY>") + kCrLf +
          QStringLiteral("</HTML>") + kCrLf + kRule + kCrLf;
  return page;
}

// Takes the table map only while the just-saved flag is set. A stop during composition returns
// false with nothing written; otherwise it returns what context.messages.tell gives for the write
// result.
bool WriteResultHtml(AppContext& context, const TableScene& table) {
  std::optional<ResultPictureMap> map;
  if (context.state.ImageJustSaved) map = MapOfTable(table, context.history.DisplayedResult.PositionCount);
  const std::optional<QString> page = ComposeResultHtml(context, map ? &*map : nullptr);
  if (!page) return false;
  return context.messages.tell(WriteTextFile(*page, context.appDir.path(u"結果.HTM")));
}

}  // namespace quillory
