/*
 * Tests how the program's text data files, stored in code page 932, are read and written.
 * ReadTextFile returns the decoded text, or empty for anything unreadable. ReadTextFileReported
 * also gives a message naming the path and the reason. WriteTextFile returns a FileReport; passed
 * through ScriptedMessageBoxes::tell it gives the success flag, and any message is recorded in
 * shown. A write must replace the contents without leaving a temporary file, keep the permission
 * bits and follow links to the file they name. On failure it must leave the old file and report
 * the error number and a reason. Folders, pipes, devices and oversized files are refused.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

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

// Japanese text with a CRLF pair, so the code page 932 round trip also checks that line ends
// survive.
const QString kJapanese = QStringLiteral("[1.3][ケルト十字]\r\n[正位置の意味]");

TEST(TextFiles, ReadDecodesCodePage932) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("DATA/A.DAT"), EncodeCp932(kJapanese));
  EXPECT_EQ(ReadTextFile(dir.path(QStringLiteral("DATA/A.DAT"))), kJapanese);
}

TEST(TextFiles, UnreadablePathsReadAsEmpty) {
  TempAppDir dir;
  EXPECT_TRUE(ReadTextFile(dir.path(QStringLiteral("DATA/NONE.DAT"))).isEmpty());
  // A folder at the path reads as empty text, just like a missing or empty file.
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
  // The old file is 5000 bytes, longer than the new text, so the tail must go too; its unusual
  // mode 0640 shows whether the write keeps existing permissions.
  dir.writeBytes(QStringLiteral("DATA/A.DAT"), QByteArray(5000, 'o'));
  ::chmod(QFile::encodeName(path).constData(), 0640);
  ScriptedMessageBoxes messages;

  ASSERT_TRUE(messages.tell(WriteTextFile(kJapanese, path)));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/A.DAT")), EncodeCp932(kJapanese));
  // Only the data file is left in the folder, so no temporary file remained after the write.
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")), QStringList{QStringLiteral("A.DAT")});
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_TRUE(messages.shown.isEmpty());

  ASSERT_TRUE(messages.tell(WriteTextFile(QStringLiteral("[1.3]"), dir.path(QStringLiteral("DATA/NEW.DAT")))));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/NEW.DAT")), QByteArray("[1.3]"));
  // umask can only be read by setting it, so the second call puts back the value just read.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(::stat(QFile::encodeName(dir.path(QStringLiteral("DATA/NEW.DAT"))).constData(), &info), 0);
  // A new file gets 0666 less the umask; with a umask of 022 that is 0644.
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << "a new file is created as any other";
}

// Limits the size of files this process may write, for the length of one test.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise the
  // soft limit back to its saved value.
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
    // 200 ASCII characters encode to 200 bytes, far over the 8-byte limit, so the write fails
    // partway with EFBIG.
    EXPECT_FALSE(
        messages.tell(WriteTextFile(QString(200, QLatin1Char('n')), dir.path(QStringLiteral("DATA/TAROT.DAT")))));
  }
  // The old contents survive and no temporary file is left behind.
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/TAROT.DAT")), old);
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")), QStringList{QStringLiteral("TAROT.DAT")});
  // The expected message carries the error number and the full path in brackets, ahead of the
  // reason.
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1\r\n[ %2 ] "
                                                       "はファイルの大きさの上限を超えます。")
                                            .arg(EFBIG)
                                            .arg(dir.path(QStringLiteral("DATA/TAROT.DAT")))});
}

TEST(TextFiles, WriteIntoAMissingFolderFails) {
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  // The folder NOWHERE does not exist, so the write fails with ENOENT.
  EXPECT_FALSE(messages.tell(WriteTextFile(QStringLiteral("x"), dir.path(QStringLiteral("NOWHERE/A.DAT")))));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1\r\n[ %2 ] "
                                                       "を置くフォルダがありません。")
                                            .arg(ENOENT)
                                            .arg(dir.path(QStringLiteral("NOWHERE/A.DAT")))});
}

TEST(TextFiles, WriteIntoAReadOnlyFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  TempAppDir dir;
  const QByteArray old = "[1.3][old]";
  dir.writeBytes(QStringLiteral("DATA/LOG0.DAT"), old);
  // With the folder at 0555 no entry can be created or replaced in it, so the write fails with
  // EACCES; the mode is set back before the contents are checked.
  const QByteArray folder = QFile::encodeName(dir.path(QStringLiteral("DATA")));
  ::chmod(folder.constData(), 0555);
  ScriptedMessageBoxes messages;
  EXPECT_FALSE(messages.tell(WriteTextFile(QStringLiteral("[1.3][new]"), dir.path(QStringLiteral("DATA/LOG0.DAT")))));
  ::chmod(folder.constData(), 0755);
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/LOG0.DAT")), old);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1\r\n[ %2 ] "
                                                       "へのアクセスが許可されていません。")
                                            .arg(EACCES)
                                            .arg(dir.path(QStringLiteral("DATA/LOG0.DAT")))});
}

// Entries standing where a data file belongs that are no data file: each is refused with its name
// and the reason, and none is opened in a way that waits or reads without end.
struct NotAFile {
  // Names the case in the trace output.
  const char* kind;
  // Builds the entry at the given path.
  std::function<void(const QString&)> make;
  // The reason that must follow the path in the message.
  const char* reason;
  // True only where the entry is a regular file that FileExists should report.
  bool regularFile = false;
};

// Each entry builds another kind of thing at the data file's path: a folder, a pipe, a link to an
// endless device, and a regular file one byte over the limit.
const NotAFile kNotFiles[] = {
    {"folder", [](const QString& path) { QDir().mkpath(path); }, "はフォルダで、データファイルではありません。"},
    {"pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); },
     "はパイプやデバイスで、データファイルではありません。"},
    {"link to a device", [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
     "はパイプやデバイスで、データファイルではありません。"},
    {"file over the limit",
     [](const QString& path) {
       QFile file(path);
       file.open(QIODevice::WriteOnly);
       // The size is one byte past kMaxTextFileBytes, the smallest file the limit must refuse.
       file.resize(kMaxTextFileBytes + 1);
     },
     "は大きすぎて、データファイルではありません。", true},
};

TEST(TextFiles, WhatIsNotADataFileIsRefusedWithItsNameAndReason) {
  for (const NotAFile& entry : kNotFiles) {
    SCOPED_TRACE(entry.kind);
    TempAppDir dir;
    const QString path = dir.path(QStringLiteral("DATA/TAROT.DAT"));
    entry.make(path);
    // The message is the read-error header, the path in brackets and the entry's reason.
    const TextFileRead read = ReadTextFileReported(path);
    EXPECT_TRUE(read.text.isEmpty());
    EXPECT_EQ(read.message, QStringLiteral("ファイル読込みエラー\r\n[ ") + path + QStringLiteral(" ] ") +
                                QString::fromUtf8(entry.reason));
    // Only the oversized file counts as existing for FileExists; folders, pipes and links to
    // devices do not.
    EXPECT_EQ(FileExists(path), entry.regularFile);
  }
  TempAppDir dir;
  EXPECT_TRUE(ReadTextFileReported(dir.path(QStringLiteral("DATA/NONE.DAT"))).message.isEmpty())
      << "a missing file is no error";
}

TEST(TextFiles, WhatIsNotADataFileIsNotReplaced) {
  for (const NotAFile& entry : kNotFiles) {
    // The oversized regular file is left out; only entries that are not regular files are checked
    // here.
    if (entry.regularFile) continue;
    SCOPED_TRACE(entry.kind);
    TempAppDir dir;
    const QString path = dir.path(QStringLiteral("DATA/TAROT.DAT"));
    entry.make(path);
    const QStringList entries = dir.entries(QStringLiteral("DATA"));
    struct stat before {};
    // lstat looks at the entry itself, not what a link names, so an unchanged inode number shows
    // the entry was never replaced.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
    const FileReport written = WriteTextFile(QStringLiteral("[1.3]"), path);
    EXPECT_FALSE(written.ok);
    // contains is used because the write message carries more than the read message, such as the
    // error code line.
    EXPECT_TRUE(
        written.message.contains(QStringLiteral("[ ") + path + QStringLiteral(" ] ") + QString::fromUtf8(entry.reason)))
        << written.message.toStdString();
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "still the entry it was";
    EXPECT_EQ(dir.entries(QStringLiteral("DATA")), entries) << "no temporary file left";
  }
}

TEST(TextFiles, AFileItsOwnerMayNotWriteIsNotReplaced) {
  TempAppDir dir;
  const QString path = dir.path(QStringLiteral("DATA/SP1.DAT"));
  const QByteArray old = "[1.3][protected]";
  // Mode 0444 forbids writing the file although its folder is writable, so the write is refused
  // rather than replacing the file by a new entry.
  dir.writeBytes(QStringLiteral("DATA/SP1.DAT"), old);
  ::chmod(QFile::encodeName(path).constData(), 0444);
  ScriptedMessageBoxes messages;
  EXPECT_FALSE(messages.tell(WriteTextFile(QStringLiteral("[1.3][new]"), path)));
  EXPECT_EQ(dir.readBytes(QStringLiteral("DATA/SP1.DAT")), old);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("ファイル書込みエラー\r\nERROR CODE = %1\r\n[ %2 ] "
                                                       "は読取り専用です。書き換えるには書込みを許可してください。")
                                            .arg(EACCES)
                                            .arg(path)});
  // No temporary file is left beside the protected file.
  EXPECT_EQ(dir.entries(QStringLiteral("DATA")), QStringList{QStringLiteral("SP1.DAT")});
}

// A data file kept elsewhere through a link: the file at the end of the links takes the new
// contents, the links stay links, and no temporary file is left in either folder.
TEST(TextFiles, AWriteGoesThroughLinksToTheFileTheyName) {
  // Each case builds a chain of links from DATA/LOG0.DAT to elsewhere/real.dat, relative, absolute
  // or through a second link.
  const struct {
    const char* kind;
    QStringList links;  // each names the next; the last names the file
  } cases[] = {
      {"relative link", {QStringLiteral("../elsewhere/real.dat")}},
      {"absolute link", {QStringLiteral("@/elsewhere/real.dat")}},
      {"link to a link", {QStringLiteral("../elsewhere/hop.dat"), QStringLiteral("real.dat")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The chain is tried both with an existing file at its end and with a dangling last link.
    for (const bool existing : {true, false}) {
      TempAppDir dir;
      QDir().mkpath(dir.path(QStringLiteral("elsewhere")));
      const QString real = dir.path(QStringLiteral("elsewhere/real.dat"));
      // The existing file gets mode 0640 so the test can check the write kept it.
      if (existing) {
        dir.writeBytes(QStringLiteral("elsewhere/real.dat"), "[1.3][old]");
        ::chmod(QFile::encodeName(real).constData(), 0640);
      }
      QString at = dir.path(QStringLiteral("DATA/LOG0.DAT"));
      // Each link is made at `at`, and `at` then moves to what that link names, resolved from the
      // link's folder; for the link to a link, DATA/LOG0.DAT names ../elsewhere/hop.dat, which
      // then names real.dat.
      for (QString target : c.links) {
        // The '@' marker becomes the temporary root, making the link absolute.
        target.replace(QLatin1Char('@'), dir.root());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
        // QDir::filePath returns an absolute target unchanged, so absolute links need no special
        // case.
        at = QFileInfo(at).dir().filePath(target);
      }

      ASSERT_TRUE(WriteTextFile(QStringLiteral("[1.3][新]"), dir.path(QStringLiteral("DATA/LOG0.DAT"))).ok);
      EXPECT_EQ(dir.readBytes(QStringLiteral("elsewhere/real.dat")), EncodeCp932(QStringLiteral("[1.3][新]")));
      EXPECT_TRUE(QFileInfo(dir.path(QStringLiteral("DATA/LOG0.DAT"))).isSymLink());
      // QDir::System is added so that links and other special entries are listed as well.
      EXPECT_EQ(
          QDir(dir.path(QStringLiteral("DATA"))).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
          QStringList{QStringLiteral("LOG0.DAT")});
      // Only the chain's own entries are in elsewhere: real.dat for a single link, or hop.dat and
      // real.dat for the link to a link, one per link.
      EXPECT_EQ(QDir(dir.path(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::System).size(),
                c.links.size());
      struct stat info {};
      ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
      if (existing) {
        EXPECT_EQ(info.st_mode & 0777, 0640u) << "the file keeps its permissions";
      }
    }
  }
}

}  // namespace
}  // namespace quillory
