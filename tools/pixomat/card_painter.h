#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "pixomat/deck_style.h"

class QPainter;

namespace quillory::pixomat {

// The upright (P) size of every card picture; sideways pictures are this turned a quarter round.
inline constexpr QSize kCardSize(80, 134);

// Paints the upright picture of tarot card 1-78, or of the back (79), in the style of an image set
// onto a painter whose logical size is kCardSize: a picture in memory or a vector document.
void PaintTarotPicture(QPainter& painter, const DeckStyle& style, int number);

// That picture in pixels, and as an SVG document of kCardSize user units titled title.
QImage DrawTarotPicture(const DeckStyle& style, int number);
QByteArray DrawTarotSvg(const DeckStyle& style, int number, const QString& title = QString());

}  // namespace quillory::pixomat
