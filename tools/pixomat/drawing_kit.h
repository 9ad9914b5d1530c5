#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace quillory::pixomat {

// Pseudo-random numbers from fixed integers: every run of the generator draws the same texture.
quint32 Mix(quint32 value);
// 0 <= result < 1 for (x, y, seed).
double Hash01(int x, int y, quint32 seed);
// Smooth noise 0..1 with features about cell pixels apart.
double ValueNoise(double x, double y, double cell, quint32 seed);

QColor Blend(const QColor& a, const QColor& b, double t);

QPainterPath StarPath(QPointF centre, int points, qreal outer, qreal inner, qreal rotationDegrees = -90);
QPainterPath CirclePath(QPointF centre, qreal radius);
QPainterPath PolygonPath(std::initializer_list<QPointF> points);

// A fixed pixel size and no hinting, so the same text gives the same pixels on every run.
QFont FixedFont(const QString& family, int pixelSize, bool bold = false);

// Draws text centred in box with the largest pixel size from maxPixels down to minPixels that
// fits the box's width.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QString& family, int maxPixels,
                    int minPixels, const QColor& colour, bool bold = false);

// Whether the painter writes a vector document (SVG) rather than pixels: pixel work, clipping and
// text need another way there.
bool PaintsVectors(const QPainter& painter);

// A brush of the gradient; for a vector document, stops that look the same in any viewer.
QBrush GradientBrush(const QPainter& painter, QGradient gradient);

// An SVG document of size user units, drawn by paint; title names it for the reader.
QByteArray DrawSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);
// The same as Qt's SVG generator writes it, before it is made compact.
QByteArray RecordSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

// Fill and outline with round joins; an invalid fill leaves the inside open, width 0 no outline.
void Shape(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width);
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width);
// A fill or a stroke cut to a box: clipped in pixels, cut geometrically in a vector document, which
// keeps no clipping.
void ClippedFill(QPainter& painter, const QPainterPath& path, const QColor& fill, const QRectF& box);
void ClippedStroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width, const QRectF& box);
// A stroke drawn twice, wide in the outline colour and narrow in the fill colour: a tube.
void Tube(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width,
          qreal outline);

}  // namespace quillory::pixomat
