#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp932.h"
#include "platform/text_files.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

const QString kJapanese = QStringLiteral("[1.3][ケルト十字]\r\n[正位置の意味]");

TEST(TextFiles, ReadDecodesCodePage932) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("DATA/A.DAT"), EncodeCp932(kJapanese));
  EXPECT_EQ(ReadTextFile(dir.path(QStringLiteral("DATA/A.DAT"))), kJapanese);
}

TEST(TextFiles, UnreadablePathsReadAsEmpty) {
  TempAppDir dir;
  EXPECT_TRUE(ReadTextFile(dir.path(QStringLiteral("DATA/NONE.DAT"))).isEmpty());
  EXPECT_TRUE(ReadTextFile(dir.path(QStringLiteral("DATA"))).isEmpty());
  dir.writeBytes(QStringLiteral("DATA/EMPTY.DAT"), QByteArray());
  EXPECT_TRUE(ReadTextFile(dir.path(QStringLiteral("DATA/EMPTY.DAT"))).isEmpty());
}

TEST(TextFiles, FileExists) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("DATA/A.DAT"), "x");
  EXPECT_TRUE(FileExists(dir.path(QStringLiteral("DATA/A.DAT"))));
  EXPECT_FALSE(FileExists(dir.path(QStringLiteral("DATA/B.DAT"))));
  EXPECT_FALSE(FileExists(dir.path(QStringLiteral("DATA"))));
}

TEST(TextFiles, WriteReplacesTheFileAndLeavesNoTemporaryFile) {
  TempAppDir dir;
  const QString path = dir.path(QStringLiteral("DATA/A.DAT"));
  dir.writeBytes(QStringLiteral("DATA/A.DAT"), QByteArray(5000, 'o'));
  ::chmod(QFile::encodeName(path).constData(), 0640);
  ScriptedMessageBoxes messages;

  ASSERT_TRUE(messages.tell(WriteTextFile(kJapanese, path)));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/A.DAT")), EncodeCp932(kJapanese));
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")), QStringList{QStringLiteral("A.DAT")});
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_TRUE(messages.shown.isEmpty());

  ASSERT_TRUE(messages.tell(WriteTextFile(QStringLiteral("[1.3]"), dir.path(QStringLiteral("DATA/NEW.DAT")))));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/NEW.DAT")), QByteArray("[1.3]"));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(::stat(QFile::encodeName(dir.path(QStringLiteral("DATA/NEW.DAT"))).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << "a new file is created as any other";
}

// Limits the size of files this process may write, for the length of one test.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(TextFiles, FailedWriteKeepsTheOldFileAndShowsTheErrorNumber) {
  TempAppDir dir;
  const QByteArray old = "[1.3][old contents]";
  dir.writeBytes(QStringLiteral("DATA/TAROT.DAT"), old);
  ScriptedMessageBoxes messages;
  {
    // A disk that fills up halfway through the write.
    FileSizeLimit limit(8);
    EXPECT_FALSE(messages.tell(WriteTextFile(QString(200, QLatin1Char('n')), dir.path(QStringLiteral("DATA/TAROT.DAT")))));
  }
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/TAROT.DAT")), old);
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")), QStringList{QStringLiteral("TAROT.DAT")});
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1").arg(EFBIG)});
}

TEST(TextFiles, WriteIntoAMissingFolderFails) {
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  EXPECT_FALSE(messages.tell(WriteTextFile(QStringLiteral("x"), dir.path(QStringLiteral("NOWHERE/A.DAT")))));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1").arg(ENOENT)});
}

TEST(TextFiles, WriteIntoAReadOnlyFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  TempAppDir dir;
  const QByteArray old = "[1.3][old]";
  dir.writeBytes(QStringLiteral("DATA/LOG0.DAT"), old);
  const QByteArray folder = QFile::encodeName(dir.path(QStringLiteral("DATA")));
  ::chmod(folder.constData(), 0555);
  ScriptedMessageBoxes messages;
  EXPECT_FALSE(messages.tell(WriteTextFile(QStringLiteral("[1.3][new]"), dir.path(QStringLiteral("DATA/LOG0.DAT")))));
  ::chmod(folder.constData(), 0755);
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/LOG0.DAT")), old);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1").arg(EACCES)});
}

}  // namespace
}  // namespace quillory
