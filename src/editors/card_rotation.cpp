/*
 * Turns an image by 180° or 90° either way. A zero-interval QTimer copies one source row per
 * timeout into a target that was first filled with a given colour. start() resets the state and
 * starts the timer, and nextRow() copies a row and signals rowDone. The last row stops the timer
 * and signals finished, while cancel() stops it with no finished signal.
 */
#include "editors/card_rotation.h"

namespace quillory {

QPoint RotatedPixel(Rotation rotation, int x, int y, int width, int height) {
  switch (rotation) {
    case Rotation::Half: return QPoint(width - 1 - x, height - 1 - y);
    // For a 3 × 2 picture turned right, pixel (0, 0) goes to (1, 0), since the source height
    // becomes the target width.
    case Rotation::Right: return QPoint(height - 1 - y, x);
    case Rotation::Left: return QPoint(y, width - 1 - x);
  }
  // Reached only for a value outside the three enumerators; the pixel then stays where it was.
  return QPoint(x, y);
}

PictureRotation::PictureRotation(QObject* parent) : QObject(parent) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &PictureRotation::nextRow);
}

void PictureRotation::start(const QImage& source, Rotation rotation, const QColor& fill) {
  source_ = source.convertToFormat(QImage::Format_ARGB32);
  rotation_ = rotation;
  row_ = 0;
  // A quarter turn swaps width and height; a half turn keeps them.
  const QSize size = rotation == Rotation::Half ? source_.size() : source_.size().transposed();
  target_ = QImage(size, QImage::Format_ARGB32);
  target_.fill(fill);
  // An empty source has no rows to copy, so finished comes at once, from inside start(), with the
  // filled target, and the timer never starts.
  if (source_.isNull() || source_.height() == 0) {
    emit finished(target_);
    return;
  }
  timer_.start();
}

void PictureRotation::cancel() { timer_.stop(); }

void PictureRotation::nextRow() {
  const int width = source_.width();
  const int height = source_.height();
  for (int x = 0; x < width; ++x) {
    const QPoint to = RotatedPixel(rotation_, x, row_, width, height);
    target_.setPixel(to, source_.pixel(x, row_));
  }
  ++row_;
  emit rowDone(target_);
  if (row_ >= height) {
    timer_.stop();
    emit finished(target_);
  }
}

}  // namespace quillory
