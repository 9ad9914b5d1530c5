#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace quillory::pixomat {

// The four pictures of a card from its upright one: P as it is, N turned half round, L turned a
// quarter clockwise (so it reads from the right-hand side of the table), R that turned half round.
std::array<QImage, 4> Orientations(const QImage& upright);

// An 8-bit picture with at most 256 colours chosen for this picture (median cut), so gradients
// stay smooth; the same picture always gives the same palette.
QImage ToIndexed8(const QImage& image);

// "PICT/CARD_N_A/CARD_N05.BMP" for image set 1-5, orientation 0-3 (P, N, L, R), card 1-79.
QString TarotPicturePath(int imageSet, int orientation, int number);
// "RUNE/RUNE_N/RUNE_N07.BMP" for orientation 0-3 and rune 1-26.
QString RunePicturePath(int orientation, int number);

// Writes picture as path (relative to folder), making the folders it needs; the format follows
// the extension. An empty result means success, otherwise it says what went wrong.
QString WritePicture(const QImage& picture, const QString& folder, const QString& path, int jpegQuality = 85);

}  // namespace quillory::pixomat
