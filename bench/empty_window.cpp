// The framework's floor for the start-up figure: an empty Qt window of the program's size, watched
// the same way as the program's table.
#include <QApplication>
#include <QWidget>

#include "platform/startup_probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1280, 800);
  quillory::WatchFirstPaint(&window);
  window.show();
  return application.exec();
}
