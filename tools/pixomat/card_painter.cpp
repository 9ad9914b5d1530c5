/*
 * Paints tarot faces and backs at kCardSize into any QPainter, either a raster image or an SVG
 * document built by DrawSvg. PaintTarotPicture fills the card with fieldBottom and then
 * dispatches. kTarotBack goes to a back chosen by style.ground; 1-78 go to PaintFace, which layers
 * the field, border, art, numeral band and name band in that order; any other number keeps only
 * the fill. All variation comes from seeds built from style.seed, and on faces also from the card
 * number. Every back element is placed so that a half turn maps the back onto itself.
 */
#include "pixomat/card_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <functional>

#include "pixomat/card_list.h"
#include "pixomat/drawing_kit.h"
#include "pixomat/emblems.h"

namespace quillory::pixomat {
namespace {

constexpr int kWidth = kCardSize.width();
constexpr int kHeight = kCardSize.height();
// The divisor applied to each side of kCardSize when a texture is embedded in a vector document.
constexpr int kTextureReduction = 3;
const QPointF kArtCentre(40, 66);
const QRectF kNumeralBand(7, 7, 66, 15);
const QRectF kNameBand(7, 111, 66, 16);

// A texture value that is the same at (x, y) and at the point turned half round, so that a back
// shows nothing of which way up it lies.
double SymmetricNoise(int x, int y, double cell, quint32 seed) {
  // Swapping (x, y) with its half-turned point (kWidth-1-x, kHeight-1-y) swaps the two terms of
  // the average, so the value is identical at both points.
  return 0.5 * (ValueNoise(x, y, cell, seed) + ValueNoise(kWidth - 1 - x, kHeight - 1 - y, cell, seed));
}

// ---- the card field ----

// A field made pixel by pixel. A picture gets it pixel for pixel; a vector document cannot hold
// pixel work, so it gets the same field as an embedded picture at a third of the resolution (the
// texture is soft, and the smoothing a viewer scales it with hides the rest) to stay small.
void PaintTexture(QPainter& p, const std::function<QColor(int, int)>& colourAt) {
  // The field is always computed at full size; only the vector path shrinks it afterwards.
  QImage field(kCardSize, QImage::Format_RGB32);
  for (int y = 0; y < field.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(field.scanLine(y));
    for (int x = 0; x < field.width(); ++x) line[x] = colourAt(x, y).rgb();
  }
  if (!PaintsVectors(p)) {
    p.drawImage(QPoint(0, 0), field);
    return;
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(0, 0, kWidth, kHeight),
              field.scaled(kCardSize / kTextureReduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.restore();
}

void GradientField(QPainter& p, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(0, 0, 0, kHeight);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, kWidth, kHeight), GradientBrush(p, gradient));
}

// The colour fades from the given alpha at the centre to fully transparent at the radius. The fill
// covers the whole card, but nothing shows beyond the radius; the colour is taken by value, so
// changing its alpha leaves the caller's copy alone.
void Glow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  colour.setAlpha(0);
  glow.setColorAt(1, colour);
  p.fillRect(QRectF(0, 0, kWidth, kHeight), GradientBrush(p, glow));
}

void Stars(QPainter& p, quint32 seed, int count, const QColor& colour, bool symmetric) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    // Positions are inset 4 px from every edge and spread over the remaining width and height.
    // Hash01 with separate second arguments gives each star an independent position, alpha
    // (0.35-1.0) and radius (0.35-0.9).
    const qreal x = 4 + Hash01(i, 1, seed) * (kWidth - 8);
    const qreal y = 4 + Hash01(i, 2, seed) * (kHeight - 8);
    QColor c = colour;
    c.setAlphaF(float(0.35 + 0.65 * Hash01(i, 3, seed)));
    const qreal r = 0.35 + 0.55 * Hash01(i, 4, seed);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
    // The twin at (kWidth - x, kHeight - y) is the half-turned point in continuous coordinates,
    // which backs use to stay the same either way up.
    if (symmetric) p.drawEllipse(QPointF(kWidth - x, kHeight - y), r, r);
  }
}

void WatercolourBlobs(QPainter& p, quint32 seed, bool symmetric) {
  static const std::array<QColor, 5> kWashes = {QColor(0xf6, 0xc4, 0xd4), QColor(0xd6, 0xca, 0xf0),
                                                QColor(0xc4, 0xea, 0xd8), QColor(0xfb, 0xdc, 0xc0),
                                                QColor(0xc6, 0xdc, 0xf4)};
  for (int i = 0; i < 6; ++i) {
    const QPointF centre(Hash01(i, 11, seed) * kWidth, Hash01(i, 12, seed) * kHeight);
    const qreal radius = 22 + 26 * Hash01(i, 13, seed);
    // The wash colour is picked from the five tints by Mix(seed + i) modulo 5, independently of
    // position.
    QColor colour = kWashes[size_t(Mix(seed + quint32(i)) % kWashes.size())];
    colour.setAlpha(120);
    // The second point is the half-turned centre. Without symmetry the loop breaks after the
    // first, so a face gets 6 washes and a back gets 12 in mirrored pairs.
    for (const QPointF& at : {centre, QPointF(kWidth - centre.x(), kHeight - centre.y())}) {
      QRadialGradient wash(at, radius);
      wash.setColorAt(0, colour);
      wash.setColorAt(0.7, QColor(colour.red(), colour.green(), colour.blue(), 70));
      wash.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
      p.setPen(Qt::NoPen);
      p.setBrush(GradientBrush(p, wash));
      p.drawEllipse(at, radius, radius);
      if (!symmetric) break;
    }
  }
}

// The face field; texture and washes vary with the card so a deck does not look stamped.
void PaintFaceField(QPainter& p, const DeckStyle& style, int number) {
  // Scaling the card number by 7919 before Mix gives each card its own seed from the deck seed, so
  // fields differ between cards but repeat for the same deck and card.
  const quint32 seed = Mix(style.seed + quint32(number) * 7919U);
  switch (style.ground) {
    case Ground::Gradient: {
      GradientField(p, style.fieldTop, style.fieldBottom);
      Glow(p, kArtCentre, 46, QColor(0x5a, 0x66, 0xc0, 110));
      break;
    }
    case Ground::Parchment:
      PaintTexture(p, [&](int x, int y) {
        // dx and dy run from -1 at the edges to 1. The edge term is the cube of the clipped
        // elliptical distance: 0 at the centre, and 1 at a corner, where sqrt(0.6+0.6) exceeds 1
        // and is clipped. The field therefore darkens toward the rim.
        const double dx = (x - kWidth / 2.0) / (kWidth / 2.0);
        const double dy = (y - kHeight / 2.0) / (kHeight / 2.0);
        const double edge = std::pow(std::min(1.0, std::sqrt(dx * dx * 0.6 + dy * dy * 0.6)), 3);
        const double grain =
            ValueNoise(x, y, 9, seed) * 0.5 + ValueNoise(x, y, 3, seed + 1) * 0.25 + Hash01(x, y, seed + 2) * 0.1;
        return Blend(style.fieldTop, style.fieldBottom, edge * 0.9 + grain * 0.45);
      });
      break;
    case Ground::NightSky: {
      GradientField(p, style.fieldTop, style.fieldBottom);
      Glow(p, QPointF(40, 60), 50, QColor(0x3a, 0x5c, 0xa8, 90));
      // Antialiasing here affects only the stars; PaintFace restores the painter after the field,
      // so this hint does not outlive it.
      p.setRenderHint(QPainter::Antialiasing);
      Stars(p, seed, 40, QColor(0xf0, 0xf4, 0xff), false);
      break;
    }
    case Ground::Lacquer: {
      GradientField(p, style.fieldTop, style.fieldBottom);
      QLinearGradient sheen(0, 0, kWidth, kHeight);
      // A faint reddish band along the diagonal, peaking at 0.38 and transparent either side,
      // gives the lacquer a sheen.
      sheen.setColorAt(0.25, QColor(255, 255, 255, 0));
      sheen.setColorAt(0.38, QColor(255, 220, 220, 26));
      sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
      p.fillRect(QRect(0, 0, kWidth, kHeight), GradientBrush(p, sheen));
      Glow(p, kArtCentre, 44, QColor(0x70, 0x08, 0x16, 120));
      break;
    }
    case Ground::Watercolour: {
      PaintTexture(p, [&](int x, int y) {
        return Blend(style.fieldTop, style.fieldBottom, ValueNoise(x, y, 5, seed) * 0.6 + Hash01(x, y, seed) * 0.2);
      });
      p.setRenderHint(QPainter::Antialiasing);
      WatercolourBlobs(p, seed, false);
      break;
    }
  }
}

// ---- borders ----

void CornerStar(QPainter& p, QPointF at, qreal size, const QColor& colour) {
  // A four-pointed star whose inner radius is 0.32 of its outer size.
  Shape(p, StarPath(at, 4, size, size * 0.32), colour, QColor(), 0);
}

void PaintBorder(QPainter& p, const DeckStyle& style) {
  const QRectF card(0, 0, kWidth, kHeight);
  switch (style.border) {
    case Border::GoldDouble: {
      QPainterPath band;
      band.addRect(card);
      // Both rectangles are in one path, and QPainterPath's default odd-even fill makes the inner
      // one a hole, leaving a 4-px gold band round the card.
      band.addRect(card.adjusted(4, 4, -4, -4));
      Shape(p, band, style.frame, QColor(), 0);
      QPainterPath line;
      line.addRect(card.adjusted(5.5, 5.5, -5.5, -5.5));
      Stroke(p, line, style.frameLine, 1.1);
      for (const QPointF& corner : {QPointF(5.5, 5.5), QPointF(kWidth - 5.5, 5.5), QPointF(5.5, kHeight - 5.5),
                                    QPointF(kWidth - 5.5, kHeight - 5.5)}) {
        Shape(p, StarPath(corner, 4, 3.2, 1.2, 0), style.frameLine, QColor(), 0);
      }
      break;
    }
    case Border::InkFlourish: {
      QPainterPath outer;
      outer.addRect(card.adjusted(2.5, 2.5, -2.5, -2.5));
      Stroke(p, outer, style.frame, 1.6);
      QPainterPath inner;
      inner.addRect(card.adjusted(5.5, 5.5, -5.5, -5.5));
      Stroke(p, inner, style.frameLine, 1.1);
      for (int cx : {0, 1}) {
        for (int cy : {0, 1}) {
          // sx and sy flip toward the card's inside at each corner, so one curl shape is mirrored
          // into all four corners.
          const qreal sx = cx ? -1 : 1;
          const qreal sy = cy ? -1 : 1;
          const QPointF at(cx ? kWidth - 5.5 : 5.5, cy ? kHeight - 5.5 : 5.5);
          QPainterPath curl;
          curl.moveTo(at.x(), at.y() + sy * 9);
          curl.quadTo(at.x() + sx * 3, at.y() + sy * 3, at.x() + sx * 9, at.y());
          Stroke(p, curl, style.frame, 1.2);
          Shape(p, CirclePath(QPointF(at.x() + sx * 3.2, at.y() + sy * 3.2), 1.3), style.frameLine, QColor(), 0);
        }
      }
      break;
    }
    case Border::SilverStars: {
      QPainterPath outer;
      outer.addRoundedRect(card.adjusted(2, 2, -2, -2), 5, 5);
      Stroke(p, outer, style.frame, 1.6);
      QPainterPath inner;
      inner.addRoundedRect(card.adjusted(4.5, 4.5, -4.5, -4.5), 3.5, 3.5);
      Stroke(p, inner, QColor(style.frame.red(), style.frame.green(), style.frame.blue(), 120), 1.1);
      for (const QPointF& corner :
           {QPointF(8, 8), QPointF(kWidth - 8, 8), QPointF(8, kHeight - 8), QPointF(kWidth - 8, kHeight - 8)}) {
        CornerStar(p, corner, 3.6, style.frameLine);
      }
      break;
    }
    case Border::CrimsonNotched: {
      QPainterPath band;
      band.addRect(card);
      const qreal i = 5;
      // The octagonal hole inside the full-card rectangle leaves a band whose inner corners are
      // cut by 4 px, which gives the notches.
      band.addPolygon(
          QPolygonF({QPointF(i + 4, i), QPointF(kWidth - i - 4, i), QPointF(kWidth - i, i + 4),
                     QPointF(kWidth - i, kHeight - i - 4), QPointF(kWidth - i - 4, kHeight - i),
                     QPointF(i + 4, kHeight - i), QPointF(i, kHeight - i - 4), QPointF(i, i + 4), QPointF(i + 4, i)}));
      Shape(p, band, style.frame, QColor(), 0);
      QPainterPath edge;
      edge.addRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
      Stroke(p, edge, QColor(0, 0, 0), 1.1);
      QPainterPath line;
      line.addRect(card.adjusted(2.5, 2.5, -2.5, -2.5));
      Stroke(p, line, style.frameLine, 1.1);
      break;
    }
    case Border::SoftRound: {
      QPainterPath outer;
      outer.addRoundedRect(card.adjusted(3, 3, -3, -3), 8, 8);
      Stroke(p, outer, style.frame, 2);
      QPainterPath inner;
      inner.addRoundedRect(card.adjusted(6, 6, -6, -6), 6, 6);
      Stroke(p, inner, QColor(style.frameLine.red(), style.frameLine.green(), style.frameLine.blue(), 170), 1.1);
      break;
    }
  }
}

void PaintBand(QPainter& p, const DeckStyle& style, const QRectF& band) {
  QColor fill = style.band;
  // Watercolour bands are more translucent (alpha 200 against 235) so the washes show through.
  fill.setAlpha(style.ground == Ground::Watercolour ? 200 : 235);
  QPainterPath path;
  path.addRoundedRect(band, 2, 2);
  Shape(p, path, fill, style.frameLine, 0.8);
}

// ---- faces ----

QColor SuitColour(const DeckStyle& style, Suit suit) { return style.suitColours[size_t(int(suit) - 1)]; }

// Precondition: rank is 2-10 and index is below rank, since the table holds layouts for 2 to 10
// pips only. Offsets are relative to kArtCentre, with columns at ±17.
QPointF PipOffset(int rank, int index) {
  constexpr qreal kColumn = 17;
  struct Layout {
    int count;
    std::array<QPointF, 10> at;
  };
  static const std::array<Layout, 9> kLayouts = {{
      {2, {QPointF(0, -24), QPointF(0, 24)}},
      {3, {QPointF(0, -28), QPointF(0, 0), QPointF(0, 28)}},
      {4, {QPointF(-kColumn, -24), QPointF(kColumn, -24), QPointF(-kColumn, 24), QPointF(kColumn, 24)}},
      {5, {QPointF(-kColumn, -24), QPointF(kColumn, -24), QPointF(0, 0), QPointF(-kColumn, 24), QPointF(kColumn, 24)}},
      {6,
       {QPointF(-kColumn, -28), QPointF(kColumn, -28), QPointF(-kColumn, 0), QPointF(kColumn, 0), QPointF(-kColumn, 28),
        QPointF(kColumn, 28)}},
      {7,
       {QPointF(-kColumn, -28), QPointF(kColumn, -28), QPointF(0, -14), QPointF(-kColumn, 0), QPointF(kColumn, 0),
        QPointF(-kColumn, 28), QPointF(kColumn, 28)}},
      {8,
       {QPointF(-kColumn, -28), QPointF(kColumn, -28), QPointF(0, -14), QPointF(-kColumn, 0), QPointF(kColumn, 0),
        QPointF(0, 14), QPointF(-kColumn, 28), QPointF(kColumn, 28)}},
      {9,
       {QPointF(-kColumn, -30), QPointF(kColumn, -30), QPointF(-kColumn, -10), QPointF(kColumn, -10), QPointF(0, 0),
        QPointF(-kColumn, 10), QPointF(kColumn, 10), QPointF(-kColumn, 30), QPointF(kColumn, 30)}},
      {10,
       {QPointF(-kColumn, -30), QPointF(kColumn, -30), QPointF(0, -20), QPointF(-kColumn, -10), QPointF(kColumn, -10),
        QPointF(-kColumn, 10), QPointF(kColumn, 10), QPointF(0, 20), QPointF(-kColumn, 30), QPointF(kColumn, 30)}},
  }};
  return kLayouts[size_t(rank - 2)].at[size_t(index)];
}

void PaintPips(QPainter& p, const DeckStyle& style, const TarotCard& card) {
  const QColor colour = SuitColour(style, card.suit);
  // Fewer pips leave room for larger ones.
  const QSizeF pip = card.rank <= 6 ? QSizeF(16, 22) : card.rank <= 8 ? QSizeF(14, 20) : QSizeF(13, 18);
  for (int i = 0; i < card.rank; ++i) {
    const QPointF at = kArtCentre + PipOffset(card.rank, i);
    // Each pip rectangle is centred on its offset point.
    DrawSuitSymbol(p, card.suit, QRectF(at - QPointF(pip.width() / 2, pip.height() / 2), pip), colour, style.ink, 0.9);
  }
}

void PaintAce(QPainter& p, const DeckStyle& style, const TarotCard& card) {
  QColor glow = style.ink.accent;
  glow.setAlpha(110);
  Glow(p, kArtCentre, 34, glow);
  QPainterPath rays;
  // 24 rays every 15°, all starting at radius 24; odd ones end at 30 and even ones at 36, so the
  // lengths alternate round the ace.
  for (int i = 0; i < 24; ++i) {
    const qreal angle = qDegreesToRadians(i * 15.0);
    rays.moveTo(kArtCentre + QPointF(std::cos(angle), std::sin(angle)) * 24);
    rays.lineTo(kArtCentre + QPointF(std::cos(angle), std::sin(angle)) * (i % 2 ? 30 : 36));
  }
  Stroke(p, rays, style.ink.fill, 1);
  // A 40x56 suit symbol centred on the art point sits inside the ring of rays.
  DrawSuitSymbol(p, card.suit, QRectF(kArtCentre - QPointF(20, 28), QSizeF(40, 56)), SuitColour(style, card.suit),
                 style.ink, 1.3);
}

void PaintCourt(QPainter& p, const DeckStyle& style, const TarotCard& card) {
  p.save();
  // The origin moves 17 px above the art centre and the scale shrinks to 62%; restoring before the
  // suit symbol keeps the symbol in plain card coordinates below the mark.
  p.translate(kArtCentre + QPointF(0, -17));
  p.scale(0.62, 0.62);
  DrawCourtMark(p, card.rank, style.ink);
  p.restore();
  DrawSuitSymbol(p, card.suit, QRectF(kArtCentre + QPointF(-13, 3), QSizeF(26, 36)), SuitColour(style, card.suit),
                 style.ink, 1.1);
}

void PaintMajor(QPainter& p, const DeckStyle& style, const TarotCard& card) {
  p.save();
  p.translate(kArtCentre);
  p.scale(0.64, 0.64);
  DrawMajorEmblem(p, card.arcana, style.ink);
  p.restore();
}

void PaintNumeralBand(QPainter& p, const DeckStyle& style, const TarotCard& card) {
  PaintBand(p, style, kNumeralBand);
  // Majors show only their numeral, and courts their word numerals fitted from a smaller start.
  // Numbered cards put an 8x12 suit symbol at each end of the band and the numeral between them,
  // in a rectangle narrowed by 10 px on each side.
  if (card.suit == Suit::None) {
    DrawFittedText(p, kNumeralBand, card.numeral, style.numeralFont, 12, 9, style.text, true);
    return;
  }
  if (card.rank > 10) {
    DrawFittedText(p, kNumeralBand, card.numeral, style.numeralFont, 11, 7, style.text, true);
    return;
  }
  const QColor colour = SuitColour(style, card.suit);
  for (qreal x : {kNumeralBand.left() + 2, kNumeralBand.right() - 10}) {
    DrawSuitSymbol(p, card.suit, QRectF(x, kNumeralBand.top() + 1.5, 8, 12), colour, style.ink, 0.6);
  }
  DrawFittedText(p, kNumeralBand.adjusted(10, 0, -10, 0), card.numeral, style.numeralFont, 12, 7, style.text, true);
}

// The field is painted in the painter's first state, without antialiasing: the classic pictures'
// pixels depend on it.
void PaintFace(QPainter& p, const DeckStyle& style, int number) {
  // Later layers paint over earlier ones. The field is painted inside save/restore so its state
  // cannot leak, and antialiasing is switched on only for what lies on top of it.
  const TarotCard card = TarotCardAt(number);
  p.save();
  PaintFaceField(p, style, number);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintBorder(p, style);
  // suit None marks a major; rank 1 is an ace, 2-10 show pips and 11-14 are courts.
  if (card.suit == Suit::None) {
    PaintMajor(p, style, card);
  } else if (card.rank == 1) {
    PaintAce(p, style, card);
  } else if (card.rank <= 10) {
    PaintPips(p, style, card);
  } else {
    PaintCourt(p, style, card);
  }
  PaintNumeralBand(p, style, card);
  PaintBand(p, style, kNameBand);
  DrawFittedText(p, kNameBand.adjusted(2, 0, -2, 0), card.name, style.nameFont, 12, 8, style.text);
}

// ---- backs: every element is turned half round onto itself, like a real deck ----

void ClassicBack(QPainter& p, const DeckStyle& style) {
  // Equal top and bottom colours make the gradient a flat fill.
  GradientField(p, QColor(0x1c, 0x20, 0x5a), QColor(0x1c, 0x20, 0x5a));
  const QRectF inner(8, 8, kWidth - 16, kHeight - 16);
  // Both families of lines pass through the centre, so the lattice is the same either way up.
  QPainterPath lattice;
  for (int m = -20; m <= 20; ++m) {
    // The first family satisfies x - y = kWidth/2 - kHeight/2 + 10m. A half turn maps that
    // constant to kWidth/2 - kHeight/2 - 10m, which is line -m, so with m running from -20 to 20
    // the set maps onto itself. The x + y family behaves the same way. The extra 10 px at each end
    // carry the lines past the card.
    const qreal difference = kWidth / 2.0 - kHeight / 2.0 + 10 * m;
    const qreal sum = kWidth / 2.0 + kHeight / 2.0 + 10 * m;
    lattice.moveTo(difference - 10, -10);
    lattice.lineTo(difference + kHeight + 10, kHeight + 10);
    lattice.moveTo(sum + 10, -10);
    lattice.lineTo(sum - kHeight - 10, kHeight + 10);
  }
  // Clipping to the inner rectangle keeps the lattice off the border, which is painted over it
  // next.
  ClippedStroke(p, lattice, QColor(0xc9, 0xa2, 0x3f, 120), 1.1, inner);
  PaintBorder(p, style);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  Shape(p, CirclePath(centre, 22), QColor(0x1c, 0x20, 0x5a), style.frame, 1.6);
  Stroke(p, CirclePath(centre, 19), style.frameLine, 1.1);
  // Sixteen spikes at 22.5° steps alternate between lengths 17 and 13 from a base 7° wide at
  // radius 8. A half turn moves spike i to i+8, which has the same parity and so the same length.
  for (int i = 0; i < 16; ++i) {
    const qreal angle = qDegreesToRadians(i * 22.5);
    const QPointF dir(std::cos(angle), std::sin(angle));
    const qreal w = qDegreesToRadians(7.0);
    Shape(p,
          PolygonPath({centre + QPointF(std::cos(angle - w), std::sin(angle - w)) * 8, centre + dir * (i % 2 ? 13 : 17),
                       centre + QPointF(std::cos(angle + w), std::sin(angle + w)) * 8}),
          style.frame, QColor(), 0);
  }
  Shape(p, CirclePath(centre, 7.5), style.frameLine, style.frame, 1.1);
  for (const QPointF& at : {QPointF(40, 24), QPointF(40, kHeight - 24.0)})
    Shape(p, StarPath(at, 8, 6, 2.2), style.frame, QColor(), 0);
}

void ParchmentBack(QPainter& p, const DeckStyle& style) {
  const QColor dark(0x4a, 0x2e, 0x16);
  const QColor light(0x6e, 0x48, 0x26);
  // Both texture terms use SymmetricNoise, so the grain itself is unchanged by a half turn.
  PaintTexture(p, [&](int x, int y) {
    return Blend(dark, light,
                 SymmetricNoise(x, y, 7, style.seed) * 0.8 + SymmetricNoise(x, y, 2, style.seed + 5) * 0.3);
  });
  p.setRenderHint(QPainter::Antialiasing);
  const QColor cream(0xec, 0xdb, 0xb0);
  const QColor red(0xb4, 0x3a, 0x22);
  QPainterPath borders;
  borders.addRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7));
  borders.addRect(QRectF(6.5, 6.5, kWidth - 13, kHeight - 13));
  Stroke(p, borders, cream, 1.1);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  Stroke(p, CirclePath(centre, 28), cream, 1.2);
  Stroke(p, CirclePath(centre, 24), red, 1.1);
  // Four-pointed stars, rotated by -90° and -45°, coincide with themselves after a half turn.
  Shape(p, StarPath(centre, 4, 26, 5, -90), cream, dark, 1.1);
  Shape(p, StarPath(centre, 4, 17, 4, -45), red, dark, 1.1);
  Shape(p, CirclePath(centre, 3), dark, cream, 1.1);
  for (const QPointF& at : {QPointF(14, 14), QPointF(kWidth - 14.0, 14), QPointF(14, kHeight - 14.0),
                            QPointF(kWidth - 14.0, kHeight - 14.0), QPointF(40, 22), QPointF(40, kHeight - 22.0)}) {
    for (int i = 0; i < 4; ++i) {
      QPainterPath petal;
      // Four petals at right angles, 3.2 px from each rosette's centre.
      petal.addEllipse(at + QPointF(std::cos(i * M_PI / 2), std::sin(i * M_PI / 2)) * 3.2, 2.4, 2.4);
      Shape(p, petal, cream, QColor(), 0);
    }
    Shape(p, CirclePath(at, 1.6), red, QColor(), 0);
  }
}

void NightBack(QPainter& p, const DeckStyle& style) {
  GradientField(p, QColor(0x0a, 0x14, 0x36), QColor(0x0a, 0x14, 0x36));
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  QRadialGradient glow(centre, 60);
  glow.setColorAt(0, QColor(0x2a, 0x44, 0x8c));
  glow.setColorAt(1, QColor(0x0a, 0x14, 0x36, 0));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), GradientBrush(p, glow));
  // symmetric is true, so each star is also drawn at its half-turned point.
  Stars(p, style.seed, 36, QColor(0xf0, 0xf4, 0xff), true);
  Stroke(p, CirclePath(centre, 30), style.frame, 1.1);
  Stroke(p, CirclePath(centre, 26), QColor(style.frame.red(), style.frame.green(), style.frame.blue(), 140), 1.1);
  Shape(p, CirclePath(centre, 9), style.frameLine, style.frame, 1.1);
  for (int side : {-1, 1}) {
    const QPointF at = centre + QPointF(side * 17, 0);
    // Each crescent is a circle minus one shifted 4 px outward. side flips both the position and
    // the shift, so the two crescents are each other's half turn.
    const QPainterPath crescent = CirclePath(at, 8).subtracted(CirclePath(at + QPointF(side * 4, 0), 7));
    Shape(p, crescent, style.frameLine, QColor(), 0);
  }
  for (int i = 0; i < 8; ++i) {
    // Eight stars on a 38-px ring, offset 22.5° so that they fall between the axes.
    const qreal angle = qDegreesToRadians(i * 45.0 + 22.5);
    CornerStar(p, centre + QPointF(std::cos(angle), std::sin(angle)) * 38, 3, style.frameLine);
  }
  PaintBorder(p, style);
}

void CrimsonBack(QPainter& p, const DeckStyle& style) {
  p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0x0a, 0x02, 0x04));
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  // Twelve wedges fill every other 15° sector, clipped to the inner rectangle. A half turn adds 12
  // sectors, so filled sectors land on filled ones.
  for (int i = 0; i < 24; i += 2) {
    const qreal a = qDegreesToRadians(i * 15.0);
    const qreal b = qDegreesToRadians((i + 1) * 15.0);
    ClippedFill(p,
                PolygonPath({centre, centre + QPointF(std::cos(a), std::sin(a)) * 120,
                             centre + QPointF(std::cos(b), std::sin(b)) * 120}),
                QColor(0x6a, 0x08, 0x14), QRectF(9, 9, kWidth - 18, kHeight - 18));
  }
  // A chequered band of an even number of squares each way, the same either way up.
  constexpr int kColumns = 20;
  constexpr int kRows = 34;
  const qreal w = qreal(kWidth) / kColumns;
  const qreal h = qreal(kHeight) / kRows;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      // Only the outer two rings of cells are painted; the interior is skipped.
      if (i >= 2 && j >= 2 && i < kColumns - 2 && j < kRows - 2) continue;
      // A half turn maps cell (i, j) to (19 - i, 33 - j), whose sum is 52 - (i + j). 52 is even,
      // so every cell keeps its colour; this is why both counts must be even.
      p.setBrush((i + j) % 2 ? style.frame : QColor(0x0a, 0x02, 0x04));
      p.drawRect(QRectF(i * w, j * h, w, h));
    }
  }
  QPainterPath line;
  line.addRect(QRectF(8.5, 8.5, kWidth - 17, kHeight - 17));
  Stroke(p, line, style.frameLine, 1.1);
  for (int ring = 0; ring < 3; ++ring) {
    // Three eight-pointed stars of radius 20, 14 and 8, each turned a further 22.5° and
    // alternating between frame and background colour.
    const qreal r = 20 - ring * 6;
    Shape(p, StarPath(centre, 8, r, r * 0.62, -90 + ring * 22.5), ring % 2 ? QColor(0x0a, 0x02, 0x04) : style.frame,
          style.frameLine, 1.1);
  }
  Shape(p, CirclePath(centre, 3), style.frameLine, QColor(), 0);
}

void PastelBack(QPainter& p, const DeckStyle& style) {
  PaintTexture(p, [&](int x, int y) {
    return Blend(style.fieldTop, QColor(0xf0, 0xe8, 0xf6), SymmetricNoise(x, y, 6, style.seed) * 0.8);
  });
  p.setRenderHint(QPainter::Antialiasing);
  WatercolourBlobs(p, style.seed, true);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  QPainterPath flower = CirclePath(centre, 11);
  for (int i = 0; i < 6; ++i) {
    // Six circles of radius 11, centred 11 px out at 60° steps from 30°, are added to the path.
    // The path is only stroked, so the overlaps need no fill rule.
    const qreal angle = qDegreesToRadians(i * 60.0 + 30);
    flower.addEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 11, 11, 11);
  }
  Stroke(p, flower, style.frame, 1.1);
  Stroke(p, CirclePath(centre, 23), style.frame, 1.4);
  Stroke(p, CirclePath(centre, 27), style.frameLine, 1.1);
  for (const QPointF& at :
       {QPointF(40, 22), QPointF(40, kHeight - 22.0), QPointF(18, 40), QPointF(kWidth - 18.0, kHeight - 40.0),
        QPointF(kWidth - 18.0, 40), QPointF(18, kHeight - 40.0)}) {
    // The six stars form three pairs of points that the half turn swaps.
    Shape(p, StarPath(at, 6, 4, 1.8, -90), style.frameLine, QColor(), 0);
  }
  PaintBorder(p, style);
}

void PaintBack(QPainter& p, const DeckStyle& style) {
  switch (style.ground) {
    // These two backs start with a pixel texture that has to be painted without antialiasing, and
    // each switches the hint on itself afterwards. Every other back gets antialiasing from the
    // start.
    case Ground::Parchment: ParchmentBack(p, style); return;
    case Ground::Watercolour: PastelBack(p, style); return;
    default: break;
  }
  p.setRenderHint(QPainter::Antialiasing);
  switch (style.ground) {
    case Ground::Gradient: ClassicBack(p, style); break;
    case Ground::NightSky: NightBack(p, style); break;
    case Ground::Lacquer: CrimsonBack(p, style); break;
    default: break;
  }
}

}  // namespace

void PaintTarotPicture(QPainter& painter, const DeckStyle& style, int number) {
  painter.save();
  // The fill comes first, so a number that is neither a face nor the back still produces a plain
  // card in fieldBottom.
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), style.fieldBottom);
  if (number == kTarotBack) {
    PaintBack(painter, style);
  } else if (number >= 1 && number <= kTarotFaceCount) {
    PaintFace(painter, style, number);
  }
  painter.restore();
}

QImage DrawTarotPicture(const DeckStyle& style, int number) {
  // RGB32 carries no alpha; every pixel is covered by the fill in PaintTarotPicture.
  QImage image(kCardSize, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintTarotPicture(painter, style, number);
  return image;
}

QByteArray DrawTarotSvg(const DeckStyle& style, int number, const QString& title) {
  // The lambda captures style and number by reference, so it must run within this call.
  return DrawSvg(kCardSize, title, [&](QPainter& painter) { PaintTarotPicture(painter, style, number); });
}

}  // namespace quillory::pixomat
