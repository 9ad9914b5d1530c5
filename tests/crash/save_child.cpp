// Saves one scenario's new files into a program folder and nothing else, for the crash-safety
// test to kill or fail at each of its system calls: save_child <folder> <settings|card|logs>.
#include <unistd.h>

#include <QCoreApplication>

#include "crash/save_scenarios.h"
#include "platform/app_directory.h"
#include "support/scripted_message_boxes.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString name = QString::fromLocal8Bit(argv[2]);
  using quillory::testing::SaveScenario;
  SaveScenario scenario = SaveScenario::Settings;
  if (name == QStringLiteral("card")) scenario = SaveScenario::CardFile;
  if (name == QStringLiteral("logs")) scenario = SaveScenario::Logs;

  const quillory::AppDirectory appDir(QString::fromLocal8Bit(argv[1]));
  QString version;
  const quillory::DataFileContext files{appDir, version};
  // The test finds where the saving starts by this line in the trace.
  static const char kMarker[] = "save begins\n";
  if (::write(STDERR_FILENO, kMarker, sizeof kMarker - 1) < 0) return 2;
  return quillory::testing::WriteScenario(files, scenario, true) ? 0 : 3;
}
