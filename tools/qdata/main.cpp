#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include "platform/ui_language.h"
#include "qdata_commands.h"

int main(int argc, char* argv[]) {
  // Past a file size limit a write then fails and is told, instead of the signal ending the tool
  // halfway through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication app(argc, argv);
  // The journal's and the data files' messages in the user's language, as the program speaks it.
  const quillory::UiTranslators translators(
      quillory::UiLanguageCode(quillory::UiLanguageChoice::Automatic, QProcessEnvironment::systemEnvironment()),
      quillory::TranslationFolders(QCoreApplication::applicationDirPath()));
  QTextStream out(stdout);
  QTextStream err(stderr);
  return quillory::qdata::RunQdata(QCoreApplication::arguments().mid(1), out, err);
}
