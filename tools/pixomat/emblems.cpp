/*
 * Draws the vector emblems for card faces: one function per major arcanum, four court marks and
 * the four suit symbols. Major emblems and court marks are drawn about the origin in a 100-unit
 * box, with coordinates of roughly -50 to 50, in whatever transform the painter already has, using
 * colours from an Ink. Suit shapes are built in a 20 by 28 frame and scaled by DrawSuitSymbol to
 * fit a box. Every later shape covers earlier ones, so the order of calls is the layering. All
 * three public entry points wrap their work in save and restore, so pen, brush and transform
 * changes made inside stay local.
 */
#include "pixomat/emblems.h"

#include <QPainter>
#include <QtMath>

#include <cmath>
#include <tuple>

#include "pixomat/drawing_kit.h"

namespace quillory::pixomat {
namespace {

// Outline width of the emblems, in units of their 100-unit box.
constexpr qreal kLine = 2.6;

// Angles run clockwise on screen because Qt's y axis points down: 0 is to the right, 90 straight
// down, and 270 or -90 straight up.
QPointF Polar(QPointF centre, qreal radius, qreal degrees) {
  const qreal angle = qDegreesToRadians(degrees);
  return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}

// This is an open two-point path, meant for Stroke or Tube rather than a fill.
QPainterPath Line(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

// Each ray is its own subpath from radius inner to radius outer, spaced 360/count degrees apart
// starting at offsetDegrees. Twelve rays fall 30 degrees apart, and a count of 1 gives a single
// ray at offsetDegrees.
QPainterPath Rays(QPointF centre, int count, qreal inner, qreal outer, qreal offsetDegrees = 0) {
  QPainterPath path;
  for (int i = 0; i < count; ++i) {
    const qreal angle = offsetDegrees + i * 360.0 / count;
    path.moveTo(Polar(centre, inner, angle));
    path.lineTo(Polar(centre, outer, angle));
  }
  return path;
}

QPainterPath Heart(QPointF centre, qreal scale) {
  QPainterPath path;
  // Control points are given for scale 1 and multiplied out. At scale 1 the curve stays within x
  // -33..33 and y -27..27 of the centre, with the point at the bottom (y 27) and the dip at y -13.
  auto at = [&](qreal x, qreal y) { return QPointF(centre.x() + x * scale, centre.y() + y * scale); };
  path.moveTo(at(0, 27));
  path.cubicTo(at(-33, 3), at(-27, -27), at(0, -13));
  path.cubicTo(at(27, -27), at(33, 3), at(0, 27));
  path.closeSubpath();
  return path;
}

QPainterPath Lemniscate(QPointF centre, qreal size) {
  QPainterPath path;
  // This is the lemniscate of Bernoulli: x = size cos t / (1 + sin^2 t) and y = size sin t cos t /
  // (1 + sin^2 t). It spans -size..size across and about ±0.354 size vertically, so size 24 gives
  // a figure eight 48 wide and about 17 tall. Step 72 lands back on t = 0, so the path closes
  // without closeSubpath.
  constexpr int kSteps = 72;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal t = 2 * M_PI * i / kSteps;
    const qreal d = 1 + std::sin(t) * std::sin(t);
    const QPointF point(centre.x() + size * std::cos(t) / d, centre.y() + size * std::sin(t) * std::cos(t) / d);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  return path;
}

// A chalice in the suit symbols' 20 x 28 frame.
QPainterPath CupBowl() {
  // The bowl runs from the rim at y -11 down to y 1.5 and is 17 units wide. With the rim, stem and
  // foot that DrawCupShape adds, the cup spans y -13.2 to 13.5, inside the frame's 28-unit height.
  QPainterPath bowl;
  bowl.moveTo(-8.5, -11);
  bowl.lineTo(8.5, -11);
  bowl.cubicTo(8.5, -2, 5, 1.5, 0, 1.5);
  bowl.cubicTo(-5, 1.5, -8.5, -2, -8.5, -11);
  bowl.closeSubpath();
  return bowl;
}

void DrawCupShape(QPainter& painter, const QColor& colour, const QColor& line, qreal width) {
  Shape(painter, CupBowl(), colour, line, width);
  QPainterPath rim;
  rim.addEllipse(QPointF(0, -11), 8.5, 2.2);
  // The rim is drawn over the bowl's top edge in a lighter colour so the mouth reads as an
  // opening.
  Shape(painter, rim, colour.lighter(125), line, width);
  QPainterPath stem;
  stem.addRect(QRectF(-1.3, 1.5, 2.6, 8.5));
  stem.addEllipse(QPointF(0, 5.5), 2.8, 1.6);
  // simplified merges the stem rectangle and its knob into one outline, so no line is drawn where
  // they overlap.
  Shape(painter, stem.simplified(), colour, line, width);
  QPainterPath foot;
  foot.moveTo(-7, 13.5);
  foot.quadTo(-4, 9.5, 0, 9.5);
  foot.quadTo(4, 9.5, 7, 13.5);
  foot.closeSubpath();
  Shape(painter, foot, colour, line, width);
}

void DrawSwordShape(QPainter& painter, const QColor& blade, const QColor& hilt, const QColor& line, qreal width) {
  // The blade runs from its tip at y -14 down to the guard at 5.5; the fuller line drawn down its
  // middle is thinner than the outline.
  Shape(painter, PolygonPath({{0, -14}, {3, -10}, {3, 5.5}, {-3, 5.5}, {-3, -10}}), blade, line, width);
  Stroke(painter, Line({0, -10}, {0, 3.5}), line, width * 0.7);
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-8, 5.5, 16, 2.8), 1.2, 1.2);
  Shape(painter, guard, hilt, line, width);
  QPainterPath grip;
  grip.addRect(QRectF(-1.4, 8.3, 2.8, 4.0));
  Shape(painter, grip, hilt.darker(150), line, width);
  Shape(painter, CirclePath({0, 13.2}, 1.9), hilt, line, width);
}

void DrawWandShape(QPainter& painter, const QColor& wood, const QColor& leaf, const QColor& line, qreal width) {
  // Three leaves tilted -40, +40 and 0 degrees are each drawn in their own translated and rotated
  // frame around the top of the staff. They come first so that the staff, starting at y -10,
  // covers their bases.
  for (const auto& [x, y, angle] :
       {std::tuple{-3.6, -11.2, -40.0}, std::tuple{3.6, -11.2, 40.0}, std::tuple{0.0, -13.2, 0.0}}) {
    painter.save();
    painter.translate(x, y);
    painter.rotate(angle);
    QPainterPath blade;
    blade.addEllipse(QPointF(0, 0), 1.7, 3.3);
    Shape(painter, blade, leaf, line, width);
    painter.restore();
  }
  QPainterPath staff;
  staff.addRoundedRect(QRectF(-2.8, -10, 5.6, 24), 2.6, 2.6);
  Shape(painter, staff, wood, line, width);
  // Two slanted bands are drawn across the staff.
  Stroke(painter, Line({-2.6, -3}, {2.6, -4}), line, width);
  Stroke(painter, Line({-2.6, 5}, {2.6, 4}), line, width);
}

void DrawCoinShape(QPainter& painter, const QColor& gold, const QColor& line, qreal width) {
  Shape(painter, CirclePath({0, 0}, 9.5), gold, line, width);
  Stroke(painter, CirclePath({0, 0}, 7.6), line, width * 0.8);
  QPainterPath star;
  // Six points at 144-degree steps trace a pentagram and return to the start, since 5 × 144 = 720,
  // which is two full turns. The path stays open and is only stroked.
  for (int i = 0; i <= 5; ++i) {
    const QPointF point = Polar({0, 0}, 7.0, -90 + i * 144);
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  Stroke(painter, star, line, width * 0.8);
}

// ---- the major arcana ----

void Fool(QPainter& p, const Ink& ink) {
  // The sun at the upper right is drawn as twelve rays from radius 10 to 14 around a disc of
  // radius 7.
  Stroke(p, Rays({28, -38}, 12, 10, 14), ink.accent, 2);
  Shape(p, CirclePath({28, -38}, 7), ink.accent, ink.line, kLine);
  // The ground runs along the bottom edge of the box, at y 50.
  Shape(p, PolygonPath({{-50, 38}, {-18, 34}, {4, 37}, {14, 40}, {20, 50}, {-50, 50}}), ink.fill.darker(130), ink.line,
        kLine);
  // A jester's cap: the fool's bells.
  for (int side : {-1, 1}) {
    // side = -1 mirrors the horn to the left; its tip at (side × 38, -10) is where the bell is
    // placed.
    QPainterPath horn;
    horn.moveTo(side * 6, 16);
    horn.quadTo(side * 14, -8, side * 38, -10);
    horn.quadTo(side * 24, 0, side * 20, 16);
    horn.closeSubpath();
    Shape(p, horn, ink.accent, ink.line, kLine);
    Shape(p, CirclePath({side * 38.0, -10}, 4.5), ink.fill, ink.line, 1.8);
  }
  // The middle horn is drawn after the side ones so it sits in front; its bell is centred just
  // above its tip at (2, -32).
  QPainterPath middle;
  middle.moveTo(-9, 16);
  middle.quadTo(-8, -20, 2, -32);
  middle.quadTo(4, -8, 9, 16);
  middle.closeSubpath();
  Shape(p, middle, ink.fill, ink.line, kLine);
  Shape(p, CirclePath({2, -33}, 4.5), ink.accent, ink.line, 1.8);
  // The band is drawn last and covers the horns' bases at y 16.
  QPainterPath band;
  band.addRoundedRect(QRectF(-23, 14, 46, 10), 4, 4);
  Shape(p, band, ink.fill, ink.line, kLine);
  for (int x : {-14, 0, 14}) Shape(p, StarPath({qreal(x), 19}, 4, 3.4, 1.4, 0), ink.accent, ink.line, 0.8);
}

void Magician(QPainter& p, const Ink& ink) {
  // The lemniscate floats above the wand as a tube: a 4-wide fill stroke over a 6.6-wide outline.
  Tube(p, Lemniscate({0, -32}, 24), ink.fill, ink.line, 4, 1.3);
  QPainterPath wand;
  wand.addRoundedRect(QRectF(-3.5, -14, 7, 48), 3, 3);
  Shape(p, wand, ink.accent, ink.line, kLine);
  // Knobs are drawn at both ends of the wand after it, so they cover the ends of its -14..34 body.
  Shape(p, CirclePath({0, -15}, 5), ink.fill, ink.line, kLine);
  Shape(p, CirclePath({0, 35}, 5), ink.fill, ink.line, kLine);
  QPainterPath table;
  table.addRect(QRectF(-40, 41, 80, 6));
  Shape(p, table, ink.fill, ink.line, kLine);
}

void Priestess(QPainter& p, const Ink& ink) {
  // Each pillar's shaft is drawn before its capital and base, so those cap it.
  auto pillar = [&](qreal x, const QColor& fill, const QColor& line) {
    QPainterPath shaft;
    shaft.addRect(QRectF(x - 6, -34, 12, 76));
    Shape(p, shaft, fill, line, kLine);
    QPainterPath capital;
    capital.addRect(QRectF(x - 9, -42, 18, 8));
    capital.addRect(QRectF(x - 9, 40, 18, 7));
    Shape(p, capital, fill, line, kLine);
  };
  // The left pillar swaps colours, using line as fill and fill as outline, so the two pillars read
  // as dark and light.
  pillar(-34, ink.line, ink.fill);
  pillar(34, ink.accent, ink.line);
  QPainterPath scroll;
  scroll.addRoundedRect(QRectF(-11, -24, 22, 28), 3, 3);
  Shape(p, scroll, ink.accent, ink.line, kLine);
  for (int y : {-16, -9, -2}) Stroke(p, Line({-6, qreal(y)}, {6, qreal(y)}), ink.line, 1.5);
  // The crescent is the larger circle minus one shifted 7 units up, which leaves a bowl that is
  // open at the top and thickest at the bottom.
  const QPainterPath moon = CirclePath({0, 26}, 15).subtracted(CirclePath({0, 19}, 14));
  Shape(p, moon, ink.fill, ink.line, kLine);
}

void Empress(QPainter& p, const Ink& ink) {
  // A heart carries a Venus sign: a ring at (0, -2) of radius 10, a stem down to y 28 and a
  // crossbar at y 19, all drawn as tubes.
  Shape(p, Heart({0, 8}, 1.35), ink.fill, ink.line, kLine);
  Tube(p, CirclePath({0, -2}, 10), ink.accent, ink.line, 3.6, 1.2);
  Tube(p, Line({0, 8}, {0, 28}), ink.accent, ink.line, 3.6, 1.2);
  Tube(p, Line({-9, 19}, {9, 19}), ink.accent, ink.line, 3.6, 1.2);
  // Five stars sit on an arc of radius 34 around (0, -12), at 200, 235, 270, 305 and 340 degrees.
  // Since 270 is straight up, the arc curves over the heart.
  for (int i = 0; i < 5; ++i) {
    Shape(p, StarPath(Polar({0, -12}, 34, 200 + i * 35), 5, 5, 2.2), ink.accent, ink.line, 1.2);
  }
}

void Emperor(QPainter& p, const Ink& ink) {
  // The throne is a box seen from one corner. Its top face, darker right face and front face are
  // drawn in that order, so the front's edges lie on top.
  Shape(p, PolygonPath({{-26, 6}, {-14, -4}, {32, -4}, {20, 6}}), ink.accent, ink.line, kLine);
  Shape(p, PolygonPath({{20, 6}, {32, -4}, {32, 34}, {20, 44}}), ink.fill.darker(140), ink.line, kLine);
  QPainterPath front;
  front.addRect(QRectF(-26, 6, 46, 38));
  Shape(p, front, ink.fill, ink.line, kLine);
  QPainterPath inset;
  inset.addRect(QRectF(-19, 13, 32, 24));
  // An inset panel is drawn on the front as an outline only.
  Stroke(p, inset, ink.line, 1.6);
  // An orb with a band is drawn, and above it a cross made of two tubes.
  Shape(p, CirclePath({3, -17}, 12), ink.accent, ink.line, kLine);
  Stroke(p, Line({-9, -17}, {15, -17}), ink.line, 2);
  Tube(p, Line({3, -29}, {3, -45}), ink.fill, ink.line, 3.2, 1.2);
  Tube(p, Line({-4, -39}, {10, -39}), ink.fill, ink.line, 3.2, 1.2);
}

void Hierophant(QPainter& p, const Ink& ink) {
  QPainterPath steps;
  steps.addRect(QRectF(-30, 38, 60, 7));
  steps.addRect(QRectF(-20, 31, 40, 7));
  // Two stacked steps are merged so no line shows where they touch.
  Shape(p, steps.simplified(), ink.fill.darker(125), ink.line, kLine);
  // The triple cross is one path of four subpaths. Tube outlines every bar in one pass and then
  // fills them all, so the fill covers the outline where the bars cross.
  QPainterPath cross;
  cross.moveTo(0, -46);
  cross.lineTo(0, 31);
  cross.moveTo(-9, -34);
  cross.lineTo(9, -34);
  cross.moveTo(-14, -22);
  cross.lineTo(14, -22);
  cross.moveTo(-19, -10);
  cross.lineTo(19, -10);
  Tube(p, cross, ink.fill, ink.line, 4.4, 1.3);
  Shape(p, CirclePath({0, -47}, 4), ink.accent, ink.line, 2);
  for (int side : {-1, 1}) {
    p.save();
    // Each key is drawn in a frame moved to (±22, 14) and tilted ±20 degrees, so the two keys lean
    // apart symmetrically.
    p.translate(side * 22, 14);
    p.rotate(side * 20);
    Tube(p, Line({0, -16}, {0, 10}), ink.accent, ink.line, 2.6, 1);
    // The ring is stroked twice with no fill, wide in the line colour and then narrow in the
    // accent, the same layering that Tube uses.
    Shape(p, CirclePath({0, -18}, 5), QColor(), ink.line, 3.6);
    Shape(p, CirclePath({0, -18}, 5), QColor(), ink.accent, 1.8);
    Tube(p, Line({0, 8}, {5, 8}), ink.accent, ink.line, 2.4, 1);
    Tube(p, Line({0, 3}, {4, 3}), ink.accent, ink.line, 2.4, 1);
    p.restore();
  }
}

void Lovers(QPainter& p, const Ink& ink) {
  // A sun is drawn above two hearts of scale 0.95 set side by side, one in each ink colour.
  Stroke(p, Rays({0, -32}, 16, 12, 19), ink.accent, 2);
  Shape(p, CirclePath({0, -32}, 9), ink.accent, ink.line, kLine);
  Shape(p, Heart({-12, 16}, 0.95), ink.fill, ink.line, kLine);
  Shape(p, Heart({12, 16}, 0.95), ink.accent, ink.line, kLine);
}

void Chariot(QPainter& p, const Ink& ink) {
  // The canopy with its curved top comes first, then its posts and stars, then the car, whose top
  // at y -4 covers the posts' lower ends.
  QPainterPath roof;
  roof.moveTo(-34, -30);
  roof.quadTo(0, -46, 34, -30);
  roof.lineTo(34, -26);
  roof.lineTo(-34, -26);
  roof.closeSubpath();
  Shape(p, roof, ink.accent, ink.line, kLine);
  for (int x : {-30, 30}) Tube(p, Line({qreal(x), -26}, {qreal(x), -4}), ink.fill, ink.line, 2.4, 1);
  for (int x : {-16, 0, 16}) Shape(p, StarPath({qreal(x), -33}, 5, 3.4, 1.4), ink.fill, ink.line, 0.8);
  QPainterPath box;
  box.addRect(QRectF(-34, -4, 68, 26));
  Shape(p, box, ink.fill, ink.line, kLine);
  Shape(p, CirclePath({0, 8}, 5), ink.accent, ink.line, 1.8);
  Stroke(p, Line({-18, 6}, {-6, 8}), ink.line, 2.2);
  Stroke(p, Line({18, 6}, {6, 8}), ink.line, 2.2);
  // Two wheels of radius 13 sit at x ±21, each with six spokes from radius 3 to 12 and a hub drawn
  // last.
  for (int x : {-21, 21}) {
    Shape(p, CirclePath({qreal(x), 30}, 13), ink.accent, ink.line, kLine);
    Stroke(p, Rays({qreal(x), 30}, 6, 3, 12), ink.line, 1.6);
    Shape(p, CirclePath({qreal(x), 30}, 3.2), ink.fill, ink.line, 1.4);
  }
}

void Strength(QPainter& p, const Ink& ink) {
  Tube(p, Lemniscate({0, -38}, 12), ink.accent, ink.line, 2.6, 1);
  // An 18-point star forms the lion's mane, with the ears and face drawn after it; the face circle
  // of radius 19 covers the inner parts of the ears at (±14, -8).
  Shape(p, StarPath({0, 8}, 18, 36, 26), ink.fill, ink.line, kLine);
  Shape(p, CirclePath({-14, -8}, 6), ink.accent, ink.line, kLine);
  Shape(p, CirclePath({14, -8}, 6), ink.accent, ink.line, kLine);
  Shape(p, CirclePath({0, 8}, 19), ink.accent, ink.line, kLine);
  // The eyes and nose use the line colour for fill; width 0 leaves them without an outline.
  Shape(p, CirclePath({-7, 3}, 2.6), ink.line, ink.line, 0);
  Shape(p, CirclePath({7, 3}, 2.6), ink.line, ink.line, 0);
  Shape(p, PolygonPath({{-4.5, 10}, {4.5, 10}, {0, 15}}), ink.line, ink.line, 1);
  // The mouth runs out to both sides from the nose tip at (0, 15).
  QPainterPath mouth;
  mouth.moveTo(-6, 20);
  mouth.quadTo(0, 17, 0, 15);
  mouth.quadTo(0, 17, 6, 20);
  Stroke(p, mouth, ink.line, 1.8);
}

void Hermit(QPainter& p, const Ink& ink) {
  // Twelve rays, offset 15 degrees, surround the lantern's light.
  Stroke(p, Rays({0, -4}, 12, 28, 38, 15), ink.accent, 2);
  // The hanging ring is stroked twice with no fill, so it stays open.
  Shape(p, CirclePath({0, -42}, 4), QColor(), ink.line, 3.4);
  Shape(p, CirclePath({0, -42}, 4), QColor(), ink.fill, 1.6);
  Shape(p, PolygonPath({{-9, -38}, {9, -38}, {17, -28}, {-17, -28}}), ink.fill, ink.line, kLine);
  QPainterPath glass;
  glass.addRect(QRectF(-14, -28, 28, 44));
  Shape(p, glass, ink.accent, ink.line, kLine);
  Shape(p, StarPath({0, -6}, 6, 11, 5.5), ink.fill, ink.line, 1.8);
  QPainterPath base;
  base.addRect(QRectF(-17, 16, 34, 7));
  Shape(p, base, ink.fill, ink.line, kLine);
  // The lantern posts are stroked over the edges of the glass after the light star, so they frame
  // it.
  Stroke(p, Line({-14, -28}, {-14, 16}), ink.line, 3);
  Stroke(p, Line({14, -28}, {14, 16}), ink.line, 3);
  Tube(p, Line({-30, -44}, {-30, 48}), ink.fill.darker(120), ink.line, 3, 1);
}

void Wheel(QPainter& p, const Ink& ink) {
  Shape(p, CirclePath({0, 0}, 40), ink.fill, ink.line, kLine);
  Shape(p, CirclePath({0, 0}, 31), ink.accent, ink.line, kLine);
  // Eight spokes run from the hub to the inner rim, offset 22.5 degrees, stroked wide in the line
  // colour and then narrow in the fill colour. The hub drawn next hides their inner ends.
  Stroke(p, Rays({0, 0}, 8, 8, 31, 22.5), ink.line, 3.4);
  Stroke(p, Rays({0, 0}, 8, 8, 31, 22.5), ink.fill, 1.6);
  Shape(p, CirclePath({0, 0}, 8), ink.fill, ink.line, kLine);
  // Eight studs sit at radius 35.5, midway between the rims at 31 and 40, on the spoke angles.
  for (int i = 0; i < 8; ++i) Shape(p, CirclePath(Polar({0, 0}, 35.5, i * 45 + 22.5), 2.4), ink.line, ink.line, 0);
}

void Justice(QPainter& p, const Ink& ink) {
  // The upright sword has its tip at y -46, with the guard, grip and pommel below it.
  Shape(p, PolygonPath({{0, -46}, {4, -39}, {4, 20}, {-4, 20}, {-4, -39}}), ink.accent, ink.line, kLine);
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-15, 20, 30, 5), 2, 2);
  Shape(p, guard, ink.fill, ink.line, kLine);
  QPainterPath grip;
  grip.addRect(QRectF(-2.5, 25, 5, 12));
  Shape(p, grip, ink.fill.darker(140), ink.line, kLine);
  Shape(p, CirclePath({0, 40}, 4), ink.fill, ink.line, kLine);
  Tube(p, Line({-34, -24}, {34, -24}), ink.fill, ink.line, 3.4, 1.2);
  Shape(p, CirclePath({0, -24}, 4), ink.fill, ink.line, 2);
  // Each pan hangs from the beam at x ±30 by two strings that start at (x, -24) and spread 10
  // units each way down to y 2.
  for (int side : {-1, 1}) {
    const qreal x = side * 30;
    QPainterPath strings;
    strings.moveTo(x, -24);
    strings.lineTo(x - 10, 2);
    strings.moveTo(x, -24);
    strings.lineTo(x + 10, 2);
    Stroke(p, strings, ink.line, 1.5);
    QPainterPath pan;
    pan.moveTo(x - 13, 2);
    pan.cubicTo(x - 11, 12, x + 11, 12, x + 13, 2);
    pan.closeSubpath();
    Shape(p, pan, ink.fill, ink.line, kLine);
  }
}

void HangedMan(QPainter& p, const Ink& ink) {
  QPainterPath gallows;
  gallows.addRect(QRectF(-36, -46, 72, 7));
  gallows.addRect(QRectF(-36, -46, 7, 94));
  gallows.addRect(QRectF(29, -46, 7, 94));
  // The crossbar and the two posts are merged into one outline.
  Shape(p, gallows.simplified(), ink.fill, ink.line, kLine);
  Stroke(p, Line({0, -39}, {0, -33}), ink.line, 2);
  // The halo surrounds the head, which is at the bottom because the figure hangs upside down.
  Stroke(p, Rays({0, 27}, 12, 10, 15), ink.accent, 2.2);
  // Hung by one foot; the free leg crosses behind the knee.
  QPainterPath legs;
  // The path runs from the rope down the straight leg to the hip at y -4, then out along the bent
  // leg to (15, -13) and back to (1, -22) across the other leg.
  legs.moveTo(0, -33);
  legs.lineTo(0, -4);
  legs.moveTo(0, -4);
  legs.lineTo(15, -13);
  legs.lineTo(1, -22);
  Tube(p, legs, ink.accent, ink.line, 4.5, 1.2);
  QPainterPath arms;
  arms.moveTo(-5, 0);
  arms.lineTo(-13, 9);
  arms.lineTo(-5, 15);
  arms.moveTo(5, 0);
  arms.lineTo(13, 9);
  arms.lineTo(5, 15);
  Tube(p, arms, ink.accent, ink.line, 3.4, 1.1);
  // The body and head are drawn after the limbs so they cover the limb ends.
  QPainterPath body;
  body.addRoundedRect(QRectF(-7, -6, 14, 24), 4, 4);
  Shape(p, body, ink.fill, ink.line, kLine);
  Shape(p, CirclePath({0, 26}, 7), ink.accent, ink.line, kLine);
}

void Death(QPainter& p, const Ink& ink) {
  QPainterPath handle;
  // The handle is a quadratic curve from the bottom left up to near (8, -40); the blade drawn
  // after it covers the top end.
  handle.moveTo(-20, 46);
  handle.quadTo(-6, 0, 8, -40);
  Tube(p, handle, ink.fill.darker(130), ink.line, 4, 1.3);
  QPainterPath blade;
  blade.moveTo(9, -42);
  blade.cubicTo(-10, -52, -36, -42, -46, -18);
  blade.cubicTo(-30, -33, -10, -36, 7, -31);
  blade.closeSubpath();
  Shape(p, blade, ink.accent, ink.line, kLine);
  // Five petals of radius 6 sit at distance 6.5 around (22, 24), starting straight up and 72
  // degrees apart, with the centre drawn on top.
  for (int i = 0; i < 5; ++i) Shape(p, CirclePath(Polar({22, 24}, 6.5, i * 72 - 90), 6), ink.accent, ink.line, 1.8);
  Shape(p, CirclePath({22, 24}, 4), ink.fill, ink.line, 1.6);
  Tube(p, Line({22, 34}, {22, 48}), ink.fill.darker(120), ink.line, 2.2, 1);
}

void Temperance(QPainter& p, const Ink& ink) {
  QPainterPath stream;
  stream.moveTo(-11, -29);
  stream.cubicTo(8, -34, 26, -12, 20, 6);
  // The stream is drawn first so the cups lie over it.
  Tube(p, stream, ink.accent, ink.line, 4, 1);
  // Each cup is drawn in a frame that is moved, rotated and scaled by 1.6. The outline width is
  // divided by 1.6 so it comes out kLine wide after scaling: 2.6 / 1.6 = 1.625 units in the cup
  // frame.
  for (const auto& [x, y, angle] : {std::tuple{-20.0, -14.0, 25.0}, std::tuple{20.0, 22.0, 0.0}}) {
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.scale(1.6, 1.6);
    DrawCupShape(p, ink.fill, ink.line, kLine / 1.6);
    p.restore();
  }
  Shape(p, StarPath({-24, 36}, 4, 6, 2), ink.accent, ink.line, 1);
  Shape(p, StarPath({26, -36}, 4, 6, 2), ink.accent, ink.line, 1);
}

void Devil(QPainter& p, const Ink& ink) {
  for (int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(side * 8, -14);
    horn.cubicTo(side * 26, -24, side * 30, -36, side * 22, -48);
    horn.cubicTo(side * 38, -38, side * 34, -18, side * 20, -8);
    horn.closeSubpath();
    Shape(p, horn, ink.fill, ink.line, kLine);
  }
  // The face circle takes the line colour as fill and the fill colour as outline, so the accent
  // pentagram stroked over it stands out.
  Shape(p, CirclePath({0, 10}, 28), ink.line, ink.fill, kLine);
  QPainterPath star;
  for (int i = 0; i <= 5; ++i) {
    // Starting at 90 degrees, which is straight down, makes the pentagram inverted, with one point
    // down and two up.
    const QPointF point = Polar({0, 10}, 24, 90 + i * 144);
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  Stroke(p, star, ink.accent, 2.6);
  // Two chain rings at (±36, 40) are linked by lines running toward the centre.
  for (int side : {-1, 1}) Shape(p, CirclePath({side * 36.0, 40}, 4), QColor(), ink.fill, 2.2);
  Stroke(p, Line({-32, 40}, {-8, 40}), ink.fill, 1.6);
  Stroke(p, Line({8, 40}, {32, 40}), ink.fill, 1.6);
}

void Tower(QPainter& p, const Ink& ink) {
  QPainterPath tower;
  tower.addRect(QRectF(-15, -20, 30, 66));
  // Three battlements on top are merged with the body by simplified into one outline.
  for (int x : {-15, -4, 7}) tower.addRect(QRectF(x, -27, 8, 8));
  Shape(p, tower.simplified(), ink.fill, ink.line, kLine);
  for (const QRectF& window : {QRectF(-8, -6, 5, 9), QRectF(3, 8, 5, 9), QRectF(-8, 22, 5, 9)}) {
    QPainterPath w;
    w.addRect(window);
    // The windows are filled with the line colour and have no outline.
    Shape(p, w, ink.line, ink.line, 0);
  }
  p.save();
  // The falling crown is drawn in a frame moved to (24, -30) and tilted 28 degrees.
  p.translate(24, -30);
  p.rotate(28);
  Shape(p, PolygonPath({{-9, 4}, {-11, -6}, {-5, -1}, {0, -9}, {5, -1}, {11, -6}, {9, 4}}), ink.accent, ink.line, 2);
  p.restore();
  // A zigzag bolt of seven vertices runs from the upper right corner down to (2, -10).
  Shape(p, PolygonPath({{44, -50}, {16, -28}, {26, -26}, {2, -10}, {30, -30}, {20, -32}, {38, -50}}), ink.accent,
        ink.line, 1.8);
  for (const QPointF& drop : {QPointF(-30, -10), QPointF(-36, 14), QPointF(32, 4), QPointF(38, 26), QPointF(-28, 36)}) {
    Shape(p, CirclePath(drop, 2.6), ink.accent, ink.line, 1);
  }
}

void Star(QPainter& p, const Ink& ink) {
  // The large star has eight points of radius 32 with the first pointing up. The smaller star's
  // rotation of -67.5 equals -90 + 22.5, which puts its points in the gaps between the large
  // star's points.
  Shape(p, StarPath({0, -4}, 8, 32, 11), ink.fill, ink.line, kLine);
  Shape(p, StarPath({0, -4}, 8, 16, 7, -67.5), ink.accent, ink.line, 1.6);
  // Seven small eight-point stars are placed around the edge.
  for (const QPointF& at : {QPointF(-36, -38), QPointF(36, -38), QPointF(-42, 4), QPointF(42, 4), QPointF(-30, 40),
                            QPointF(30, 40), QPointF(0, 44)}) {
    Shape(p, StarPath(at, 8, 7, 2.6), ink.accent, ink.line, 1.2);
  }
}

void Moon(QPainter& p, const Ink& ink) {
  // The crescent is a circle with a smaller one cut out up and to the right of its centre, so the
  // lit part faces down and to the left.
  const QPainterPath crescent = CirclePath({-2, -16}, 25).subtracted(CirclePath({9, -22}, 21));
  Shape(p, crescent, ink.fill, ink.line, kLine);
  for (const QPointF& drop : {QPointF(-14, 18), QPointF(-2, 22), QPointF(10, 18)}) {
    QPainterPath d;
    // Each drop is made of two curves from a point at y - 5 that meet at y + 2.5 below it.
    d.moveTo(drop.x(), drop.y() - 5);
    d.quadTo(drop.x() + 4, drop.y() + 1, drop.x(), drop.y() + 2.5);
    d.quadTo(drop.x() - 4, drop.y() + 1, drop.x(), drop.y() - 5);
    Shape(p, d, ink.accent, ink.line, 1.2);
  }
  for (int x : {-40, 28}) {
    QPainterPath tower;
    tower.addRect(QRectF(x, 12, 12, 28));
    // A roof triangle from x - 1 to x + 13, with its peak at y 4, is merged with the tower body by
    // simplified.
    tower.moveTo(x - 1, 12);
    tower.lineTo(x + 6, 4);
    tower.lineTo(x + 13, 12);
    tower.closeSubpath();
    Shape(p, tower.simplified(), ink.fill.darker(130), ink.line, 2);
  }
  QPainterPath water;
  water.moveTo(-48, 44);
  // Eight waves of 12 units each run from x -48 to 48; their control points at y 40 bow each wave
  // upward from the baseline at 44.
  for (int i = 0; i < 8; ++i) water.quadTo(-42 + i * 12, 40, -36 + i * 12, 44);
  Stroke(p, water, ink.accent, 2.6);
}

void Sun(QPainter& p, const Ink& ink) {
  // Sixteen triangular rays sit 22.5 degrees apart, with even ones reaching 44 and odd ones 34.
  // Each base spans ±7 degrees at radius 20, under the disc of radius 22 drawn afterwards.
  for (int i = 0; i < 16; ++i) {
    const qreal angle = i * 22.5;
    const qreal length = i % 2 ? 34 : 44;
    Shape(p, PolygonPath({Polar({0, 0}, 20, angle - 7), Polar({0, 0}, length, angle), Polar({0, 0}, 20, angle + 7)}),
          ink.fill, ink.line, 1.6);
  }
  Shape(p, CirclePath({0, 0}, 22), ink.accent, ink.line, kLine);
  Stroke(p, CirclePath({0, 0}, 15), ink.fill, 2.2);
}

void Judgement(QPainter& p, const Ink& ink) {
  for (const QPointF& c : {QPointF(-34, -38), QPointF(-22, -42), QPointF(-12, -38), QPointF(-40, -30)}) {
    // The cloud is four circles in the accent colour with no outline, so they read as one shape.
    Shape(p, CirclePath(c, 9), ink.accent, ink.accent, 0);
  }
  const qreal angle = 38;
  const QPointF start(-34, -30);
  // This is a unit vector along the trumpet, turned 38 degrees clockwise from the mouthpiece at
  // (-34, -30), so the trumpet points down to the right.
  const QPointF along(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle)));
  // The banner hangs straight down from the trumpet.
  const QPointF a = start + along * 8;
  // The banner's top edge runs from 8 to 26 units along the trumpet, and its sides drop 20 units.
  const QPointF b = start + along * 26;
  Shape(p, PolygonPath({a, b, b + QPointF(0, 20), a + QPointF(0, 20)}), ink.accent, ink.line, kLine);
  // The cross sits in the banner's middle: halfway between a and b, and 10 units down, which is
  // half the banner's drop.
  const QPointF middle = (a + b) / 2 + QPointF(0, 10);
  Stroke(p, Line(middle - QPointF(0, 7), middle + QPointF(0, 7)), ink.fill.darker(140), 3);
  Stroke(p, Line(middle - QPointF(6, 0), middle + QPointF(6, 0)), ink.fill.darker(140), 3);
  p.save();
  // In the trumpet's rotated frame, x runs along its length: the tube covers 0 to 40 and the bell
  // flares from 38 to 56. The two are united so a single outline surrounds both.
  p.translate(start);
  p.rotate(angle);
  QPainterPath bell;
  bell.moveTo(38, -3);
  bell.lineTo(52, -11);
  bell.quadTo(56, 0, 52, 11);
  bell.lineTo(38, 3);
  bell.closeSubpath();
  QPainterPath tube;
  tube.addRect(QRectF(0, -2.6, 40, 5.2));
  Shape(p, tube.united(bell), ink.fill, ink.line, kLine);
  // Rays with a count of 1 draws a single ray at the offset angle, so this gives three sound lines
  // from the bell mouth at x 56, fanned at -25, 0 and 25 degrees.
  for (qreal spread : {-25.0, 0.0, 25.0}) Stroke(p, Rays({56, 0}, 1, 5, 14, spread), ink.accent, 2);
  p.restore();
  // Three rising figures stand at x -26, 0 and 26, each drawn as coffin, raised arms, body and
  // then head, from back to front.
  for (int x : {-26, 0, 26}) {
    QPainterPath coffin;
    coffin.addRect(QRectF(x - 11, 40, 22, 6));
    Shape(p, coffin, ink.fill.darker(130), ink.line, 1.8);
    QPainterPath arms;
    arms.moveTo(x - 10, 18);
    arms.lineTo(x - 4, 30);
    arms.moveTo(x + 10, 18);
    arms.lineTo(x + 4, 30);
    Tube(p, arms, ink.accent, ink.line, 2.6, 1);
    QPainterPath body;
    body.addRoundedRect(QRectF(x - 4.5, 27, 9, 14), 3, 3);
    Shape(p, body, ink.accent, ink.line, 1.8);
    Shape(p, CirclePath({qreal(x), 23}, 4.2), ink.accent, ink.line, 1.8);
  }
}

void World(QPainter& p, const Ink& ink) {
  constexpr int kLeaves = 28;
  for (int i = 0; i < kLeaves; ++i) {
    const qreal t = 2 * M_PI * i / kLeaves;
    // The leaf centres lie on an ellipse with half-axes 28 and 40 around (0, 2), with 28 leaves
    // spaced 360/28 degrees apart.
    const QPointF at(28 * std::cos(t), 2 + 40 * std::sin(t));
    // The arguments are the derivative (-28 sin t, 40 cos t) given as dy then dx, so atan2 yields
    // the direction of the ellipse at t; the extra 25 degrees tilts each leaf off the curve.
    const qreal tangent = qRadiansToDegrees(std::atan2(40 * std::cos(t), -28 * std::sin(t)));
    p.save();
    p.translate(at);
    p.rotate(tangent + 25);
    QPainterPath leaf;
    leaf.addEllipse(QPointF(0, 0), 7, 3.4);
    Shape(p, leaf, ink.fill, ink.line, 1.4);
    p.restore();
  }
  // Ribbon bows sit at y -38 and 42, the top and bottom of the wreath ellipse (2 - 40 and 2 + 40);
  // each bow is two triangles meeting at x 0.
  for (int y : {-38, 42}) {
    Shape(p, PolygonPath({{0, qreal(y)}, {-9, y - 6.0}, {-9, y + 6.0}}), ink.accent, ink.line, 1.4);
    Shape(p, PolygonPath({{0, qreal(y)}, {9, y - 6.0}, {9, y + 6.0}}), ink.accent, ink.line, 1.4);
  }
  Shape(p, StarPath({0, 2}, 4, 16, 4.5), ink.accent, ink.line, 1.8);
  // Four circles mark the corners of the box.
  for (const QPointF& corner : {QPointF(-42, -42), QPointF(42, -42), QPointF(-42, 44), QPointF(42, 44)}) {
    Shape(p, CirclePath(corner, 5), ink.accent, ink.line, 1.4);
  }
}

}  // namespace

void DrawMajorEmblem(QPainter& painter, int arcana, const Ink& ink) {
  using Emblem = void (*)(QPainter&, const Ink&);
  // The table lists 22 emblems in the order of the major arcana, so arcana is 0-based: 0 draws the
  // Fool and 21 the World.
  static constexpr Emblem kEmblems[kMajorCount] = {
      Fool,    Magician,  Priestess, Empress,    Emperor, Hierophant, Lovers, Chariot, Strength, Hermit,    Wheel,
      Justice, HangedMan, Death,     Temperance, Devil,   Tower,      Star,   Moon,    Sun,      Judgement, World};
  // Any index outside the table draws nothing.
  if (arcana < 0 || arcana >= kMajorCount) return;
  painter.save();
  kEmblems[arcana](painter, ink);
  painter.restore();
}

void DrawCourtMark(QPainter& p, int rank, const Ink& ink) {
  p.save();
  // rank 11 to 14 picks the page, knight, queen or king; any other value draws nothing.
  switch (rank) {
    case 11: {  // page: a cap with a feather
      QPainterPath feather;
      feather.moveTo(6, -4);
      feather.cubicTo(12, -20, 22, -24, 28, -26);
      feather.cubicTo(24, -14, 18, -4, 10, 0);
      feather.closeSubpath();
      Shape(p, feather, ink.accent, ink.line, kLine);
      QPainterPath cap;
      cap.moveTo(-18, 8);
      cap.cubicTo(-18, -14, 18, -14, 18, 8);
      cap.closeSubpath();
      Shape(p, cap, ink.fill, ink.line, kLine);
      QPainterPath brim;
      brim.addRoundedRect(QRectF(-24, 5, 48, 8), 4, 4);
      Shape(p, brim, ink.accent, ink.line, kLine);
      break;
    }
    case 12: {  // knight: a horse's head
      Shape(p,
            PolygonPath({{-14, 22},
                         {-6, 8},
                         {-12, 6},
                         {-22, 3},
                         {-25, -4},
                         {-15, -14},
                         {-6, -20},
                         {-2, -29},
                         {3, -18},
                         {13, -10},
                         {17, 6},
                         {16, 22}}),
            ink.fill, ink.line, kLine);
      // The eye is filled in the line colour with no outline.
      Shape(p, CirclePath({-10, -9}, 2.2), ink.line, ink.line, 0);
      QPainterPath base;
      base.addRoundedRect(QRectF(-20, 21, 40, 7), 2, 2);
      Shape(p, base, ink.accent, ink.line, kLine);
      break;
    }
    case 13: {  // queen: a coronet of pearls
      QPainterPath crown;
      crown.moveTo(-22, 10);
      crown.lineTo(-22, -6);
      crown.quadTo(-16, 0, -11, -12);
      crown.quadTo(-6, 0, 0, -16);
      crown.quadTo(6, 0, 11, -12);
      crown.quadTo(16, 0, 22, -6);
      crown.lineTo(22, 10);
      crown.closeSubpath();
      Shape(p, crown, ink.fill, ink.line, kLine);
      for (const QPointF& pearl :
           {QPointF(-22, -9), QPointF(-11, -15), QPointF(0, -19), QPointF(11, -15), QPointF(22, -9)}) {
        Shape(p, CirclePath(pearl, 3.4), ink.accent, ink.line, 1.6);
      }
      QPainterPath band;
      band.addRect(QRectF(-23, 8, 46, 8));
      Shape(p, band, ink.accent, ink.line, kLine);
      break;
    }
    case 14: {  // king: a pointed crown with a cross
      Tube(p, Line({0, -20}, {0, -32}), ink.fill, ink.line, 3, 1.2);
      Tube(p, Line({-5, -27}, {5, -27}), ink.fill, ink.line, 3, 1.2);
      Shape(p, PolygonPath({{-23, 8}, {-26, -16}, {-12, -4}, {0, -22}, {12, -4}, {26, -16}, {23, 8}}), ink.fill,
            ink.line, kLine);
      QPainterPath band;
      band.addRect(QRectF(-24, 6, 48, 10));
      Shape(p, band, ink.fill.darker(120), ink.line, kLine);
      for (int x : {-14, 0, 14}) Shape(p, CirclePath({qreal(x), 11}, 2.8), ink.accent, ink.line, 1.2);
      break;
    }
    default: break;
  }
  p.restore();
}

void DrawSuitSymbol(QPainter& painter, Suit suit, const QRectF& box, const QColor& colour, const Ink& ink,
                    qreal outline) {
  // This is the largest uniform scale that fits the 20 by 28 frame inside box, so symbols keep
  // their proportions: a 40 × 42 box gives min(2, 1.5) = 1.5.
  const qreal scale = std::min(box.width() / 20.0, box.height() / 28.0);
  // Dividing by scale keeps the outline at outline units in the painter's coordinates before this
  // scale: outline 1.5 at scale 1.5 becomes width 1 in the symbol frame.
  const qreal width = outline / scale;
  painter.save();
  painter.translate(box.center());
  painter.scale(scale, scale);
  // colour fills the body of each symbol, while sword hilts take ink.fill and wand leaves take
  // ink.accent.
  switch (suit) {
    case Suit::Swords: DrawSwordShape(painter, colour, ink.fill, ink.line, width); break;
    case Suit::Wands: DrawWandShape(painter, colour, ink.accent, ink.line, width); break;
    case Suit::Cups: DrawCupShape(painter, colour, ink.line, width); break;
    case Suit::Coins: DrawCoinShape(painter, colour, ink.line, width); break;
    case Suit::None: break;
  }
  painter.restore();
}

}  // namespace quillory::pixomat
