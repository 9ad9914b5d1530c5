#include "app/splash_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <system_error>

#include "app/app_resources.h"
#include "platform/screen_units.h"

namespace quillory {
namespace {

// The picture holder is 3000 x 2220 twips; the window is three times as large.
constexpr int kHolderWidthTwips = 3000;
constexpr int kHolderHeightTwips = 2220;

QString Tagline() { return QCoreApplication::translate("SplashWindow", "タロットとルーンのカードリーディング"); }

QSize PictureSize() { return {TwipsToPixels(kHolderWidthTwips) * 3, TwipsToPixels(kHolderHeightTwips) * 3}; }

QImage DecodePicture() { return QImage(QStringLiteral(":/quillory/splash.png")); }

QFont TitleFont() {
  QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
  font.setPointSizeF(24);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

}  // namespace

QPixmap SplashWindow::composePicture(const QString& title) {
  RegisterAppResources();
  return composePicture(title, DecodePicture());
}

QPixmap SplashWindow::composePicture(const QString& title, const QImage& picture) {
  const QSize size = PictureSize();
  // Drawn at the screen's own resolution, so the title stays sharp on a scaled screen.
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap canvas(size * ratio);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(QColor(255, 255, 0));
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn from the decoded image itself: a pixmap would be one more full-size copy at start.
  if (!picture.isNull()) painter.drawImage(QRect(QPoint(0, 0), size), picture);

  const QFont font = TitleFont();
  painter.setFont(font);
  painter.setPen(QColor(0, 255, 0));
  const QFontMetrics metrics(font);
  int baseline = metrics.ascent();
  for (const QString& line : {title, Tagline()}) {
    painter.drawText(0, baseline, line);
    baseline += metrics.lineSpacing();
  }
  return canvas;
}

SplashWindow::SplashWindow(const QString& title) : title_(title) {
  resize(PictureSize());
  RegisterAppResources();
  try {
    picture_ = std::async(std::launch::async, DecodePicture);
  } catch (const std::system_error&) {
    // No thread to be had: showNow decodes the picture itself.
  }
}

void SplashWindow::showNow() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  // The window is made while the picture decodes; it is first painted with the whole picture
  // (setting the picture of a shown splash repaints it).
  show();
  setPixmap(composePicture(title_, picture_.valid() ? picture_.get() : DecodePicture()));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quillory
