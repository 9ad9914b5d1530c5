/*
 * Provides shared helpers for drawing card pictures: fixed-seed hashing and value noise for
 * textures, colour blending, path builders, a deterministic font setup, and wrappers that let one
 * drawing routine target either a raster image or Qt's SVG generator. PaintsVectors is the switch.
 * DrawFittedText, GradientBrush, ClippedFill and ClippedStroke check it and, for SVG, replace
 * clipping, font text and premultiplied gradients with plain geometry and component-blended stops.
 * DrawSvg records through the generator and hands the bytes to CompactSvg. Shape and Stroke set
 * the painter's pen and brush without restoring them, so callers that need the earlier state must
 * save it first.
 */
#include "pixomat/drawing_kit.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgGenerator>
#include <QtMath>

#include <cmath>

#include "pixomat/svg_compaction.h"

namespace quillory::pixomat {

// Each step either folds high bits into low bits or multiplies by an odd constant, and both steps
// are bijections on 32 bits, so distinct inputs always give distinct outputs.
quint32 Mix(quint32 value) {
  value ^= value >> 16;
  value *= 0x7feb352dU;
  value ^= value >> 15;
  value *= 0x846ca68bU;
  value ^= value >> 16;
  return value;
}

double Hash01(int x, int y, quint32 seed) {
  // The top 24 bits divided by 2^24 are exact in a double and always below 1: h = 0xFFFFFFFF gives
  // 16777215 / 16777216.
  const quint32 h = Mix(quint32(x) * 0x9e3779b1U ^ Mix(quint32(y) * 0x85ebca77U ^ seed));
  return (h >> 8) / double(1U << 24);
}

double ValueNoise(double x, double y, double cell, quint32 seed) {
  const double gx = x / cell;
  const double gy = y / cell;
  // This uses floor, not truncation, so negative coordinates pick the cell to their left: x = -3
  // with cell 10 gives gx = -0.3, x0 = -1 and tx = 0.7.
  const int x0 = int(std::floor(gx));
  const int y0 = int(std::floor(gy));
  double tx = gx - x0;
  double ty = gy - y0;
  // The smoothstep weight 3t^2 - 2t^3 has zero slope at the lattice points, so cell edges don't
  // show: t = 0.25 becomes 0.15625, and t = 0.5 stays 0.5.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = Hash01(x0, y0, seed);
  const double b = Hash01(x0 + 1, y0, seed);
  const double c = Hash01(x0, y0 + 1, seed);
  const double d = Hash01(x0 + 1, y0 + 1, seed);
  // The four corner values are interpolated along x on the top and bottom rows, then between the
  // rows along y. The result is a weighted average of values in [0, 1), so it stays in that range.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

QColor Blend(const QColor& a, const QColor& b, double t) {
  // t outside 0..1 is clamped, so Blend never extrapolates; t = 0.25 moves red, green, blue and
  // alpha each a quarter of the way from a to b.
  t = qBound(0.0, t, 1.0);
  return QColor::fromRgbF(
      float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
      float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath StarPath(QPointF centre, int points, qreal outer, qreal inner, qreal rotationDegrees) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    // Vertices lie 180/points degrees apart and alternate between outer and inner radius, so five
    // points give ten vertices 36 degrees apart. Qt's y axis points down, so the default of -90
    // puts the first outer point straight above the centre.
    const qreal angle = qDegreesToRadians(rotationDegrees + i * 180.0 / points);
    const qreal radius = i % 2 ? inner : outer;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  // The last vertex has an odd index and so lies on the inner radius; closing joins it back to the
  // first outer point.
  path.closeSubpath();
  return path;
}

QPainterPath CirclePath(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& point : points) {
    if (first) {
      path.moveTo(point);
      first = false;
    } else {
      path.lineTo(point);
    }
  }
  // Because the path is closed here, callers list each corner once without repeating the first; an
  // empty list yields an empty path.
  path.closeSubpath();
  return path;
}

QFont FixedFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QString& family, int maxPixels,
                    int minPixels, const QColor& colour, bool bold) {
  QFont font = FixedFont(family, maxPixels, bold);
  // The loop stops at the first size whose advance fits the box width, and height is not tested.
  // If no size fits, the font ends at minPixels; if maxPixels is below minPixels, the loop never
  // runs and maxPixels is used. For example, with sizes 14 down to 8 where 14 to 11 are too wide,
  // size 10 is used.
  for (int size = maxPixels; size >= minPixels; --size) {
    font = FixedFont(family, size, bold);
    if (QFontMetricsF(font).horizontalAdvance(text) <= box.width()) break;
  }
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  if (PaintsVectors(painter)) {
    // As outlines, placed where the text would stand: a viewer without the font still shows it.
    const QRectF placed = painter.boundingRect(box, Qt::AlignCenter, text);
    QPainterPath outline;
    outline.addText(QPointF(placed.left(), placed.top() + QFontMetricsF(font).ascent()), font, text);
    painter.fillPath(outline, colour);
  } else {
    painter.drawText(box, Qt::AlignCenter, text);
  }
  painter.restore();
}

bool PaintsVectors(const QPainter& painter) {
  // A painter with no engine counts as painting pixels.
  return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG;
}

QByteArray DrawSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) {
  return CompactSvg(RecordSvg(size, title, paint), size);
}

QByteArray RecordSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // The view box equals the size, so one user unit is one pixel of the raster picture and the same
  // paint code fits both targets.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(96);
  generator.setTitle(title);
  generator.setDescription(QString());
  QPainter painter(&generator);
  paint(painter);
  // Ending the painter makes the generator finish writing the document into the buffer before
  // bytes is returned.
  painter.end();
  return bytes;
}

QBrush GradientBrush(const QPainter& painter, QGradient gradient) {
  if (!PaintsVectors(painter)) return QBrush(gradient);
  // Viewers blend stops component by component, the raster engine premultiplied; the two agree once
  // a fully transparent stop carries its neighbour's colour.
  QGradientStops stops = gradient.stops();
  // A transparent stop takes the colour of its previous neighbour if that one is visible,
  // otherwise that of its next one; a stop between two transparent ones is left as it is. For
  // example, stops (0, opaque red) and (1, transparent black) become red to transparent red, so
  // the middle reads as half-clear red, as the raster engine draws it, rather than a darker blend.
  for (qsizetype i = 0; i < stops.size(); ++i) {
    if (stops[i].second.alpha() != 0) continue;
    for (const qsizetype j : {i - 1, i + 1}) {
      if (j < 0 || j >= stops.size() || stops[j].second.alpha() == 0) continue;
      const QColor neighbour = stops[j].second;
      stops[i].second = QColor(neighbour.red(), neighbour.green(), neighbour.blue(), 0);
      break;
    }
  }
  gradient.setStops(stops);
  // Left to blend premultiplied, the generator would write fifty sampled stops.
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  return QBrush(gradient);
}

void ClippedFill(QPainter& painter, const QPainterPath& path, const QColor& fill, const QRectF& box) {
  if (PaintsVectors(painter)) {
    QPainterPath frame;
    frame.addRect(box);
    // The path is intersected with the box so only the part inside is written; an invalid line
    // colour with width 0 means no outline.
    Shape(painter, path.intersected(frame), fill, QColor(), 0);
    return;
  }
  painter.save();
  painter.setClipRect(box);
  Shape(painter, path, fill, QColor(), 0);
  painter.restore();
}

void ClippedStroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width, const QRectF& box) {
  if (PaintsVectors(painter)) {
    QPainterPathStroker stroker(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The stroke is turned into a filled outline with the same round caps and joins that Stroke
    // uses, which ClippedFill can then cut to the box.
    ClippedFill(painter, stroker.createStroke(path), colour, box);
    return;
  }
  painter.save();
  painter.setClipRect(box);
  Stroke(painter, path, colour, width);
  painter.restore();
}

void Shape(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width) {
  if (width > 0) {
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    painter.setPen(Qt::NoPen);
  }
  // An invalid fill gives no brush, so rings and frames drawn this way stay open inside.
  painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  painter.drawPath(path);
}

void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void Tube(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width,
          qreal outline) {
  // The wide outline stroke goes first and the narrow fill stroke on top, leaving a band of width
  // outline on each side: width 4 with outline 1.3 strokes 6.6 and then 4.
  Stroke(painter, path, line, width + 2 * outline);
  Stroke(painter, path, fill, width);
}

}  // namespace quillory::pixomat
