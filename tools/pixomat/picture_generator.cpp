/*
 * Draws each selected card and table picture and writes it below the output folder, keeping every
 * written file's relative path and one message per failure in a GenerateResult. Tarot faces and
 * the back are drawn once per image set in that set's style, and rune pictures once in all. Each
 * card is reduced to 8 bits before its four orientations are made, so they share one palette.
 * Numbers outside each range are skipped without a message, and table pictures come last and only
 * when the selection asks for them.
 */
#include "pixomat/picture_generator.h"

#include "pixomat/card_list.h"
#include "pixomat/card_painter.h"
#include "pixomat/deck_style.h"
#include "pixomat/picture_writer.h"
#include "pixomat/rune_painter.h"
#include "pixomat/table_pictures.h"

namespace quillory::pixomat {
namespace {

// WritePicture returns an empty string on success, so an empty failure keeps the path; otherwise
// only the message is kept and the path is not listed as written.
void Record(GenerateResult& result, const QString& path, const QString& failure) {
  if (failure.isEmpty()) {
    result.written.append(path);
  } else {
    result.failures.append(failure);
  }
}

// One palette serves all four pictures of a card: turning an 8-bit picture keeps its colours.
template <typename PathOf>
void WriteCard(GenerateResult& result, const QString& outputDir, const QImage& upright, PathOf pathOf) {
  // Orientations returns the pictures in the order P, N, L, R, and pathOf is given the same index
  // 0-3 to name each one.
  const std::array<QImage, 4> pictures = Orientations(ToIndexed8(upright));
  for (int orientation = 0; orientation < 4; ++orientation) {
    const QString path = pathOf(orientation);
    Record(result, path, WritePicture(pictures[size_t(orientation)], outputDir, path));
  }
}

}  // namespace

// A count of 0 or less gives an empty list, which selects nothing.
QList<int> NumbersUpTo(int count) {
  QList<int> numbers;
  for (int n = 1; n <= count; ++n) numbers.append(n);
  return numbers;
}

GenerateResult GeneratePictures(const QString& outputDir, const PictureSelection& selection) {
  GenerateResult result;
  for (int set : selection.imageSets) {
    // An out-of-range set writes nothing and adds no failure, so a bad selection only shows as
    // fewer written files.
    if (set < 1 || set > kImageSetCount) continue;
    const DeckStyle& style = StyleOfImageSet(set);
    for (int number : selection.tarotNumbers) {
      // kTarotBack is the highest number accepted, so the card back is drawn along with the faces.
      if (number < 1 || number > kTarotBack) continue;
      WriteCard(result, outputDir, DrawTarotPicture(style, number),
                [&](int orientation) { return TarotPicturePath(set, orientation, number); });
    }
  }
  for (int number : selection.runeNumbers) {
    if (number < 1 || number > kRuneBack) continue;
    WriteCard(result, outputDir, DrawRunePicture(number),
              [&](int orientation) { return RunePicturePath(orientation, number); });
  }
  if (!selection.tablePictures) return result;

  for (int n = 1; n <= kBackgroundCount; ++n) {
    // Two digits, zero-padded: n = 3 gives PICT/BACK03.JPG, written as JPEG at WritePicture's
    // default quality.
    const QString path = QStringLiteral("PICT/BACK%1.JPG").arg(n, 2, 10, QLatin1Char('0'));
    Record(result, path, WritePicture(DrawBackground(n), outputDir, path));
  }
  for (const bool upper : {true, false}) {
    const QString path = upper ? QStringLiteral("PICT/BAR_U.BMP") : QStringLiteral("PICT/BAR_D.BMP");
    Record(result, path, WritePicture(DrawBarTile(upper), outputDir, path));
  }
  // Of the table pictures only the meaning frame is reduced to 8 bits; the others are written in
  // the format they were drawn in.
  Record(result, QStringLiteral("PICT/WAKU.BMP"),
         WritePicture(ToIndexed8(DrawMeaningFrame()), outputDir, QStringLiteral("PICT/WAKU.BMP")));
  Record(result, QStringLiteral("PICT/MENU_BK.JPG"),
         WritePicture(DrawMenuBackground(), outputDir, QStringLiteral("PICT/MENU_BK.JPG")));
  return result;
}

}  // namespace quillory::pixomat
