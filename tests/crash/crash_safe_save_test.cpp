/*
 * Checks that each save scenario survives a crash or an I/O failure by running the save child
 * under strace. One clean traced run lists every file call the save makes after its marker line.
 * The save is then rerun from the old files twice for each such call, once killed with SIGKILL at
 * that call and once with that call failing with EIO. After each run the next start's recovery is
 * applied. Each file must then equal its old or its new bytes, and files that change together must
 * be all old or all new with no extra file left in DATA.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <vector>

#include "crash/save_scenarios.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::SaveScenario;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// The system calls a save makes on its files; a crash or a failure may strike at any of them.
const QString kFileCalls = QStringLiteral(
    "openat,creat,write,pwrite64,writev,fsync,fdatasync,close,rename,renameat,renameat2,fchmod,ftruncate,unlink,"
    "unlinkat");

// number counts every call of that kind since the process began, the same way strace's inject
// when= counts, so a step can be targeted in a later run.
struct Step {
  QString call;
  int number = 0;  // among the process's calls of that kind, from 1
};

// exitCode is -1 unless strace itself exits normally; trace is everything strace and the child
// wrote to standard error.
struct ChildRun {
  int exitCode = -1;
  QString trace;
};

ChildRun RunChild(const QStringList& straceOptions, const QString& folder, SaveScenario scenario) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A traced process cannot look for leaks; this test is about files.
  environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  process.setProcessEnvironment(environment);
  QStringList arguments = straceOptions;
  // strace runs the child program with the folder and scenario name as its two arguments, the form
  // the child's main checks for.
  arguments << QStringLiteral(QUILLORY_SAVE_CHILD) << folder << QString::fromLatin1(ScenarioName(scenario));
  process.start(QStringLiteral("strace"), arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardError())};
}

// The file calls of a clean save, after the child's marker, numbered as strace counts them.
std::vector<Step> SavingSteps(const QString& folder, SaveScenario scenario) {
  // Writing the trace to /dev/stderr puts it in the same stream the run returns; only the calls in
  // kFileCalls are traced.
  const ChildRun run = RunChild({QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/stderr"),
                                 QStringLiteral("-e"), QStringLiteral("trace=") + kFileCalls},
                                folder, scenario);
  std::vector<Step> steps;
  // Calls are counted from the start of the process, including those before and at the marker. If,
  // for example, six writes happen up to and including the marker, the first save write is
  // numbered 7.
  std::map<QString, int> counts;
  bool saving = false;
  // Only lines that begin with a call name match; strace's exit and signal lines are skipped and
  // not counted.
  static const QRegularExpression call(QStringLiteral("^(\\w+)\\("));
  for (const QString& line : run.trace.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = call.match(line);
    if (!m.hasMatch()) continue;
    const QString name = m.captured(1);
    const int number = ++counts[name];
    // The child writes its marker to descriptor 2, so this line shows where the saving begins;
    // every later file call becomes a step.
    if (line.startsWith(QStringLiteral("write(2, \"save begins"))) {
      saving = true;
    } else if (saving) {
      steps.push_back({name, number});
    }
  }
  return steps;
}

std::map<QString, QByteArray> FilesOf(const TempAppDir& dir, SaveScenario scenario) {
  std::map<QString, QByteArray> files;
  for (const QString& file : testing::ScenarioFiles(scenario)) files[file] = dir.readBytes(file);
  return files;
}

class CrashSafeSaveTest : public ::testing::TestWithParam<SaveScenario> {
 protected:
  // Reference bytes are made in throwaway folders. Each old file must be non-empty and each new
  // one strictly longer, so a whole old file and a whole new file can never be confused.
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) GTEST_SKIP() << "strace is not installed";
    oldFiles = written(false, nullptr);
    newFiles = written(true, nullptr);
    for (const auto& [file, bytes] : oldFiles) {
      ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
      ASSERT_GT(newFiles[file].size(), bytes.size());
    }
  }

  // A program folder holding the scenario's old files (and the new ones when asked).
  std::map<QString, QByteArray> written(bool newVersion, TempAppDir* into) {
    TempAppDir own;
    TempAppDir& dir = into != nullptr ? *into : own;
    const AppDirectory appDir = dir.appDirectory();
    QString version;
    EXPECT_TRUE(WriteScenario({appDir, version}, GetParam(), newVersion));
    return FilesOf(dir, GetParam());
  }

  // After the next start every file is whole: the old one or the new one, and where the files
  // change together, all old or all new with nothing of the save left beside them. A save that said
  // it succeeded left new ones.
  void expectWhole(const TempAppDir& dir, const ChildRun& run, const QString& what) {
    const AppDirectory appDir = dir.appDirectory();
    QString version;
    // Only the logs scenario does anything at the next start, finishing a history switch the save
    // may have left half done.
    testing::StartAfterSave({appDir, version}, GetParam());
    int newOnes = 0;
    const std::map<QString, QByteArray> files = FilesOf(dir, GetParam());
    for (const auto& [file, bytes] : files) {
      EXPECT_TRUE(bytes == oldFiles[file] || bytes == newFiles[file])
          << what.toStdString() << ": " << file.toStdString() << " is neither (" << bytes.size() << " bytes)";
      if (bytes == newFiles[file]) ++newOnes;
      // Exit code 0 means the save claimed success, so every file must then be the new one.
      if (run.exitCode == 0) {
        EXPECT_EQ(bytes, newFiles[file]) << what.toStdString() << ": success claimed";
      }
    }
    if (testing::ChangesTogether(GetParam())) {
      EXPECT_TRUE(newOnes == 0 || newOnes == int(files.size())) << what.toStdString() << ": " << newOnes << " new";
      // Hidden files count too, so a leftover temporary file from the save makes the count exceed
      // the scenario's files.
      const QStringList left = QDir(dir.path(QStringLiteral("DATA"))).entryList(QDir::Files | QDir::Hidden);
      EXPECT_EQ(left.size(), qsizetype(files.size())) << what.toStdString() << ": " << left.join(u' ').toStdString();
    }
  }

  std::map<QString, QByteArray> oldFiles;
  std::map<QString, QByteArray> newFiles;
};

TEST_P(CrashSafeSaveTest, AKillOrAFailureAtAnyStepLeavesEachFileOldOrNew) {
  TempAppDir probe;
  // The probe folder gets the old files, and the clean traced save turns them new; at least five
  // traced calls show the marker was found.
  written(false, &probe);
  const std::vector<Step> steps = SavingSteps(probe.root(), GetParam());
  ASSERT_GE(steps.size(), 5u) << "the save's file calls were traced";
  expectWhole(probe, ChildRun{0, {}}, QStringLiteral("clean save"));

  // A kill that still ends with exit code 0 struck after the save had finished; at least one kill
  // must land earlier or the injections proved nothing.
  int killedBeforeTheEnd = 0;
  for (const Step& step : steps) {
    for (const bool kill : {true, false}) {
      TempAppDir dir;
      written(false, &dir);
      const QString fault = kill ? QStringLiteral("signal=SIGKILL") : QStringLiteral("error=EIO");
      const QString what = QStringLiteral("%1 #%2 %3").arg(step.call).arg(step.number).arg(fault);
      // Only the step's call is traced and its output is discarded. The injection hits the
      // numbered call of that kind, for example inject=write:signal=SIGKILL:when=7 for the seventh
      // write.
      const ChildRun run = RunChild({QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                     QStringLiteral("-e"), QStringLiteral("trace=") + step.call, QStringLiteral("-e"),
                                     QStringLiteral("inject=%1:%2:when=%3").arg(step.call, fault).arg(step.number)},
                                    dir.root(), GetParam());
      expectWhole(dir, run, what);
      if (kill && run.exitCode != 0) ++killedBeforeTheEnd;
    }
  }
  EXPECT_GT(killedBeforeTheEnd, 0) << "the kills struck";
}

// Each instance is named by ScenarioName, giving settings, card and logs.
INSTANTIATE_TEST_SUITE_P(Saves, CrashSafeSaveTest,
                         ::testing::Values(SaveScenario::Settings, SaveScenario::CardFile, SaveScenario::Logs),
                         [](const ::testing::TestParamInfo<SaveScenario>& instance) {
                           return std::string(testing::ScenarioName(instance.param));
                         });

}  // namespace
}  // namespace quillory
