#include <gtest/gtest.h>

#include "datafiles/log_files.h"
#include "platform/cp932.h"
#include "support/data_files_fixture.h"

namespace quillory {
namespace {


using LogFilesTest = testing::DataFilesFixture;

TEST_F(LogFilesTest, ARecordWithItsOwnBracketsSurvivesAWriteAndARead) {
  const QString record = QStringLiteral("[13,12月,2026 / 日曜日 09:30 AM][ケルト十字][78][1][0][現在][0][5][0][1][0]\r\n"
                                        "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]");
  ASSERT_TRUE(messages.tell(WriteLog(files(), 4, record)));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/LOG4.DAT")), EncodeCp932(QStringLiteral("[1.3][") + record + ']'));
  QString entry;
  ASSERT_TRUE(messages.tell(ReadLog(files(), 4, entry)));
  EXPECT_EQ(entry, record);
}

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

TEST_F(LogFilesTest, AWrongVersionIsRefused) {
  dir.writeText(QStringLiteral("DATA/LOG3.DAT"), QStringLiteral("[9.9][[a][b]]"));
  QString entry = QStringLiteral("old");
  EXPECT_FALSE(messages.tell(ReadLog(files(), 3, entry)));
  EXPECT_EQ(entry, QStringLiteral("old"));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ログデータ [ LOG3.DAT ] のバージョンが違います。")});
}

}  // namespace
}  // namespace quillory
