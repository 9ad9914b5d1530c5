#pragma once

#include <QImage>
#include <QRect>

#include "display/control_look.h"

class QWidget;

namespace quillory {

struct Settings;

// The frame a window manager adds around a sub-window's client area, in twips: sub-window sizes
// are given as outer sizes of a sizable frame with a caption.
inline constexpr int kFrameWidthTwips = 120;
inline constexpr int kFrameHeightTwips = 390;

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// Font entry k of the settings on a widget. An empty name or a size that is not positive keeps
// that part of the widget's font.
void ApplySettingFont(const Settings& settings, int k, QWidget* widget);

// A framed box that shows a picture beneath its frames: at its own size from the top left (the
// bars, which hold tiles laid for the full screen width) or stretched over the whole box.
class PictureFrame : public FramedWindow {
  Q_OBJECT

 public:
  enum class Fit { TopLeft, Stretch };
  explicit PictureFrame(QWidget* parent = nullptr) : FramedWindow(parent) {}

  void setPicture(const QImage& picture, Fit fit);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  Fit fit_ = Fit::TopLeft;
};

// A modeless sub-window of fixed size that tells when it closes.
class SubWindow : public PictureFrame {
  Q_OBJECT

 public:
  explicit SubWindow(QWidget* parent = nullptr);

  // Fixes the window's outer size (twips); the client area is what the frame leaves.
  void setOuterSizeTwips(int width, int height);
  // A width fixed and a height free between two bounds (outer sizes, twips).
  void setOuterSizeRangeTwips(int width, int minHeight, int maxHeight, int height);
  void centreOnScreen();

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// A window opened again comes to the front, restored first when it was minimised; a maximised
// one is left as it is.
void BringForward(QWidget* window);

}  // namespace quillory
