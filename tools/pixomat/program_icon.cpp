/*
 * Paints the program icon as vector shapes on a 256-unit square scaled to the requested size: a
 * rounded gradient tile, a violet card back tipped left, an ivory face card tipped right and a
 * crescent moon. At 24 pixels or less the stars on the tile and the cards' inner details are left
 * out, and outlines and the front star are drawn larger so the shapes still read.
 */
#include "pixomat/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "pixomat/drawing_kit.h"

namespace quillory::pixomat {
namespace {

// Centred on the origin so a card is placed by translate and turned about its own middle by
// rotate.
QPainterPath CardPath(qreal width, qreal height, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-width / 2, -height / 2, width, height), radius, radius);
  return path;
}

}  // namespace

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 256-unit square.
  p.scale(size / 256.0, size / 256.0);
  // At 24 pixels one unit is under a tenth of a pixel, so a 3-unit line would be under a third of
  // a pixel wide.
  const bool small = size <= 24;
  const QColor gold(0xe6, 0xbc, 0x52);
  const QColor ink(0x2a, 0x16, 0x08);

  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  QLinearGradient sky(0, 8, 0, 248);
  sky.setColorAt(0, QColor(0x14, 0x18, 0x46));
  sky.setColorAt(1, QColor(0x3a, 0x1a, 0x5c));
  p.fillPath(tile, sky);
  if (!small) {
    for (const QPointF star : {QPointF(48, 52), QPointF(92, 34), QPointF(40, 118), QPointF(216, 196)}) {
      Shape(p, StarPath(star, 4, 7, 2), QColor(0xf4, 0xf0, 0xff), QColor(), 0);
    }
  }

  // The card behind, its back turned up: violet with a gold border.
  p.save();
  p.translate(104, 144);
  // A negative angle turns counter-clockwise in Qt's downward-y coordinates, tipping the back card
  // left.
  p.rotate(-14);
  Shape(p, CardPath(96, 150, 10), QColor(0x5a, 0x2a, 0x86), ink, small ? 4 : 3);
  Stroke(p, CardPath(76, 130, 6), gold, small ? 6 : 4);
  if (!small) Shape(p, StarPath(QPointF(0, 0), 8, 20, 9), gold, QColor(), 0);
  p.restore();

  // The card in front, face up: ivory with a star.
  p.save();
  p.translate(152, 150);
  p.rotate(10);
  Shape(p, CardPath(96, 150, 10), QColor(0xfb, 0xf4, 0xdc), ink, small ? 4 : 3);
  if (!small) Stroke(p, CardPath(80, 134, 6), QColor(0xb8, 0x8a, 0x30), 2.5);
  // The star's outer radius grows from 32 to 40 units when small, and its outline is dropped.
  Shape(p, StarPath(QPointF(0, 4), 5, small ? 40 : 32, small ? 18 : 14), gold, QColor(0x8a, 0x5a, 0x14), small ? 0 : 3);
  p.restore();

  // The crescent moon, top right.
  const QPointF moon(196, 62);
  // The crescent is a disc minus a slightly smaller disc moved right and up.
  Shape(p, CirclePath(moon, 34).subtracted(CirclePath(moon + QPointF(14, -10), 29)), QColor(0xfb, 0xee, 0xc4), QColor(),
        0);
  return image;
}

}  // namespace quillory::pixomat
