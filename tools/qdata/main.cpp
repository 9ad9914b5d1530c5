#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include "qdata_commands.h"

int main(int argc, char* argv[]) {
  // Past a file size limit a write then fails and is told, instead of the signal ending the tool
  // halfway through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return quillory::qdata::RunQdata(QCoreApplication::arguments().mid(1), out, err);
}
