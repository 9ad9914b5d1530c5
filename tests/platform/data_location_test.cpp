/*
 * Tests how ChooseDataLocation picks the data folder and how SeedDataFolder fills a user folder
 * from an installed tree, using fixture-made files in a temporary folder. The program folder runs
 * portable when it has a writable data folder of either case. Otherwise data goes to the user
 * folder, and defaults come from the installed tree or, when the program's data is read-only, from
 * the program folder. Seeding copies only the top folders the user lacks, matches names
 * case-insensitively, leaves help behind, makes copies writable and reports the folder it could
 * not make.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/data_location.h"

namespace quillory {
namespace {

class DataLocationTest : public ::testing::Test {
 protected:
  QString path(const QString& relative) const { return dir_.filePath(relative); }
  void write(const QString& relative, const QByteArray& bytes) const {
    // Parent folders are created first so any nested relative name can be written.
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray read(const QString& relative) const {
    QFile file(path(relative));
    // A file that cannot be opened reads as a marker that no fixture file holds, so a comparison
    // fails instead of matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  QStringList entries(const QString& folder) const {
    // Sorted by name with case, so upper-case names come first: PICT, RUNE and WAV sort before
    // data.
    return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  }
  // An installed tree of defaults: every folder of a data tree with one file each.
  void writeDefaults(const QString& folder) const {
    write(folder + "/DATA/TAROT.DAT", "default settings");
    write(folder + "/DATA/SP1.DAT", "spread 1");
    write(folder + "/DATA/SP2.DAT", "spread 2");
    write(folder + "/RUNE/RUNE1.DAT", "runes");
    write(folder + "/PICT/CARD_P/CARD_P01.BMP", "picture");
    write(folder + "/WAV/START.WAV", "sound");
    write(folder + "/HELP/QLY.HTM", "help");
  }

  QTemporaryDir dir_;
};

TEST_F(DataLocationTest, AProgramFolderWithItsOwnDataRunsPortableOtherwiseTheUsersFolderIsSeeded) {
  struct Case {
    const char* ownData;  // the data folder beside the program, as named there; empty: none
    bool portable;
  };
  for (const Case& c : {Case{"DATA", true}, Case{"data", true}, Case{"", false}}) {
    SCOPED_TRACE(c.ownData);
    QTemporaryDir program;
    // An empty name leaves the program folder without any data folder.
    if (*c.ownData) QDir(program.path()).mkdir(QString::fromLatin1(c.ownData));
    const DataLocation location = ChooseDataLocation(program.path(), path("share/quillory"), path("home/Quillory"));
    EXPECT_EQ(location.portable, c.portable);
    EXPECT_EQ(location.dataDir, c.portable ? program.path() + "/" : path("home/Quillory") + "/");
    EXPECT_EQ(location.defaultsDir, c.portable ? QString() : path("share/quillory") + "/");
  }
}

TEST_F(DataLocationTest, AProgramFolderWhoseDataCannotBeWrittenSeedsTheUsersFolderFromItself) {
  // Root ignores the permission bits, so the read-only folder would still be writable and this
  // case could not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  write("program/DATA/TAROT.DAT", "settings");
  QFile::setPermissions(path("program/DATA"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const DataLocation location = ChooseDataLocation(path("program"), path("share/quillory"), path("home/Quillory"));
  // Write permission comes back right after the call so the temporary folder can still be removed.
  QFile::setPermissions(path("program/DATA"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(location.portable);
  EXPECT_EQ(location.defaultsDir, path("program") + "/");
}

TEST_F(DataLocationTest, SeedingCopiesTheMissingFoldersOnceAndLeavesTheUsersOwnAlone) {
  writeDefaults("share");
  // Brought from Windows before the first start: settings in a lower-case data folder.
  write("home/data/tarot.dat", "the user's settings");

  const SeedOutcome first = SeedDataFolder(path("share"), path("home"));
  EXPECT_EQ(first.failure, QString());
  // DATA is not copied because the user's lower-case data folder already counts as it.
  EXPECT_EQ(first.copied, (QStringList{"RUNE", "PICT", "WAV"}));
  EXPECT_EQ(entries("home"), (QStringList{"PICT", "RUNE", "WAV", "data"}));
  EXPECT_EQ(entries("home/data"), QStringList{"tarot.dat"});
  EXPECT_EQ(read("home/data/tarot.dat"), "the user's settings");
  EXPECT_EQ(read("home/PICT/CARD_P/CARD_P01.BMP"), "picture");

  // A picture the user deleted stays deleted; nothing is copied again.
  QFile::remove(path("home/PICT/CARD_P/CARD_P01.BMP"));
  const SeedOutcome second = SeedDataFolder(path("share"), path("home"));
  EXPECT_TRUE(second.copied.isEmpty());
  EXPECT_FALSE(QFile::exists(path("home/PICT/CARD_P/CARD_P01.BMP")));
}

TEST_F(DataLocationTest, SeededFilesAreTheUsersToChangeEvenWhenTheInstalledOnesAreReadOnly) {
  writeDefaults("share");
  QFile::setPermissions(path("share/DATA/SP1.DAT"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
  const SeedOutcome seeded = SeedDataFolder(path("share"), path("home/Quillory"));
  EXPECT_EQ(seeded.copied, (QStringList{"DATA", "RUNE", "PICT", "WAV"}));
  // The installed file is read-only, yet its copy must let the owner write it.
  EXPECT_TRUE(QFile::permissions(path("home/Quillory/DATA/SP1.DAT")) & QFileDevice::WriteOwner);
  EXPECT_EQ(read("home/Quillory/DATA/SP1.DAT"), "spread 1");
  // The help is read from the installed tree, not copied.
  EXPECT_FALSE(QFile::exists(path("home/Quillory/HELP")));
}

TEST_F(DataLocationTest, ASeedThatCannotBeWrittenSaysWhereAndLeavesNoHalfFolder) {
  writeDefaults("share");
  write("home/PICT.partial/left-over", "from a start cut short");
  // A file where the data folder's WAV folder should go cannot become a folder.
  write("home/WAV.partial", "in the way");
  const SeedOutcome seeded = SeedDataFolder(path("share"), path("home"));
  // The failure names the final folder, not the WAV.partial file that blocked it, and uses native
  // separators.
  EXPECT_EQ(seeded.failure, QDir::toNativeSeparators(path("home/WAV")));
  EXPECT_EQ(seeded.copied, (QStringList{"DATA", "RUNE", "PICT"}));
  // The PICT.partial left over from an earlier run is not carried into the new PICT folder.
  EXPECT_FALSE(QFile::exists(path("home/PICT/left-over")));
  EXPECT_FALSE(QFile::exists(path("home/WAV")));
}

TEST(UserDataFolder, IsQtsApplicationDataLocationOfTheProgram) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
  const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The expected path is taken under the program's name, and the process's own name is put back
  // before the call.
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(UserDataFolder(), expected);
}

}  // namespace
}  // namespace quillory
