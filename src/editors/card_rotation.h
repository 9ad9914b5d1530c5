#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTimer>

namespace quillory {

enum class Rotation { Half = 0, Right = 1, Left = 2 };  // "180°回転", "右90°回転", "左90°回転"

// Where source pixel (x, y) of a W × H picture lands.
QPoint RotatedPixel(Rotation rotation, int x, int y, int width, int height);

// Turns a picture pixel by pixel, one source row per turn of the event loop, so the window stays
// usable and the picture is seen growing row by row. Every target pixel is written once; until then
// it shows the fill colour.
class PictureRotation : public QObject {
  Q_OBJECT

 public:
  explicit PictureRotation(QObject* parent = nullptr);

  void start(const QImage& source, Rotation rotation, const QColor& fill);
  // Ends a rotation early (the window closes); no finished signal follows.
  void cancel();
  bool running() const { return timer_.isActive(); }
  const QImage& target() const { return target_; }

 signals:
  void rowDone(const QImage& target);
  void finished(const QImage& target);

 private:
  void nextRow();

  QTimer timer_;
  QImage source_;
  QImage target_;
  Rotation rotation_ = Rotation::Half;
  int row_ = 0;
};

}  // namespace quillory
