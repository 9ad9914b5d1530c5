#pragma once

#include <QColor>
#include <QRectF>

#include "pixomat/card_list.h"
#include "pixomat/deck_style.h"

class QPainter;

namespace quillory::pixomat {

// The emblem of major arcana 0-21, drawn in a box of 100 x 100 units centred on the painter's origin.
void DrawMajorEmblem(QPainter& painter, int arcana, const Ink& ink);

// The mark of a court rank (11 page, 12 knight, 13 queen, 14 king), in a box of 60 x 60 units
// centred on the origin.
void DrawCourtMark(QPainter& painter, int rank, const Ink& ink);

// A suit symbol filling box (keeping its shape), body in colour; outline is in device pixels.
void DrawSuitSymbol(QPainter& painter, Suit suit, const QRectF& box, const QColor& colour, const Ink& ink,
                    qreal outline);

}  // namespace quillory::pixomat
