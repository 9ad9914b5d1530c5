#pragma once

#include <QChar>
#include <QImage>
#include <QSize>
#include <QString>

namespace quillory {

struct OpenDeck;

// Which file of a deck serves a picture `deviceHeight` pixels tall: the smallest raster folder at
// least that tall, else the SVG, else the tallest raster. Empty when the card is missing.
QString FaceFileForHeight(const OpenDeck& deck, int card, int deviceHeight);

// A picture file decoded to fit `deviceSize` (keeping its aspect ratio, never decoded larger in
// memory than that size): rasters scaled while decoding, SVG rendered at exactly that size. A null
// image when the file cannot be read.
QImage DecodePictureAtSize(const QString& path, QSize deviceSize);

// The face of card 1-78 upright, fitted into `deviceSize`; null when the deck lacks the card.
QImage DecodeDeckFace(const OpenDeck& deck, int card, QSize deviceSize);
// The deck's default back, fitted into `deviceSize`; null when it has none.
QImage DecodeDeckBack(const OpenDeck& deck, QSize deviceSize);

// An upright picture turned for an orientation letter: P as it is, N upside down, L a quarter turn
// (sideways upright), R the other quarter turn (sideways reversed), as the classic sets draw them.
QImage OrientPicture(const QImage& upright, QChar letter);

}  // namespace quillory
