#include <QApplication>

#include "app/quillory_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillory"));
  QApplication::setQuitOnLastWindowClosed(false);
  return quillory::RunQuillory(application);
}
