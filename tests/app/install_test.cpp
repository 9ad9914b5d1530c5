#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "datafiles/log_files.h"
#include "platform/cp932.h"
#include "support/installed_program.h"

namespace quillory {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Every file below root with its size and modification time.
QMap<QString, QString> Snapshot(const QString& root) {
  QMap<QString, QString> files;
  QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    files.insert(QDir(root).relativeFilePath(path),
                 QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
  }
  return files;
}

// The build installed into a prefix of its own and started from there as a new user would: from
// the menu, with a home folder and nothing else.
class InstallTest : public ::testing::Test {
 protected:
  QString prefix(const QString& relative = {}) const { return temp_.filePath(QStringLiteral("prefix/") + relative); }
  QString dataFolder(const QString& relative = {}) const {
    return temp_.filePath(QStringLiteral("home/.local/share/Quillory/") + relative);
  }

  void install() {
    QProcess cmake;
    cmake.start(QStringLiteral(QUILLORY_CMAKE), {QStringLiteral("--install"), QStringLiteral(QUILLORY_BUILD_DIR),
                                                 QStringLiteral("--prefix"), prefix()});
    ASSERT_TRUE(cmake.waitForFinished(300000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
  }

  void runInstalledProgram() {
    testing::RunAsNewUser(prefix(QStringLiteral("bin/quillory")), temp_.filePath(QStringLiteral("home")), dataFolder());
  }

  QTemporaryDir temp_;
};

TEST_F(InstallTest, PutsTheProgramItsDataTheDesktopEntryAndIconsWhereADesktopFindsThem) {
  install();
  for (const char* file :
       {"bin/quillory", "bin/quillory-data", "share/quillory/DATA/TAROT.DAT", "share/quillory/DATA/SP1.DAT",
        "share/quillory/RUNE/RUNE1.DAT", "share/quillory/PICT/CARD_P/CARD_P79.BMP", "share/quillory/WAV/EF01.WAV",
        "share/quillory/HELP/QLY.HTM", "share/applications/quillory.desktop"}) {
    EXPECT_TRUE(QFileInfo(prefix(QString::fromLatin1(file))).isFile()) << file;
  }
  EXPECT_FALSE(QFileInfo::exists(prefix(QStringLiteral("share/quillory/data.stamp"))));
  // The sound and print helpers where the installed program looks for them.
  for (const char* helper : {QUILLORY_SOUND_HELPER, QUILLORY_PRINT_HELPER}) {
    const QString path = prefix(QStringLiteral("bin/" QUILLORY_HELPERS_FROM_BIN "/") + QString::fromLatin1(helper));
    EXPECT_TRUE(QFileInfo(QDir::cleanPath(path)).isFile()) << helper;
  }
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage icon(prefix(QStringLiteral("share/icons/hicolor/%1x%1/apps/quillory.png").arg(size)));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
  }
  const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (!validate.isEmpty()) {
    QProcess check;
    check.start(validate, {prefix(QStringLiteral("share/applications/quillory.desktop"))});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    EXPECT_EQ(check.readAllStandardOutput(), QByteArray()) << "no warnings";
  }
}

// Qt Multimedia (with Qt Network) and Qt Print Support come with the helpers at first use; linked
// into the program they would be loaded and set up at every start.
TEST(ProgramLinking, TheProgramLeavesSoundAndPrintingLibrariesToItsHelpers) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QUILLORY_BINARY)});
  ASSERT_TRUE(readelf.waitForFinished(30000));
  const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
  ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets"))) << needed.toStdString();
  for (const char* library : {"libQt6Multimedia", "libQt6Network", "libQt6PrintSupport"}) {
    EXPECT_FALSE(needed.contains(QString::fromLatin1(library))) << library;
  }
}

TEST_F(InstallTest, StartedFromThePrefixItSeedsTheUsersDataFolderOnceAndNeverWritesIntoThePrefix) {
  install();
  const QMap<QString, QString> installed = Snapshot(prefix());

  runInstalledProgram();
  EXPECT_EQ(Snapshot(prefix()), installed) << "nothing written into the prefix";
  EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"DATA", "PICT", "RUNE", "WAV"}));
  EXPECT_TRUE(QFileInfo(dataFolder(QStringLiteral("DATA/SP3.DAT"))).isFile());
  EXPECT_TRUE(QFileInfo(dataFolder(QStringLiteral("PICT/CARD_P/CARD_P01.BMP"))).isFile());
  EXPECT_TRUE(QFileInfo(dataFolder(QStringLiteral("DATA/TAROT.DAT"))).isWritable());
  for (int n = 0; n < kLogFileCount; ++n) {
    EXPECT_TRUE(QFileInfo(dataFolder(LogFilePath(n))).isFile()) << "log " << n << " kept in the data folder";
  }

  // Between the starts the user erases a spread and brings settings and a reading from Windows:
  // the spread stays erased, the settings and the reading are there after the next start and end.
  ASSERT_TRUE(QFile::remove(dataFolder(QStringLiteral("DATA/SP3.DAT"))));
  const struct {
    const char* from;
    const char* to;
  } brought[] = {{"data/tarot.dat", "DATA/TAROT.DAT"}, {"data/LOG0.DAT", "DATA/LOG0.DAT"}};
  for (const auto& file : brought) {
    const QString target = dataFolder(QString::fromLatin1(file.to));
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_WINDOWS_TEST_DATA "/") + QString::fromLatin1(file.from), target));
  }
  const QByteArray reading = Bytes(dataFolder(LogFilePath(0)));
  runInstalledProgram();
  EXPECT_FALSE(QFileInfo::exists(dataFolder(QStringLiteral("DATA/SP3.DAT"))));
  EXPECT_EQ(Bytes(dataFolder(LogFilePath(0))), reading);
  const QString names = DecodeCp932(Bytes(dataFolder(QStringLiteral("DATA/TAROT.DAT"))));
  EXPECT_TRUE(names.contains(QStringLiteral("[ｽﾘｰｶｰﾄﾞ①～Ⅲ]"))) << "the settings brought from Windows";
  EXPECT_EQ(Snapshot(prefix()), installed);
}

}  // namespace
}  // namespace quillory
