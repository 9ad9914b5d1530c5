#include <QApplication>

#include "app/quillory_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillory"));
  QApplication::setQuitOnLastWindowClosed(false);
  // Desktops find the program's entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("quillory"));
  return quillory::RunQuillory(application);
}
