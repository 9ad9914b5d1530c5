#include "pixomat/drawing_kit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace quillory::pixomat {

quint32 Mix(quint32 value) {
  value ^= value >> 16;
  value *= 0x7feb352dU;
  value ^= value >> 15;
  value *= 0x846ca68bU;
  value ^= value >> 16;
  return value;
}

double Hash01(int x, int y, quint32 seed) {
  const quint32 h = Mix(quint32(x) * 0x9e3779b1U ^ Mix(quint32(y) * 0x85ebca77U ^ seed));
  return (h >> 8) / double(1U << 24);
}

double ValueNoise(double x, double y, double cell, quint32 seed) {
  const double gx = x / cell;
  const double gy = y / cell;
  const int x0 = int(std::floor(gx));
  const int y0 = int(std::floor(gy));
  double tx = gx - x0;
  double ty = gy - y0;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = Hash01(x0, y0, seed);
  const double b = Hash01(x0 + 1, y0, seed);
  const double c = Hash01(x0, y0 + 1, seed);
  const double d = Hash01(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

QColor Blend(const QColor& a, const QColor& b, double t) {
  t = qBound(0.0, t, 1.0);
  return QColor::fromRgbF(
      float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
      float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath StarPath(QPointF centre, int points, qreal outer, qreal inner, qreal rotationDegrees) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const qreal angle = qDegreesToRadians(rotationDegrees + i * 180.0 / points);
    const qreal radius = i % 2 ? inner : outer;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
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
  for (int size = maxPixels; size >= minPixels; --size) {
    font = FixedFont(family, size, bold);
    if (QFontMetricsF(font).horizontalAdvance(text) <= box.width()) break;
  }
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
  painter.restore();
}

void Shape(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width) {
  if (width > 0) {
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    painter.setPen(Qt::NoPen);
  }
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
  Stroke(painter, path, line, width + 2 * outline);
  Stroke(painter, path, fill, width);
}

}  // namespace quillory::pixomat
