#pragma once

#include <QImage>
#include <QPixmap>
#include <QSplashScreen>
#include <QString>

#include <future>

namespace quillory {

// The borderless window shown while the data files are read: the program's picture stretched to
// three times its holder's size, with the title and a tagline in green over it.
class SplashWindow : public QSplashScreen {
 public:
  explicit SplashWindow(const QString& title);

  // Paints at once, before start-up goes on without yielding.
  void showNow();

  static QPixmap composePicture(const QString& title);

 private:
  static QPixmap composePicture(const QString& title, const QImage& picture);

  QString title_;
  // Decoded on a worker while the window itself is made (a future of std::async waits for it when dropped).
  std::future<QImage> picture_;
};

}  // namespace quillory
