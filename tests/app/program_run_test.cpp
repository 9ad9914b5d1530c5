/*
 * Runs the built program as a separate process from a copy in a temporary program folder, waits
 * for its instance lock, ends it with SIGTERM and checks that it exits normally with code 0. One
 * case prepares settings and every log file first, then checks that the settings read back
 * unchanged except for field 112 and that each log keeps its bytes but is a new file. The other
 * case starts with no data and expects the DATA folder to stay empty.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <csignal>
#include <vector>

#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "platform/cp932.h"
#include "platform/single_instance.h"
#include "support/data_files_fixture.h"
#include "support/saved_settings.h"

namespace quillory {
namespace {

// If stat fails, the zeroed struct gives 0. A file replaced by a new one gets a new inode even
// when its bytes match.
ino_t InodeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_ino;
}

// The real program, copied into a program folder of its own, started and ended by a termination
// signal as a logout would end it.
class ProgramRunTest : public testing::DataFilesFixture {
 protected:
  void SetUp() override {
    program_ = dir.path(QStringLiteral("quillory"));
    // A failed copy is a fatal failure in SetUp, so the test body does not run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_BINARY), program_));
    // The owner's execute bit is added so that QProcess can start the copy.
    QFile::setPermissions(program_, QFile::permissions(program_) | QFileDevice::ExeOwner);
  }

  // Starts the program, waits until it holds its instance lock, then asks it to end.
  void runAndTerminate() {
    QProcess process;
    process.setProgram(program_);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    const QString lock = InstanceLockPath(dir.root());
    // Polls up to 300 times at 50 ms, about 15 s, for the lock file, so the signal only goes to a
    // program that has got as far as taking its lock.
    for (int i = 0; i < 300 && !QFileInfo::exists(lock); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(lock));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    // QProcess reports CrashExit for a process killed by the signal, so NormalExit with code 0
    // shows the program caught SIGTERM and ended on its own.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
  }

  QString program_;
};

TEST_F(ProgramRunTest, AStartAndAnEndKeepTheSettingsAndTheElevenLogsAsTheyWere) {
  Settings settings = testing::SavedSettings();
  settings.KeepWindowGeometry = 1;
  settings.KeepResultLogs = 1;
  settings.WindowLeft = 1507;  // not a whole pixel: the saved place shows that the file was written
  settings.WindowTop = 1500;
  settings.WindowWidth = 6000;
  settings.WindowHeight = 4500;
  settings.StartMessage = QStringLiteral("ようこそ");
  ASSERT_TRUE(WriteSettings(files(), settings));
  const QByteArray settingsBefore = dir.readBytes(QStringLiteral("DATA/TAROT.DAT"));
  QList<QByteArray> logs;
  for (int n = 0; n < kLogFileCount; ++n) {
    // Log 4 gets an empty record between its brackets, so an empty entry must come through the run
    // as well.
    const QString record = n == 4 ? QString() : QStringLiteral("[reading %1][スリーカード][78][3][0]").arg(n);
    logs << EncodeCp932(QStringLiteral("[1.3][") + record + QLatin1Char(']'));
    dir.writeBytes(LogFilePath(n), logs.last());
  }

  // Inodes taken before the run let the test tell a file written again from one left alone.
  std::vector<ino_t> inodes;
  for (int n = 0; n < kLogFileCount; ++n) inodes.push_back(InodeOf(dir.path(LogFilePath(n))));

  runAndTerminate();

  const FieldFile before = ParseFields(DecodeCp932(settingsBefore));
  const FieldFile after = ParseFields(DecodeCp932(dir.readBytes(QStringLiteral("DATA/TAROT.DAT"))));
  ASSERT_EQ(after.size(), kSettingsFieldCount);
  for (int f = 0; f < kSettingsFieldCount; ++f) {
    // Every field but 112 must match its value before the run; field 112 is checked on its own
    // below.
    if (f != 112) {
      EXPECT_EQ(after[f], before[f]) << "field " << f;
    }
  }
  EXPECT_EQ(after[112], QStringLiteral("1500"));
  for (int n = 0; n < kLogFileCount; ++n) {
    EXPECT_EQ(dir.readBytes(LogFilePath(n)), logs[n]) << "log " << n;
    // Same bytes but a new inode: each log must have been written anew, not left untouched.
    EXPECT_NE(InodeOf(dir.path(LogFilePath(n))), inodes[n]) << "log " << n << " was written anew";
  }
}

TEST_F(ProgramRunTest, WithNothingToKeepNoFileIsWritten) {
  runAndTerminate();
  // With no settings or logs prepared, ending the program must leave DATA with no entries at all.
  EXPECT_TRUE(dir.entries(QStringLiteral("DATA")).isEmpty());
}

}  // namespace
}  // namespace quillory
