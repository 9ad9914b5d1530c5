#pragma once

#include <QPixmap>
#include <QSplashScreen>
#include <QString>

namespace quillory {

// The borderless window shown while the data files are read: the program's picture stretched to
// three times its holder's size, with the title and a tagline in green over it.
class SplashWindow : public QSplashScreen {
 public:
  explicit SplashWindow(const QString& title);

  // Paints at once, before start-up goes on without yielding.
  void showNow();

  static QPixmap composePicture(const QString& title);
};

}  // namespace quillory
