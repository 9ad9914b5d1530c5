/*
 * Tests the history log files (DATA/LOG<n>.DAT), each stored as CP932 text holding a version field
 * and one entry field. The first three tests cover single logs: WriteLog and ReadLog round trip,
 * empty entries, missing files and version refusal. HistorySwitchTest covers WriteHistory, which
 * replaces every log at once, and FinishHistorySwitch, which is run on start to settle a save that
 * was cut off. Those tests check the folder afterwards, so a pass also means no side files were
 * left.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "datafiles/log_files.h"
#include "platform/cp932.h"
#include "support/data_files_fixture.h"

namespace quillory {
namespace {

using LogFilesTest = testing::DataFilesFixture;

// The record has brackets and a CR LF of its own, so the file must hold it unescaped between
// "[1.3][" and the final "]". ReadLog must then return everything up to that last bracket, not
// stop at the first inner "]".
TEST_F(LogFilesTest, ARecordWithItsOwnBracketsSurvivesAWriteAndARead) {
  const QString record = QStringLiteral(
      "[13,12月,2026 / 日曜日 09:30 AM][ケルト十字][78][1][0][現在][0][5][0][1][0]\r\n"
      "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]");
  ASSERT_TRUE(messages.tell(WriteLog(files(), 4, record)));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/LOG4.DAT")), EncodeCp932(QStringLiteral("[1.3][") + record + ']'));
  QString entry;
  ASSERT_TRUE(messages.tell(ReadLog(files(), 4, entry)));
  EXPECT_EQ(entry, record);
}

// An empty entry still gets its version and an empty field. A missing file makes ReadLog fail and
// leave the caller's text alone. A file holding only the older version "[1.1]" is accepted and
// yields an empty entry.
TEST_F(LogFilesTest, EmptyEntriesAreWrittenAndMissingFilesLeaveTheEntry) {
  ASSERT_TRUE(messages.tell(WriteLog(files(), 0, QString())));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/LOG0.DAT")), QByteArray("[1.3][]"));
  QString entry = QStringLiteral("old");
  EXPECT_FALSE(messages.tell(ReadLog(files(), 9, entry)));
  EXPECT_EQ(entry, QStringLiteral("old"));
  dir.writeText(QStringLiteral("DATA/LOG9.DAT"), QStringLiteral("[1.1]"));
  EXPECT_TRUE(messages.tell(ReadLog(files(), 9, entry)));
  EXPECT_TRUE(entry.isEmpty());
}

// A 9.9 version makes ReadLog fail, leaves the entry as it was, and shows exactly one message
// naming the file.
TEST_F(LogFilesTest, AWrongVersionIsRefused) {
  dir.writeText(QStringLiteral("DATA/LOG3.DAT"), QStringLiteral("[9.9][[a][b]]"));
  QString entry = QStringLiteral("old");
  EXPECT_FALSE(messages.tell(ReadLog(files(), 3, entry)));
  EXPECT_EQ(entry, QStringLiteral("old"));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ログデータ [ LOG3.DAT ] のバージョンが違います。")});
}

// A history save that was cut off, as the next start finds it.
class HistorySwitchTest : public testing::DataFilesFixture {
 protected:
  // Every log starts as "old n". The loop below calls this again before each case, relying on the
  // previous case's folder check having left only the logs.
  void SetUp() override {
    for (int n = 0; n < kLogFileCount; ++n) dir.writeText(LogFilePath(n), Log(QStringLiteral("old"), n));
  }
  static QString Log(const QString& mark, int n) { return QStringLiteral("[1.3][%1 %2]").arg(mark).arg(n); }
  // How many logs hold the new entry; -1 when a log holds neither.
  int newLogs() const {
    int count = 0;
    for (int n = 0; n < kLogFileCount; ++n) {
      const QString text = DecodeCp932(dir.readBytes(LogFilePath(n)));
      if (text == Log(QStringLiteral("new"), n)) {
        ++count;
      } else if (text != Log(QStringLiteral("old"), n)) {
        return -1;
      }
    }
    return count;
  }
  QStringList dataFolder() const {
    return QDir(dir.path(QStringLiteral("DATA"))).entryList(QDir::Files | QDir::Hidden);
  }
};

// Each case rebuilds the state a cut-off save could leave: logs already replaced, NEW files still
// waiting, and whether the switch record was written. Without the record everything new is
// dropped; with it the switch is finished for every log.
TEST_F(HistorySwitchTest, ALeftSaveIsCompletedWhenItsSwitchWasRecordedAndDroppedWhenNot) {
  struct Case {
    const char* name;
    int newFilesLeft;  // the first ones already switched to
    bool recorded;
    int expectedNew;
  };
  const Case cases[] = {
      {"new files written, no record", kLogFileCount, false, 0},
      {"some new files written, no record", 4, false, 0},
      {"recorded, nothing switched yet", kLogFileCount, true, kLogFileCount},
      {"recorded, switched half way", 5, true, kLogFileCount},
      {"recorded, every file switched", 0, true, kLogFileCount},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int n = 0; n < kLogFileCount; ++n) {
      // With recorded and newFilesLeft 5, logs below kLogFileCount - 5 already hold the new text
      // and the last five have only their NEW file. Unrecorded cases switch nothing and leave NEW
      // files for logs 0 to newFilesLeft - 1.
      const bool switched = c.recorded && n < kLogFileCount - c.newFilesLeft;
      const bool left = !switched && (c.recorded || n < c.newFilesLeft);
      if (switched) dir.writeText(LogFilePath(n), Log(QStringLiteral("new"), n));
      if (left) dir.writeText(NewLogFilePath(n), Log(QStringLiteral("new"), n));
    }
    if (c.recorded) dir.writeText(HistorySwitchPath(), QStringLiteral("[1.3][11]"));
    // A cut-off temporary beside LOG3 must also be cleared, whichever case runs.
    dir.writeText(LogFilePath(3) + QStringLiteral(".tmp-x1"), QStringLiteral("[1.3][cut"));

    FinishHistorySwitch(files());
    EXPECT_EQ(newLogs(), c.expectedNew) << c.name;
    // Hidden files are listed too. Exactly kLogFileCount names means no NEW file, switch record or
    // temporary survived.
    EXPECT_EQ(dataFolder().size(), kLogFileCount) << c.name << ": " << dataFolder().join(u' ').toStdString();
  }
}

TEST_F(HistorySwitchTest, AWholeSaveChangesEveryLogAndLeavesNothingBeside) {
  HistoryEntries entries;
  for (int n = 0; n < kLogFileCount; ++n) entries[size_t(n)] = QStringLiteral("new %1").arg(n);
  ASSERT_TRUE(messages.tell(WriteHistory(files(), entries)));
  EXPECT_EQ(newLogs(), kLogFileCount);
  EXPECT_EQ(dataFolder().size(), kLogFileCount);
  EXPECT_TRUE(messages.shown.isEmpty());
}

// LOG7 is made read-only before saving.
TEST_F(HistorySwitchTest, AReadOnlyLogStopsTheSaveBeforeAnyLogChanges) {
  const QString locked = dir.path(LogFilePath(7));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  HistoryEntries entries;
  for (int n = 0; n < kLogFileCount; ++n) entries[size_t(n)] = QStringLiteral("new %1").arg(n);
  const FileReport written = WriteHistory(files(), entries);
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.message, QStringLiteral("ログデータ [ LOG7.DAT ] は読み取り専用のため保存できません。"));
  // Zero, not -1, means every log still holds its old text, so nothing was replaced before the
  // refusal.
  EXPECT_EQ(newLogs(), 0);
  EXPECT_EQ(dataFolder().size(), kLogFileCount);
}

}  // namespace
}  // namespace quillory
