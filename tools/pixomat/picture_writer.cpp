/*
 * Makes the four orientation pictures of a card, reduces a picture to an 8-bit palette by median
 * cut, builds tarot and rune file names, and writes a picture in the format its extension names.
 * ToIndexed8 counts each distinct colour, sorts the colours, then splits boxes of colours until
 * there are 256 boxes or none can be split. Each box's pixel-weighted average becomes a palette
 * entry, and every colour maps to its box's index. Orientations zeroes line padding so that files
 * written from the same picture match byte for byte.
 */
#include "pixomat/picture_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "datafiles/picture_paths.h"

namespace quillory::pixomat {
namespace {

constexpr int kPaletteSize = 256;

struct ColourCount {
  QRgb colour;
  int count;
};

// Channel 0 is red, 1 green, and any other number blue.
int Channel(QRgb colour, int channel) {
  return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

// A group of distinct colours that becomes one palette entry; measure must run after its colours
// change so that widestChannel, range and pixels describe them.
struct Box {
  std::vector<ColourCount> colours;
  int widestChannel = 0;
  int range = 0;
  qint64 pixels = 0;

  void measure() {
    // Starting at -1 lets the first channel win even when all its values are equal, so
    // widestChannel is set for any non-empty box; ties go to the lower channel because the test is
    // strict.
    range = -1;
    pixels = 0;
    for (const ColourCount& entry : colours) pixels += entry.count;
    for (int channel = 0; channel < 3; ++channel) {
      int low = 255;
      int high = 0;
      for (const ColourCount& entry : colours) {
        low = std::min(low, Channel(entry.colour, channel));
        high = std::max(high, Channel(entry.colour, channel));
      }
      if (high - low > range) {
        range = high - low;
        widestChannel = channel;
      }
    }
  }

  QRgb average() const {
    qint64 sum[3] = {0, 0, 0};
    qint64 total = 0;
    for (const ColourCount& entry : colours) {
      for (int channel = 0; channel < 3; ++channel)
        sum[channel] += qint64(Channel(entry.colour, channel)) * entry.count;
      total += entry.count;
    }
    // Adding half the total before dividing rounds to nearest: a sum of 5 over 2 pixels gives (5 +
    // 1) / 2 = 3. Both halves of a split are non-empty, so total is positive for every box the
    // splitting makes.
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
  }
};

// A turned picture's lines may end in bytes nobody wrote, and the BMP writer copies whole lines;
// zeroed, they cannot make two runs differ.
void ClearLinePadding(QImage& image) {
  // Bytes a line's pixels really use, rounded up: 101 pixels at 8 bits use 101 bytes, while QImage
  // pads each line to a multiple of 4, here 104.
  const qsizetype used = (qsizetype(image.width()) * image.depth() + 7) / 8;
  if (used >= image.bytesPerLine()) return;
  for (int y = 0; y < image.height(); ++y)
    std::memset(image.scanLine(y) + used, 0, size_t(image.bytesPerLine() - used));
}

}  // namespace

std::array<QImage, 4> Orientations(const QImage& upright) {
  // A quarter turn clockwise in Qt's downward-y coordinates; mirroring on both axes below is a
  // half turn.
  const QImage sideways = upright.transformed(QTransform().rotate(90));
  std::array<QImage, 4> pictures = {upright, upright.mirrored(true, true), sideways, sideways.mirrored(true, true)};
  for (QImage& picture : pictures) ClearLinePadding(picture);
  return pictures;
}

QImage ToIndexed8(const QImage& image) {
  // Alpha is forced to 0xff when counting and again when mapping, so both look the same colour up
  // by the same key.
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) ++counts[line[x] | 0xff000000U];
  }
  // The hash's order changes from run to run; sorting makes the palette depend on the picture alone.
  std::vector<ColourCount> colours;
  colours.reserve(size_t(counts.size()));
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) colours.push_back({it.key(), it.value()});
  std::sort(colours.begin(), colours.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });

  std::vector<Box> boxes(1);
  boxes[0].colours = std::move(colours);
  boxes[0].measure();
  // Ends at 256 boxes, or earlier when no box holds two colours.
  while (int(boxes.size()) < kPaletteSize) {
    // Split the box with the widest spread of one channel, weighted by how many pixels it holds.
    int best = -1;
    qint64 bestScore = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      const Box& box = boxes[size_t(i)];
      if (box.colours.size() < 2) continue;
      // A box spanning 100 values over 400 pixels scores 100 × 21 = 2100; one spanning 20 over
      // 10000 pixels scores 20 × 101 = 2020, so the first is split first. The square root keeps
      // large flat areas from taking all the entries.
      const qint64 score = qint64(box.range) * (1 + qint64(std::sqrt(double(box.pixels))));
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    // No box has two colours left, which happens when the picture has fewer than 256 colours; the
    // palette is then that much shorter.
    if (best < 0) break;
    Box& box = boxes[size_t(best)];
    const int channel = box.widestChannel;
    // The stable sort keeps the earlier colour order among equal channel values, so the split
    // depends only on the picture.
    std::stable_sort(box.colours.begin(), box.colours.end(), [channel](const ColourCount& a, const ColourCount& b) {
      return Channel(a.colour, channel) < Channel(b.colour, channel);
    });
    const qint64 total = box.pixels;
    qint64 running = 0;
    size_t split = 1;
    // Stops at the weighted median. Counts 1, 1, 8 (total 10): running reaches 1, then 2, and the
    // loop ends because i + 1 < 3 fails, so split = 2 gives {1, 1} and {8}. The bound keeps at
    // least one colour in the upper box.
    for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
      running += box.colours[i].count;
      split = i + 1;
      if (running * 2 >= total) break;
    }
    Box upper;
    upper.colours.assign(box.colours.begin() + qsizetype(split), box.colours.end());
    box.colours.resize(split);
    box.measure();
    upper.measure();
    boxes.push_back(std::move(upper));
  }

  QList<QRgb> palette;
  QHash<QRgb, int> index;
  // The boxes partition the distinct colours, so the index map has an entry for every pixel of the
  // source.
  for (int i = 0; i < int(boxes.size()); ++i) {
    palette.append(boxes[size_t(i)].average());
    for (const ColourCount& entry : boxes[size_t(i)].colours) index.insert(entry.colour, i);
  }
  QImage result(source.size(), QImage::Format_Indexed8);
  result.setColorTable(palette);
  // The resolution is copied so the written file keeps the drawn picture's dots per metre.
  result.setDotsPerMeterX(source.dotsPerMeterX());
  result.setDotsPerMeterY(source.dotsPerMeterY());
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = result.scanLine(y);
    for (int x = 0; x < source.width(); ++x) out[x] = uchar(index.value(line[x] | 0xff000000U));
  }
  return result;
}

QString TarotPicturePath(int imageSet, int orientation, int number) {
  // Orientation 0-3 indexes both the letter and the folder, and ImageSetFolderNames takes the set
  // counted from zero.
  const QChar letter = QLatin1Char(kOrientationLetters[size_t(orientation)]);
  const QString folder = ImageSetFolderNames(imageSet - 1)[size_t(orientation)];
  return TarotPictureStem(folder, letter, number) + QStringLiteral(".BMP");
}

QString RunePicturePath(int orientation, int number) {
  const QChar letter = QLatin1Char(kOrientationLetters[size_t(orientation)]);
  return RunePictureStem(letter, number) + QStringLiteral(".BMP");
}

QString WritePicture(const QImage& picture, const QString& folder, const QString& path, int jpegQuality) {
  const QString target = QDir(folder).filePath(path);
  // mkpath also succeeds when the folder is already there, so rewriting a picture needs no special
  // case.
  if (!QDir().mkpath(QFileInfo(target).absolutePath()))
    return QCoreApplication::translate("PictureWriter", "フォルダを作れません: %1").arg(target);
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Qt's writer knows JPEG as "jpeg", not "jpg"; other extensions such as bmp are passed on
  // lower-cased.
  QImageWriter writer(target, suffix == QLatin1String("jpg") ? "jpeg" : suffix.toLatin1());
  if (suffix == QLatin1String("jpg")) writer.setQuality(jpegQuality);
  // The message names the full target path, followed by the writer's own error text.
  if (!writer.write(picture)) return target + QStringLiteral(": ") + writer.errorString();
  return QString();
}

}  // namespace quillory::pixomat
