/*
 * Converts twip measures to pixels and applies settings fonts to widgets. It provides
 * PictureFrame, a framed box that paints a picture beneath its frame, and SubWindow, a top-level
 * window built on it. A sub-window's size is given as an outer twip size, less a fixed frame
 * allowance. A SubWindow is kept alive when closed and emits closed(), and BringForward restores
 * and raises a window that already exists.
 */
#include "display/sub_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "datafiles/settings_file.h"
#include "platform/fonts.h"
#include "platform/screen_units.h"

namespace quillory {

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
  if (widget != nullptr) widget->setGeometry(TwipsRect(left, top, width, height));
}

void ApplySettingFont(const Settings& settings, int k, QWidget* widget) {
  // Out-of-range group numbers are ignored. A name that is empty or only spaces keeps the widget's
  // family. A size that is not finite or not above zero keeps the widget's size. When both are
  // unusable, the font is not touched at all.
  if (widget == nullptr || k < 0 || k >= kFontGroups) return;
  const QString& name = settings.FontNames[k];
  const float points = settings.FontSizes[k];
  const bool nameUsable = !name.trimmed().isEmpty();
  const bool sizeUsable = std::isfinite(points) && points > 0.0f;
  if (!nameUsable && !sizeUsable) return;
  const QFont current = widget->font();
  QFont font = FontFromSetting(nameUsable ? name : current.family(), sizeUsable ? points : 1.0);
  if (!sizeUsable) {
    // A font set in points reports a pixel size of -1, so this test decides whether the widget's
    // pixel size or its point size is kept.
    if (current.pixelSize() > 0) {
      font.setPixelSize(current.pixelSize());
    } else {
      font.setPointSizeF(current.pointSizeF());
    }
  }
  widget->setFont(font);
}

// ---- PictureFrame

void PictureFrame::setPicture(const QImage& picture, Fit fit) {
  picture_ = picture;
  fit_ = fit;
  update();
}

void PictureFrame::paintEvent(QPaintEvent* event) {
  if (!picture_.isNull()) {
    QPainter painter(this);
    // Stretch scales the picture to the whole widget. TopLeft draws it at its own size, and the
    // widget clips whatever reaches past its edge.
    if (fit_ == Fit::Stretch) {
      painter.drawImage(rect(), picture_);
    } else {
      painter.drawImage(QPoint(0, 0), picture_);
    }
  }
  // The base class paints after the picture, so the frame lies on top of it.
  FramedWindow::paintEvent(event);
}

// ---- SubWindow

SubWindow::SubWindow(QWidget* parent) : PictureFrame(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Closing only hides the window; the object stays, so BringForward can show it again.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void SubWindow::setOuterSizeTwips(int width, int height) {
  // For example, an outer size of 4000x3000 twips fixes the client area at the pixel equivalent of
  // 3880x2610 twips.
  setFixedSize(TwipsToPixels(width - kFrameWidthTwips), TwipsToPixels(height - kFrameHeightTwips));
}

void SubWindow::setOuterSizeRangeTwips(int width, int minHeight, int maxHeight, int height) {
  const int clientWidth = TwipsToPixels(width - kFrameWidthTwips);
  // The minimum height is kept at 1 pixel or more. The requested height is clamped between the two
  // outer bounds before the frame is taken off.
  setMinimumSize(clientWidth, std::max(1, TwipsToPixels(minHeight - kFrameHeightTwips)));
  setMaximumSize(clientWidth, TwipsToPixels(maxHeight - kFrameHeightTwips));
  resize(clientWidth, TwipsToPixels(std::clamp(height, minHeight, maxHeight) - kFrameHeightTwips));
}

void SubWindow::centreOnScreen() {
  // Before the window has a screen, it is centred on the primary screen. With no screen at all, it
  // stays where it is.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void SubWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

void BringForward(QWidget* window) {
  if (window == nullptr) return;
  // Only the minimised bit is cleared, so a maximised window stays maximised.
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  if (!window->isVisible()) window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace quillory
