/*
 * Paints the program's raster pictures: ten table backgrounds, the repeating bar tile, the meaning
 * panel frame, the menu background and the splash. Each picture starts as a black RGB32 image from
 * NewImage. FillPixels then sets every pixel from a colour function built out of blends (Mixed),
 * brightness factors (Scaled, Vignette) and fractal noise (Clouds), which is usually read through
 * a precomputed SmoothField. A QPainter then draws vector ornaments on top with the shared Shape,
 * Stroke, StarPath and CirclePath helpers. Whatever is painted later covers what came before, so
 * the order of the steps inside each picture matters.
 */
#include "pixomat/table_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

#include "pixomat/card_painter.h"
#include "pixomat/deck_style.h"
#include "pixomat/drawing_kit.h"

namespace quillory::pixomat {
namespace {

// The background painters use W and H; the other pictures pass their own sizes to the same
// helpers.
constexpr int W = kBackgroundSize.width();
constexpr int H = kBackgroundSize.height();

// Blends each channel linearly, with t clamped to 0..1 and the result rounded half up. Example:
// 0x22 (34) towards 0x0a (10) at t = 0.5 gives 34 - 12 + 0.5 = 22.5, which becomes 22. The result
// is always opaque.
QRgb Mixed(QRgb a, QRgb b, double t) {
  t = qBound(0.0, t, 1.0);
  auto channel = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// Factors above 1 brighten, and the clamp stops a channel from wrapping past 255. Example: 0x1e
// (30) times 0.9 gives 27.5, which becomes 27.
QRgb Scaled(QRgb colour, double factor) {
  auto channel = [factor](int x) { return qBound(0, int(x * factor + 0.5), 255); };
  return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

// Writes each scanline directly as QRgb, so the image must have 32 bits per pixel, as the
// Format_RGB32 images from NewImage do. colourAt is called once per pixel, row by row.
void FillPixels(QImage& image, const std::function<QRgb(int, int)>& colourAt) {
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = colourAt(x, y);
  }
}

// 1 in the middle, falling towards the corners.
double Vignette(int x, int y, int width, int height, double strength) {
  // dx and dy run from -1 at the edges to 0 at the centre. At a corner dx² + dy² = 2, so the
  // factor is 1 - strength. At an edge's midpoint the sum is 1, so the factor is 1 - strength/2.
  // With strength 0.45 a corner is therefore scaled by 0.55.
  const double dx = (x - width / 2.0) / (width / 2.0);
  const double dy = (y - height / 2.0) / (height / 2.0);
  return 1.0 - strength * std::min(1.0, (dx * dx + dy * dy) / 2.0);
}

// Fractal noise: a few octaves of value noise, 0..1.
double Clouds(double x, double y, double cell, quint32 seed, int octaves = 4) {
  // Each octave has half the weight of the one before and half its cell size, so finer detail
  // counts for less. Dividing by the summed weights keeps the result in ValueNoise's range. With 3
  // octaves the weights are 0.5, 0.25 and 0.125, which total 0.875.
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int i = 0; i < octaves; ++i) {
    // seed + i gives each octave its own pattern, so the octaves do not simply repeat one another.
    sum += ValueNoise(x, y, cell, seed + quint32(i)) * weight;
    total += weight;
    weight *= 0.5;
    cell /= 2;
  }
  return sum / total;
}

// Broad noise sampled every few pixels and interpolated in between: the fine detail would not
// show and costs most of the drawing time.
class SmoothField {
 public:
  // Samples are taken every kStep pixels. The two extra columns and rows make sure at() always has
  // a neighbour at i + 1 and j + 1, even for the last pixel and for sizes not divisible by kStep.
  // Example: a width of 1280 gives 322 columns, sampled at x = 0 to 1284, and pixel 1279 reads
  // columns 319 and 320. The value function is therefore also called just outside the picture.
  SmoothField(QSize size, const std::function<double(int, int)>& value)
      : columns_(size.width() / kStep + 2), rows_(size.height() / kStep + 2) {
    values_.resize(size_t(columns_ * rows_));
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < columns_; ++i) values_[size_t(j * columns_ + i)] = value(i * kStep, j * kStep);
    }
  }

  // Bilinear interpolation between the four surrounding samples. x and y must lie inside the size
  // given to the constructor and be non-negative. Example: x = 6 gives i = 1 and tx = 0.5, so the
  // value lies halfway between the samples at x = 4 and x = 8.
  double at(int x, int y) const {
    const int i = x / kStep;
    const int j = y / kStep;
    const double tx = double(x % kStep) / kStep;
    const double ty = double(y % kStep) / kStep;
    auto v = [this](int a, int b) { return values_[size_t(b * columns_ + a)]; };
    const double top = v(i, j) + (v(i + 1, j) - v(i, j)) * tx;
    const double bottom = v(i, j + 1) + (v(i + 1, j + 1) - v(i, j + 1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  static constexpr int kStep = 4;
  int columns_;
  int rows_;
  std::vector<double> values_;
};

// Hash01 with index i and channels 1 to 4 gives each sparkle its x, its y, a size value r and an
// alpha of at least 0.3. Only values of r above 0.985 become four-pointed stars scaled by
// `largest`; all others become dots. Because the dot radius grows with r², small dots are the most
// common.
void Sparkles(QPainter& p, const QSize& size, quint32 seed, int count, const QColor& colour, qreal largest) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(Hash01(i, 1, seed) * size.width(), Hash01(i, 2, seed) * size.height());
    const double r = Hash01(i, 3, seed);
    QColor c = colour;
    c.setAlphaF(float(0.3 + 0.7 * Hash01(i, 4, seed)));
    if (r > 0.985) {
      Shape(p, StarPath(at, 4, largest, largest * 0.22, 0), c, QColor(), 0);
    } else {
      p.setBrush(c);
      const qreal radius = 0.5 + r * r * 1.4;
      p.drawEllipse(at, radius, radius);
    }
  }
}

// The picture helpers here draw over the whole area, so the black fill shows only where a picture
// leaves gaps.
QImage NewImage(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// ---- backgrounds ----

QImage IndigoStars() {
  // A vertical gradient from indigo to near-black is multiplied by the vignette and by a haze
  // factor between 0.92 and 1.08. Over it go a faint gold dial and the star field.
  QImage image = NewImage(kBackgroundSize);
  const SmoothField haze(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 260, 101, 3); });
  FillPixels(image, [&](int x, int y) {
    const QRgb base = Mixed(qRgb(0x22, 0x28, 0x62), qRgb(0x0a, 0x0c, 0x26), double(y) / H);
    return Scaled(base, Vignette(x, y, W, H, 0.45) * (0.92 + 0.16 * haze.at(x, y)));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(W / 2.0, H / 2.0);
  const QColor gold(0xc9, 0xa2, 0x3f, 70);
  Stroke(p, CirclePath(centre, 360), gold, 1.5);
  Stroke(p, CirclePath(centre, 330), gold, 1);
  // There are 72 ticks, one every 5°, reaching out to the inner circle at 330. Every sixth tick
  // (every 30°) starts further in, at 300 instead of 322.
  for (int i = 0; i < 72; ++i) {
    const qreal angle = qDegreesToRadians(i * 5.0);
    const qreal inner = i % 6 == 0 ? 300 : 322;
    QPainterPath tick(centre + QPointF(std::cos(angle), std::sin(angle)) * inner);
    tick.lineTo(centre + QPointF(std::cos(angle), std::sin(angle)) * 330);
    Stroke(p, tick, gold, 1);
  }
  Sparkles(p, kBackgroundSize, 102, 520, QColor(0xf4, 0xe2, 0xa8), 7);
  return image;
}

// The felt combines broad nap noise with a grain of ±0.03 that changes from pixel to pixel, all
// under a strong vignette.
QImage GreenBaize() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField nap(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 120, 201, 3); });
  FillPixels(image, [&](int x, int y) {
    const double felt = 0.9 + 0.08 * nap.at(x, y) + 0.06 * (Hash01(x, y, 202) - 0.5);
    return Scaled(qRgb(0x1e, 0x5e, 0x3c), felt * Vignette(x, y, W, H, 0.55));
  });
  return image;
}

// Damask: a faint cloth weave under a grid of motifs, each a four-circle flower drawn in the
// pattern colour with a thin outlined star over it.
QImage BurgundyDamask() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField threads(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 90, 301, 2); });
  FillPixels(image, [&](int x, int y) {
    const double weave = 0.94 + 0.06 * threads.at(x, y);
    return Scaled(qRgb(0x62, 0x12, 0x24), weave * Vignette(x, y, W, H, 0.5));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor pattern(0x8a, 0x26, 0x3a, 90);
  // The grid steps 80 across and 70 down, and odd rows shift by 40. The loops start at -1 and run
  // one step past the edge so that motifs cut by the border still fill it. For row -1, row % 2 is
  // -1, which counts as true, so that row shifts like the other odd rows.
  for (int row = -1; row <= H / 80 + 1; ++row) {
    for (int column = -1; column <= W / 80 + 1; ++column) {
      const QPointF at(column * 80 + (row % 2 ? 40 : 0), row * 70);
      QPainterPath motif;
      for (int i = 0; i < 4; ++i) {
        const qreal angle = qDegreesToRadians(i * 90.0);
        motif.addEllipse(at + QPointF(std::cos(angle), std::sin(angle)) * 10, 9, 9);
      }
      // simplified() merges the four overlapping circles into one outline. Under the path's
      // default odd-even fill, the overlaps would otherwise be left empty.
      Shape(p, motif.simplified(), pattern, QColor(), 0);
      Shape(p, StarPath(at, 4, 22, 4, 45), QColor(), pattern, 1.2);
    }
  }
  return image;
}

// Planks 160 px tall, computed at every pixel instead of through a SmoothField because the grain
// is fine.
QImage Wood() {
  QImage image = NewImage(kBackgroundSize);
  FillPixels(image, [](int x, int y) {
    const int plank = y / 160;
    // Each plank gets its own seed and sideways shift, so the grain does not line up across seams.
    // Example: y = 330 falls in plank 2, whose seed is 427.
    const quint32 seed = 401 + quint32(plank) * 13;
    const double shift = Hash01(plank, 0, 400) * 900;
    // Dividing x by 9 stretches the noise along the plank. The sine of the grain then turns it
    // into bands like growth rings.
    const double grain = Clouds((x + shift) / 9.0, y * 1.0, 14, seed, 3);
    const double rings = 0.5 + 0.5 * std::sin(grain * 22 + y * 0.06);
    QRgb colour = Mixed(qRgb(0x5e, 0x3a, 0x1e), qRgb(0x8c, 0x5c, 0x32), rings * 0.7 + grain * 0.3);
    // The top two pixel rows of every plank form a dark seam.
    if (y % 160 < 2) colour = qRgb(0x2a, 0x18, 0x0c);
    return Scaled(colour, Vignette(x, y, W, H, 0.4));
  });
  return image;
}

// Stained paper under a faint ink compass: three circles, two star shapes and 24 ticks every 15°
// between radii 300 and 340.
QImage ParchmentMap() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField stain(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 220, 501, 4); });
  FillPixels(image, [&](int x, int y) {
    const double tone = stain.at(x, y);
    return Scaled(Mixed(qRgb(0xee, 0xdf, 0xba), qRgb(0xc8, 0xa8, 0x70), tone * 0.8), Vignette(x, y, W, H, 0.5));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(W / 2.0, H / 2.0);
  const QColor ink(0x6a, 0x48, 0x22, 70);
  for (qreal r : {340.0, 300.0, 180.0}) Stroke(p, CirclePath(centre, r), ink, 1.4);
  Shape(p, StarPath(centre, 8, 290, 60, -90), QColor(), ink, 1.2);
  Shape(p, StarPath(centre, 4, 200, 30, -90), QColor(0x6a, 0x48, 0x22, 24), ink, 1.2);
  QPainterPath meridians;
  for (int i = 0; i < 24; ++i) {
    const qreal angle = qDegreesToRadians(i * 15.0);
    meridians.moveTo(centre + QPointF(std::cos(angle), std::sin(angle)) * 300);
    meridians.lineTo(centre + QPointF(std::cos(angle), std::sin(angle)) * 340);
  }
  Stroke(p, meridians, ink, 1);
  return image;
}

QImage Nebula() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField violetField(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 420, 601, 5); });
  // Shifting x by 300 and using another seed keeps the teal clouds from tracing the violet ones.
  const SmoothField tealField(kBackgroundSize, [](int x, int y) { return Clouds(x + 300, y, 360, 611, 5); });
  FillPixels(image, [&](int x, int y) {
    const double violet = violetField.at(x, y);
    const double teal = tealField.at(x, y);
    QRgb colour = qRgb(0x05, 0x06, 0x12);
    colour = Mixed(colour, qRgb(0x5a, 0x22, 0x7a), std::pow(qMax(0.0, violet - 0.35) * 1.9, 1.6));
    colour = Mixed(colour, qRgb(0x1a, 0x6a, 0x82), std::pow(qMax(0.0, teal - 0.45) * 2.2, 1.8));
    return colour;
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sparkles(p, kBackgroundSize, 602, 700, QColor(0xf2, 0xf0, 0xff), 6);
  return image;
}

// A plain gradient with no noise. The stars are drawn before the wheel, so its silver lines lie
// over them.
QImage ZodiacWheel() {
  QImage image = NewImage(kBackgroundSize);
  FillPixels(image, [](int x, int y) {
    return Scaled(Mixed(qRgb(0x12, 0x1e, 0x46), qRgb(0x06, 0x0a, 0x20), double(y) / H), Vignette(x, y, W, H, 0.5));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sparkles(p, kBackgroundSize, 702, 380, QColor(0xe8, 0xee, 0xff), 5);
  const QPointF centre(W / 2.0, H / 2.0);
  const QColor silver(0xc0, 0xcc, 0xe0, 80);
  for (qreal r : {370.0, 320.0, 120.0}) Stroke(p, CirclePath(centre, r), silver, 1.4);
  // There are twelve spokes, one every 30°, from the inner circle at 120 to the outer one at 370.
  // A small circle of radius 12 sits midway between each pair of spokes, at radius 345, inside the
  // band between the circles at 320 and 370.
  for (int i = 0; i < 12; ++i) {
    const qreal angle = qDegreesToRadians(i * 30.0);
    const QPointF dir(std::cos(angle), std::sin(angle));
    QPainterPath spoke(centre + dir * 120);
    spoke.lineTo(centre + dir * 370);
    Stroke(p, spoke, silver, 1);
    const qreal middle = qDegreesToRadians(i * 30.0 + 15);
    Stroke(p, CirclePath(centre + QPointF(std::cos(middle), std::sin(middle)) * 345, 12), silver, 1);
  }
  Shape(p, StarPath(centre, 12, 110, 70, -90), QColor(), silver, 1);
  return image;
}

// Silk: diagonal sine folds whose phase is bent by broad noise, over a diagonal gradient.
QImage PurpleSilk() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField ripple(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 400, 801, 3); });
  FillPixels(image, [&](int x, int y) {
    // Along x alone, one fold repeats about every 2π/0.006 ≈ 1047 px. The ripple term adds up to 5
    // radians of warp.
    const double fold = std::sin(x * 0.006 + y * 0.004 + ripple.at(x, y) * 5.0);
    const double sheen = 0.5 + 0.5 * fold;
    const QRgb base = Mixed(qRgb(0x3a, 0x1a, 0x5a), qRgb(0x1e, 0x0c, 0x34), double(x + y) / (W + H));
    // Squaring the sheen narrows the highlights, and 0.45 caps how far they lift towards the light
    // violet.
    return Scaled(Mixed(base, qRgb(0x7a, 0x52, 0xa8), sheen * sheen * 0.45), Vignette(x, y, W, H, 0.35));
  });
  return image;
}

// Grained slate under a lattice of overlapping circles of radius 64. The circles stand 64 apart
// within a row, the rows stand 64·√3/2 ≈ 55.4 apart, and odd rows shift by 32.
QImage SlateFlowerOfLife() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField grain(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 200, 901, 4); });
  FillPixels(image, [&](int x, int y) {
    const double stone = 0.85 + 0.2 * grain.at(x, y) + 0.04 * (Hash01(x, y, 902) - 0.5);
    return Scaled(qRgb(0x2c, 0x32, 0x3a), stone * Vignette(x, y, W, H, 0.5));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor silver(0xb8, 0xc4, 0xd0, 46);
  constexpr qreal kRadius = 64;
  const qreal rowHeight = kRadius * std::sqrt(3.0) / 2;
  QPainterPath circles;
  for (int row = -1; row * rowHeight < H + kRadius; ++row) {
    for (int column = -1; column * kRadius < W + kRadius; ++column) {
      // With W = 1280, column 10 lands at x = W/2, plus the shift on odd rows. int(H / rowHeight /
      // 2) = 7, so row 7 lands at y = H/2.
      const QPointF at(W / 2.0 + (column - W / kRadius / 2) * kRadius + (row % 2 ? kRadius / 2 : 0),
                       H / 2.0 + (row - int(H / rowHeight / 2)) * rowHeight);
      circles.addEllipse(at, kRadius, kRadius);
    }
  }
  // All circles are put into one path and stroked in a single call.
  Stroke(p, circles, silver, 1.2);
  return image;
}

// Warm paper with a ±3% grain from pixel to pixel, washed with pink and blue blotches where the
// noise passes its thresholds. There is no vignette.
QImage PastelWash() {
  QImage image = NewImage(kBackgroundSize);
  const SmoothField pinkField(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 380, 1002, 4); });
  const SmoothField blueField(kBackgroundSize, [](int x, int y) { return Clouds(x, y, 420, 1003, 4); });
  FillPixels(image, [&](int x, int y) {
    const double paper = 0.97 + 0.03 * Hash01(x, y, 1001);
    const double pink = pinkField.at(x, y);
    const double blue = blueField.at(x, y);
    QRgb colour = qRgb(0xfb, 0xf7, 0xf2);
    colour = Mixed(colour, qRgb(0xf4, 0xc4, 0xd6), qMax(0.0, pink - 0.4) * 1.6);
    colour = Mixed(colour, qRgb(0xc4, 0xd8, 0xf2), qMax(0.0, blue - 0.45) * 1.8);
    return Scaled(colour, paper);
  });
  return image;
}

// ---- small pictures ----

void SeamlessMotif(QPainter& p, qreal x, qreal y, bool upper, const QColor& gold) {
  if (upper) {
    Shape(p, StarPath({x, y}, 4, 7, 2.4, -90), gold, QColor(), 0);
  } else {
    Shape(p, CirclePath({x, y}, 3.2), QColor(), gold, 1.2);
  }
}

}  // namespace

// Valid numbers are 1 to kBackgroundCount; any other number returns a null QImage.
QImage DrawBackground(int number) {
  switch (number) {
    case 1: return IndigoStars();
    case 2: return GreenBaize();
    case 3: return BurgundyDamask();
    case 4: return Wood();
    case 5: return ParchmentMap();
    case 6: return Nebula();
    case 7: return ZodiacWheel();
    case 8: return PurpleSilk();
    case 9: return SlateFlowerOfLife();
    case 10: return PastelWash();
    default: return QImage();
  }
}

// The gradients of the upper and lower tiles run in opposite directions, so the two bars mirror
// each other. Gold rules run along the top and bottom rows. A fainter rule sits 3 px in from the
// edge that faces away from the table: near the bottom for the upper tile and near the top for the
// lower tile.
QImage DrawBarTile(bool upper) {
  constexpr int kTileWidth = 48;
  QImage image = NewImage(QSize(kTileWidth, kBarHeight));
  QPainter p(&image);
  QLinearGradient shade(0, 0, 0, kBarHeight);
  shade.setColorAt(0, upper ? QColor(0x30, 0x36, 0x78) : QColor(0x14, 0x17, 0x3c));
  shade.setColorAt(1, upper ? QColor(0x14, 0x17, 0x3c) : QColor(0x30, 0x36, 0x78));
  p.fillRect(image.rect(), shade);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold(0xc9, 0xa2, 0x3f);
  p.fillRect(QRect(0, 0, kTileWidth, 1), gold);
  p.fillRect(QRect(0, kBarHeight - 1, kTileWidth, 1), gold);
  p.fillRect(QRect(0, upper ? kBarHeight - 4 : 3, kTileWidth, 1), QColor(0xc9, 0xa2, 0x3f, 110));
  // The motif at both edges is cut in half; two tiles side by side make it whole again.
  const qreal y = kBarHeight / 2.0 + (upper ? -1 : 1);
  SeamlessMotif(p, kTileWidth / 2.0, y, upper, gold);
  for (qreal x : {0.0, qreal(kTileWidth)}) Shape(p, CirclePath({x, y}, 1.6), gold, QColor(), 0);
  return image;
}

// Light parchment with only a weak vignette (0.12), so the text field stays even, inside a 9 px
// indigo band with gold lines, dots and corner fans.
QImage DrawMeaningFrame() {
  constexpr int kW = 400;
  constexpr int kH = 300;
  QImage image = NewImage(QSize(kW, kH));
  const SmoothField stain(QSize(kW, kH), [](int x, int y) { return Clouds(x, y, 90, 1101, 3); });
  FillPixels(image, [&](int x, int y) {
    const double tone = stain.at(x, y);
    return Scaled(Mixed(qRgb(0xf7, 0xef, 0xda), qRgb(0xe4, 0xd2, 0xa8), tone * 0.7), Vignette(x, y, kW, kH, 0.12));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, kW, kH);
  const QColor indigo(0x1c, 0x20, 0x56);
  const QColor gold(0xc9, 0xa2, 0x3f);
  QPainterPath band;
  band.addRect(all);
  // With the path's default odd-even fill, the inner rectangle cuts a hole, so only the 9 px band
  // is filled.
  band.addRect(all.adjusted(9, 9, -9, -9));
  Shape(p, band, indigo, QColor(), 0);
  QPainterPath lines;
  // Half-pixel insets centre the 1 px lines on pixel rows. The line at 2.5 runs inside the band;
  // the one at 11.5 runs just inside the field.
  lines.addRect(all.adjusted(2.5, 2.5, -2.5, -2.5));
  lines.addRect(all.adjusted(11.5, 11.5, -11.5, -11.5));
  Stroke(p, lines, gold, 1);
  // Dots every 10 px along y = 5.5, in the middle of the top and bottom band.
  for (int x = 20; x <= kW - 20; x += 10) {
    Shape(p, CirclePath({qreal(x), 5.5}, 1), gold, QColor(), 0);
    Shape(p, CirclePath({qreal(x), kH - 5.5}, 1), gold, QColor(), 0);
  }
  for (const QPointF& corner : {QPointF(0, 0), QPointF(kW, 0), QPointF(0, kH), QPointF(kW, kH)}) {
    // A non-zero coordinate means the corner is on the right or bottom edge, so the inward
    // direction there is negative.
    const QPointF inward(corner.x() ? -1 : 1, corner.y() ? -1 : 1);
    const QPointF at = corner + inward * 9;
    QPainterPath fan;
    fan.moveTo(at);
    // Qt measures angles counter-clockwise from three o'clock, with y pointing down, so each start
    // angle makes the 90° sweep face into the frame. Example: the top-left fan starts at 270°
    // (straight down) and sweeps to 0° (right).
    fan.arcTo(QRectF(at - QPointF(22, 22), QSizeF(44, 44)),
              corner.x() ? (corner.y() ? 90 : 180) : (corner.y() ? 0 : 270), 90);
    fan.closeSubpath();
    Shape(p, fan, indigo, gold, 1);
    Shape(p, StarPath(at + inward * 9, 4, 6, 1.8, 0), gold, QColor(), 0);
  }
  return image;
}

// The menu's version of the indigo table: a smaller haze and vignette, sparkles, and two gold
// circles around an outlined star.
QImage DrawMenuBackground() {
  constexpr int kW = 700;
  constexpr int kH = 500;
  QImage image = NewImage(QSize(kW, kH));
  const SmoothField haze(QSize(kW, kH), [](int x, int y) { return Clouds(x, y, 160, 1201, 3); });
  FillPixels(image, [&](int x, int y) {
    const QRgb base = Mixed(qRgb(0x26, 0x2c, 0x64), qRgb(0x10, 0x12, 0x30), double(y) / kH);
    return Scaled(base, Vignette(x, y, kW, kH, 0.35) * (0.94 + 0.12 * haze.at(x, y)));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sparkles(p, QSize(kW, kH), 1202, 200, QColor(0xf4, 0xe2, 0xa8), 5);
  const QColor gold(0xc9, 0xa2, 0x3f, 60);
  const QPointF centre(kW / 2.0, kH / 2.0);
  Stroke(p, CirclePath(centre, 200), gold, 1.2);
  Stroke(p, CirclePath(centre, 185), gold, 0.8);
  Shape(p, StarPath(centre, 8, 180, 70, -90), QColor(), gold, 1);
  return image;
}

// The layers go in this order: a misty sky, stars, a ring of twelve small stars, the moon and its
// glow, a fan of card backs, the glowing title and the subtitle. Each later layer covers the
// earlier ones.
QImage DrawSplash() {
  QImage image = NewImage(kSplashSize);
  const int w = kSplashSize.width();
  const int h = kSplashSize.height();
  const SmoothField haze(kSplashSize, [](int x, int y) { return Clouds(x, y, 200, 1301, 4); });
  FillPixels(image, [&](int x, int y) {
    QRgb colour = Mixed(qRgb(0x08, 0x0c, 0x2a), qRgb(0x2c, 0x14, 0x48), double(y) / h);
    const double mist = haze.at(x, y);
    colour = Mixed(colour, qRgb(0x4a, 0x2c, 0x7c), std::pow(qMax(0.0, mist - 0.4) * 1.6, 1.5));
    return Scaled(colour, Vignette(x, y, w, h, 0.4));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Sparkles(p, kSplashSize, 1302, 260, QColor(0xf4, 0xf0, 0xff), 6);

  const QPointF centre(w / 2.0, 214);
  const QColor gold(0xe0, 0xbc, 0x5a);
  QColor faint = gold;
  faint.setAlpha(80);
  Stroke(p, CirclePath(centre, 150), faint, 1.2);
  Stroke(p, CirclePath(centre, 138), faint, 0.8);
  for (int i = 0; i < 12; ++i) {
    // Subtracting 90° puts the first star at twelve o'clock, because y points down.
    const qreal angle = qDegreesToRadians(i * 30.0 - 90);
    Shape(p, StarPath(centre + QPointF(std::cos(angle), std::sin(angle)) * 144, 4, 5, 1.4, 0), gold, QColor(), 0);
  }

  // The moon, with a glow, up on the right.
  const QPointF moon(486, 86);
  QRadialGradient glow(moon, 70);
  glow.setColorAt(0, QColor(0xf8, 0xe8, 0xb0, 90));
  glow.setColorAt(1, QColor(0xf8, 0xe8, 0xb0, 0));
  // The gradient fills the whole image, but outside radius 70 its default pad spread repeats the
  // fully transparent end colour, so only the glow around the moon shows.
  p.fillRect(image.rect(), glow);
  // Cutting out a circle shifted up and to the right leaves a crescent lit on the lower left.
  Shape(p, CirclePath(moon, 30).subtracted(CirclePath(moon + QPointF(12, -8), 26)), QColor(0xfb, 0xee, 0xc4), QColor(),
        0);

  // A fan of card backs below the title.
  const QImage back = DrawTarotPicture(StyleOfImageSet(1), 79);
  // Each copy is rotated about the pivot (w/2, 470) in 11° steps from -33° to 33°, then moved 150
  // up along its rotated axis, which places the cards on an arc. save and restore keep the
  // transforms from building up between cards.
  for (int i = -3; i <= 3; ++i) {
    p.save();
    p.translate(w / 2.0, 470);
    p.rotate(i * 11.0);
    p.translate(0, -150);
    p.drawImage(QRectF(-24, -40, 48, 80), back);
    p.restore();
  }

  // The title is turned into a path so that it can be stroked for a glow, filled with a gradient
  // and centred on (w/2, 186) by its bounding box.
  QFont title = FixedFont(QStringLiteral("IPAPMincho"), 86);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  QPainterPath titlePath;
  titlePath.addText(0, 0, title, QStringLiteral("Quillory"));
  const QRectF bounds = titlePath.boundingRect();
  titlePath.translate(QPointF(w / 2.0, 186) - bounds.center());
  // spread takes the values 8, 5 and 2, giving pen widths 16, 10 and 4 at low alpha. The strokes
  // overlap, so the glow grows brighter near the letters.
  for (int spread = 8; spread >= 2; spread -= 3) Stroke(p, titlePath, QColor(0xf0, 0xc8, 0x60, 26), spread * 2);
  // The bounds are read after the translate, so the gradient spans the title where it is drawn.
  QLinearGradient fill(0, titlePath.boundingRect().top(), 0, titlePath.boundingRect().bottom());
  fill.setColorAt(0, QColor(0xff, 0xf2, 0xc0));
  fill.setColorAt(0.55, QColor(0xe6, 0xb8, 0x4c));
  fill.setColorAt(1, QColor(0xa8, 0x76, 0x24));
  p.setPen(QPen(QColor(0x3a, 0x22, 0x08), 1.4));
  p.setBrush(fill);
  p.drawPath(titlePath);

  // The subtitle goes in a full-width band from y 236 to 272, just below the title.
  DrawFittedText(p, QRectF(0, 236, w, 36), QStringLiteral("― 星と札が語る、あなたの物語 ―"),
                 QStringLiteral("IPAPMincho"), 24, 16, QColor(0xf0, 0xe4, 0xc4));
  return image;
}

}  // namespace quillory::pixomat
