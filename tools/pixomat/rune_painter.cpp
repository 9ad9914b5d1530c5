/*
 * Paints rune tiles the size of a card: a noise-textured stone with a dark rim, a light bevel and
 * a shaded inner line, then for a face below kBlankRune its elder futhark stave cut in three
 * strokes, or on a darker stone a ring mark for the back. Staves are polylines on a 72-unit grid
 * centred on the card and scaled by kStaveScale. Each face seeds its stone from its own number, so
 * faces differ in texture while the back uses the base seed unchanged.
 */
#include "pixomat/rune_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

#include "pixomat/card_list.h"
#include "pixomat/card_painter.h"
#include "pixomat/drawing_kit.h"

namespace quillory::pixomat {
namespace {

constexpr int kWidth = kCardSize.width();
constexpr int kHeight = kCardSize.height();
// Base seed: the back uses it as it is, and each face adds its number before Mix.
constexpr quint32 kStoneSeed = 0x52554e45;
const QPointF kCentre(kWidth / 2.0, kHeight / 2.0);
// Stave units to pixels: the stave grid runs from -36 at the top to 36 at the foot.
constexpr qreal kStaveScale = 1.22;

using Polyline = std::vector<QPointF>;

// The 24 staves of the elder futhark in order, each as polylines on a grid 72 units high.
const std::array<std::vector<Polyline>, 24>& Staves() {
  // Built once, on the first call; a rune number minus one indexes it.
  static const std::array<std::vector<Polyline>, 24> staves = {{
      {{{-10, -36}, {-10, 36}}, {{-10, -10}, {14, -34}}, {{-10, 10}, {14, -14}}},  // fehu
      {{{-14, 36}, {-14, -36}, {14, -12}, {14, 36}}},                              // uruz
      {{{-10, -36}, {-10, 36}}, {{-10, -16}, {12, 0}, {-10, 16}}},                 // thurisaz
      {{{-10, -36}, {-10, 36}}, {{-10, -36}, {14, -14}}, {{-10, -14}, {14, 8}}},   // ansuz
      {{{-12, 36}, {-12, -36}, {12, -18}, {-12, 0}, {14, 36}}},                    // raidho
      {{{12, -24}, {-10, 0}, {12, 24}}},                                           // kenaz
      {{{-18, -30}, {18, 30}}, {{18, -30}, {-18, 30}}},                            // gebo
      {{{-10, 36}, {-10, -36}, {12, -18}, {-10, 0}}},                              // wunjo
      {{{-14, -36}, {-14, 36}}, {{14, -36}, {14, 36}}, {{-14, -12}, {14, 12}}},    // hagalaz
      {{{0, -36}, {0, 36}}, {{-14, -10}, {14, 10}}},                               // nauthiz
      {{{0, -36}, {0, 36}}},                                                       // isa
      {{{0, -30}, {-16, -14}, {0, 2}}, {{2, -2}, {18, 14}, {2, 30}}},              // jera
      {{{14, -24}, {0, -36}, {0, 36}, {-14, 24}}},                                 // eihwaz
      {{{18, -30}, {4, -18}, {-12, -36}, {-12, 36}, {4, 18}, {18, 30}}},           // perthro
      {{{0, -36}, {0, 36}}, {{-16, -30}, {0, -6}, {16, -30}}},                     // algiz
      {{{10, -34}, {-10, -6}, {10, 6}, {-10, 34}}},                                // sowilo
      {{{0, -36}, {0, 36}}, {{-16, -18}, {0, -36}, {16, -18}}},                    // tiwaz
      {{{-12, 36}, {-12, -36}, {12, -18}, {-12, 0}, {12, 18}, {-12, 36}}},         // berkano
      {{{-14, 36}, {-14, -36}, {0, -20}, {14, -36}, {14, 36}}},                    // ehwaz
      {{{-14, 36}, {-14, -36}, {14, -10}}, {{14, 36}, {14, -36}, {-14, -10}}},     // mannaz
      {{{-8, 36}, {-8, -36}, {12, -18}}},                                          // laguz
      {{{0, -22}, {16, 0}, {0, 22}, {-16, 0}, {0, -22}}},                          // ingwaz
      {{{-16, -36}, {-16, 36}, {16, -36}, {16, 36}, {-16, -36}}},                  // dagaz
      {{{-18, 32}, {14, -14}, {0, -36}, {-14, -14}, {18, 32}}},                    // othala
  }};
  return staves;
}

// Each polyline begins a new subpath with moveTo, so separate strokes are not joined. The number
// must be 1 to 24 to index the table.
QPainterPath StavePath(int number) {
  QPainterPath path;
  for (const Polyline& stroke : Staves()[size_t(number - 1)]) {
    path.moveTo(stroke.front());
    for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
  }
  return path;
}

// Grey stone with a little warmth; the back is darker so a face-down rune is never taken for the
// blank one. The texture is the same either way up, for the back's sake.
void PaintStone(QImage& image, quint32 seed, const QColor& dark, const QColor& light) {
  for (int y = 0; y < kHeight; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      auto noise = [&](int nx, int ny) {
        // The three weights sum to 1: coarse noise, fine noise and per-pixel hash.
        return ValueNoise(nx, ny, 15, seed) * 0.55 + ValueNoise(nx, ny, 5, seed + 1) * 0.3 +
               Hash01(nx, ny, seed + 2) * 0.15;
      };
      // Averaging a pixel's noise with that of its half-turn twin gives both the same value: pixel
      // (0, 0) and pixel (kWidth - 1, kHeight - 1) get equal colours.
      const double v = 0.5 * (noise(x, y) + noise(kWidth - 1 - x, kHeight - 1 - y));
      QColor colour = Blend(dark, light, v);
      // Of each pixel and its twin, the one earlier in row-major order uses its own place for the
      // speck hash and the other reuses that place, so specks are symmetric too; on an odd-sized
      // tile the centre pixel is its own twin.
      const bool firstOfPair = y * kWidth + x <= (kHeight - 1 - y) * kWidth + (kWidth - 1 - x);
      const double speck = firstOfPair ? Hash01(x, y, seed + 3) : Hash01(kWidth - 1 - x, kHeight - 1 - y, seed + 3);
      // darker(125) divides the brightness by 1.25.
      if (speck > 0.985) colour = colour.darker(125);
      line[x] = colour.rgb();
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(0, 0, kWidth, kHeight);
  QPainterPath rim;
  rim.addRect(tile);
  QPainterPath face;
  face.addRoundedRect(tile.adjusted(2, 2, -2, -2), 12, 12);
  // The full rectangle minus a rounded rectangle inset 2 pixels leaves a thin border plus filled
  // corners, so the stone looks rounded on a square picture.
  Shape(p, rim.subtracted(face), QColor(0x2e, 0x2b, 0x28), QColor(), 0);
  QPainterPath bevel;
  bevel.addRoundedRect(tile.adjusted(3.5, 3.5, -3.5, -3.5), 10.5, 10.5);
  // Translucent white just inside the rim reads as a raised bevel, and the fainter black line
  // further in as its shadow.
  Stroke(p, bevel, QColor(255, 255, 255, 60), 2.4);
  QPainterPath shade;
  shade.addRoundedRect(tile.adjusted(6, 6, -6, -6), 8, 8);
  Stroke(p, shade, QColor(0, 0, 0, 40), 1.2);
}

void CarveStave(QImage& image, int number) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(kCentre);
  // Scaling the painter scales pen widths too, so widths are divided by kStaveScale: 9.5 / 1.22 ≈
  // 7.8 units draws 9.5 pixels.
  p.scale(kStaveScale, kStaveScale);
  const QPainterPath stave = StavePath(number);
  // Wide dark shadow, then the red cut, then a thin light centre; each is drawn over the one
  // before.
  Stroke(p, stave, QColor(0x24, 0x20, 0x1d, 220), 9.5 / kStaveScale);
  Stroke(p, stave, QColor(0x9a, 0x36, 0x1e), 6.4 / kStaveScale);
  Stroke(p, stave, QColor(0xc4, 0x5c, 0x34, 150), 2.4 / kStaveScale);
}

void CarveBackMark(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Two rings of radius 22 and 14, each a 4-pixel dark line under a 1.6-pixel light line, around a
  // small filled dot.
  for (qreal radius : {22.0, 14.0}) {
    Stroke(p, CirclePath(kCentre, radius), QColor(0x1c, 0x1a, 0x18, 200), 4);
    Stroke(p, CirclePath(kCentre, radius), QColor(0xb8, 0xb4, 0xaa), 1.6);
  }
  Shape(p, CirclePath(kCentre, 4), QColor(0xb8, 0xb4, 0xaa), QColor(0x1c, 0x1a, 0x18), 1.4);
}

}  // namespace

QImage DrawRunePicture(int number) {
  QImage image(kCardSize, QImage::Format_RGB32);
  // The back is checked first so it gets the unmixed seed and the darker stone.
  if (number == kRuneBack) {
    PaintStone(image, kStoneSeed, QColor(0x3e, 0x3b, 0x37), QColor(0x62, 0x5d, 0x56));
    CarveBackMark(image);
    return image;
  }
  PaintStone(image, Mix(kStoneSeed + quint32(number)), QColor(0x7a, 0x75, 0x6c), QColor(0xb4, 0xae, 0xa2));
  // Only numbers from 1 to kBlankRune - 1 get a stave; the blank rune and any other number get
  // plain stone.
  if (number >= 1 && number < kBlankRune) CarveStave(image, number);
  return image;
}

}  // namespace quillory::pixomat
