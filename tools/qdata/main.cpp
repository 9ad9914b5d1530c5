#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "qdata_commands.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return quillory::qdata::RunQdata(QCoreApplication::arguments().mid(1), out, err);
}
