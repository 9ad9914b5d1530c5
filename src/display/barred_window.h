#pragma once

#include <QImage>
#include <QRect>

#include "display/sub_window.h"

namespace quillory {

struct AppState;

// A sub-window of text between two bars on the light back the results and description windows
// share: the upper bar (Picture1) shows the table's lower bar picture, the lower bar (Picture2) its
// upper one. Its width is fixed and its height free within the sub-window limits.
class BarredWindow : public SubWindow {
  Q_OBJECT

 public:
  BarredWindow(const AppState& state, const QImage& upperPicture, const QImage& lowerPicture,
               QWidget* parent = nullptr);

 protected:
  PictureFrame* upperBar() const { return upperBar_; }
  PictureFrame* lowerBar() const { return lowerBar_; }
  // Puts the bars along the top and bottom edges; the area left between them.
  QRect layOutBars();

 private:
  PictureFrame* upperBar_ = nullptr;
  PictureFrame* lowerBar_ = nullptr;
};

}  // namespace quillory
