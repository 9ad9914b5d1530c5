#include <QApplication>

#include "app/program_icon.h"
#include "app/quillory_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillory"));
  QApplication::setQuitOnLastWindowClosed(false);
  // Desktops find the program's entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("quillory"));
  QApplication::setWindowIcon(quillory::ProgramIcon());
  return quillory::RunQuillory(application);
}
