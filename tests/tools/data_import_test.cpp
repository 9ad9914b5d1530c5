/*
 * Tests the data tool's import and check commands, which bring a Windows installation's DATA,
 * RUNE, PICT and WAV folders into a data folder and then read back what they hold. Every path
 * lives under the fixture's temporary directory: "share" holds a small copy of the shipped data
 * that serves as the installed defaults, and "home" is the data folder, which does not exist until
 * a test seeds it with SeedDataFolder or the tool writes it. Each test runs the tool through
 * RunTool and then checks the report lines in its output and the bytes left on disk. The last test
 * loads a copied Windows tree into an AppContext, writes several files back, and requires every
 * name and byte to come out unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <sys/stat.h>

#include "app/load_all_data.h"
#include "data_import.h"
#include "datafiles/log_files.h"
#include "datafiles/spread_file_writer.h"
#include "display/image_sets.h"
#include "platform/data_location.h"
#include "platform/single_instance.h"
#include "platform/text_files.h"
#include "qdata_commands.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "tool_run.h"

namespace quillory::qdata {
namespace {

// Data files as a Windows installation leaves them: folders and files in mixed letter case, texts
// in code page 932 with half-width kana, NEC and IBM characters, a GIF picture.
const QString kWindowsFolder = QStringLiteral(QUILLORY_WINDOWS_TEST_DATA);
// Compile-time path of the shipped data tree that the fixture copies its defaults from.
const QString kShipped = QStringLiteral(QUILLORY_SHIPPED_DATA);

// A file that cannot be opened reads as the marker "(missing)", so the marker shows in failure
// messages; two missing files therefore compare equal.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Parent folders are created first because QFile::copy does not create them and does not overwrite
// an existing target, so copying twice to one destination fails the assertion; the fatal assertion
// leaves only this helper, not the calling test.
void CopyFile(const QString& from, const QString& to) {
  QDir().mkpath(QFileInfo(to).absolutePath());
  ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// Every file below root, relative to it.
QStringList FilesOf(const QString& root) {
  // Sorted paths relative to root, so two trees can be compared as lists; hidden files are not
  // listed, since the filter lacks QDir::Hidden.
  QStringList files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  files.sort();
  return files;
}

// Names that differ only in letter case would be two files where Windows had one.
QStringList CaseTwins(const QString& root) {
  // Each folder is checked on its own: an entry whose upper-cased name was already seen in that
  // folder is reported, so a group like "DATA" and "data" yields one path, not two.
  QStringList twins;
  QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  QStringList folders{root};
  while (it.hasNext()) folders << it.next();
  for (const QString& folder : folders) {
    QSet<QString> seen;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (seen.contains(entry.toUpper())) twins << QDir(folder).filePath(entry);
      seen.insert(entry.toUpper());
    }
  }
  return twins;
}

// Puts the import subcommand before the given arguments.
ToolRun Import(const QStringList& args) { return RunTool(QStringList{QStringLiteral("import")} + args); }

// Each test gets a fresh temporary directory, removed with the fixture, so no test sees another's
// share or home.
class DataImportTest : public ::testing::Test {
 protected:
  DataImportTest() {
    // A small installed tree: the shipped texts and spreads, one picture and one sound.
    for (const QString& folder : {QStringLiteral("DATA"), QStringLiteral("RUNE")}) {
      // Only the *.DAT files of DATA and RUNE are copied; together with the one picture and one
      // sound below they are the whole default set.
      for (const QString& name : QDir(kShipped + "/" + folder).entryList({QStringLiteral("*.DAT")}, QDir::Files)) {
        CopyFile(kShipped + "/" + folder + "/" + name, defaults() + "/" + folder + "/" + name);
      }
    }
    CopyFile(kShipped + "/PICT/CARD_P/CARD_P01.BMP", defaults() + "/PICT/CARD_P/CARD_P01.BMP");
    CopyFile(kShipped + "/WAV/EF01.WAV", defaults() + "/WAV/EF01.WAV");
  }
  QString defaults() const { return temp_.filePath(QStringLiteral("share")); }
  QString home() const { return temp_.filePath(QStringLiteral("home")); }
  // The Windows tree stores mixed-case names, so callers must spell a relative path as it is
  // stored, e.g. "data/Card1.dat".
  QString windows(const QString& relative) const { return kWindowsFolder + "/" + relative; }

  QTemporaryDir temp_;
};

// Appending to the seeded CARD1.DAT makes it differ from both the default and the Windows copy,
// which is what sends it into the "kept" count.
TEST_F(DataImportTest, ReplacesUntouchedDefaultsKeepsTheUsersChangesAndMatchesNamesInAnyCase) {
  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  QFile card1(home() + "/DATA/CARD1.DAT");
  ASSERT_TRUE(card1.open(QIODevice::Append));
  card1.write("a change of the user's own");
  card1.close();
  const QByteArray usersCard1 = Bytes(home() + "/DATA/CARD1.DAT");

  // With --defaults the tool can tell an untouched installed default, which it may replace, from a
  // file the user changed, which it keeps.
  const ToolRun run = Import({kWindowsFolder, home(), QStringLiteral("--defaults"), defaults()});
  EXPECT_EQ(run.code, 0) << run.out.toStdString() << run.err.toStdString();
  // The six counts add up to seven, the number of files the lock-file test copies from the same
  // Windows tree.
  EXPECT_TRUE(run.out.contains(QStringLiteral(
      "files: 3 copied, 1 installed defaults replaced, 0 of yours replaced, 2 already the same, 1 kept, 0 failed")))
      << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("  kept      DATA/CARD1.DAT (yours differs")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("  card texts  8 of 8 read\n")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("  pictures    2 read\n")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("  sounds      1 read\n")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("  history     1 readings in 1 logs\n")));

  // Each Windows file went over the data folder's file of the same name, never beside it.
  EXPECT_EQ(CaseTwins(home()), QStringList());
  // Where home already had the file, its own spelling (TAROT.DAT) survives with the Windows
  // contents.
  EXPECT_EQ(Bytes(home() + "/DATA/TAROT.DAT"), Bytes(windows("data/tarot.dat")));
  // sp30.dat keeps the lower-case name it had in the Windows tree, while the folder it lands in
  // keeps home's spelling, DATA.
  EXPECT_EQ(Bytes(home() + "/DATA/sp30.dat"), Bytes(windows("data/sp30.dat")));
  EXPECT_EQ(Bytes(home() + "/DATA/LOG0.DAT"), Bytes(windows("data/LOG0.DAT")));
  EXPECT_EQ(Bytes(home() + "/PICT/CARD_P/card_p01.gif"), Bytes(windows("pict/card_p/card_p01.gif")));
  // Without --replace the user's edit is left exactly as it was.
  EXPECT_EQ(Bytes(home() + "/DATA/CARD1.DAT"), usersCard1);

  // Asked to, it takes the imported file over the user's.
  const ToolRun replacing =
      Import({kWindowsFolder, home(), QStringLiteral("--defaults"), defaults(), QStringLiteral("--replace")});
  EXPECT_EQ(replacing.code, 0);
  EXPECT_TRUE(replacing.out.contains(QStringLiteral("  replaced  DATA/CARD1.DAT\n"))) << replacing.out.toStdString();
  // With --replace, CARD1.DAT takes the bytes of data/Card1.dat under home's spelling, and the
  // twin check below shows no second file was added.
  EXPECT_EQ(Bytes(home() + "/DATA/CARD1.DAT"), Bytes(windows("data/Card1.dat")));
  EXPECT_EQ(CaseTwins(home()), QStringList());
}

TEST_F(DataImportTest, AFolderWithoutDataFoldersOrAMissingOneIsRefusedAndNothingIsWritten) {
  const struct {
    QString source;
    const char* says;
  } cases[] = {
      {temp_.filePath(QStringLiteral("nowhere")), "no such folder"},
      {windows(QStringLiteral("data")), "holds no DATA, RUNE, PICT or WAV folder"},
  };
  // Both sources are refused before anything is written: home was never seeded here, so its
  // absence proves the tool created nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const ToolRun run = Import({c.source, home()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home()));
  }
}

TEST_F(DataImportTest, NothingIsImportedWhileTheProgramRunsOnTheFolder) {
  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  // The guard holds the program's lock on home for the rest of the test; the trailing slash is one
  // spelling, and a later test tries others.
  SingleInstanceGuard program(InstanceLockPath(home() + "/"));
  ASSERT_TRUE(program.acquire());
  const ToolRun run = Import({kWindowsFolder, home(), QStringLiteral("--defaults"), defaults()});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("quit it before importing"))) << run.err.toStdString();
  // TAROT.DAT still holds the seeded default, so the refused import replaced nothing.
  EXPECT_EQ(Bytes(home() + "/DATA/TAROT.DAT"), Bytes(defaults() + "/DATA/TAROT.DAT"));
}

TEST_F(DataImportTest, AFileThatDoesNotReadIsReportedAndFailsTheImport) {
  QTemporaryDir windowsCopy;
  // The folder is named "Data" and card2.dat is lower case, so the tool has to match them to
  // home's DATA/CARD2.DAT by case.
  QDir().mkpath(windowsCopy.filePath(QStringLiteral("Data")));
  QFile bad(windowsCopy.filePath(QStringLiteral("Data/card2.dat")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // Contents the program refuses when it reads the card texts back; the err check below expects
  // the program's own message naming the file.
  bad.write("[0.9]\r\n[not this program's]\r\n");
  bad.close();
  CopyFile(windows("pict/card_p/card_p01.gif"), windowsCopy.filePath(QStringLiteral("Pict/x.gif")));
  QFile broken(windowsCopy.filePath(QStringLiteral("Pict/x.gif")));
  // Truncating the copied GIF to 40 bytes leaves a file that is present but cannot be decoded.
  ASSERT_TRUE(broken.resize(40));

  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  const ToolRun run = Import({windowsCopy.path(), home(), QStringLiteral("--defaults"), defaults()});
  EXPECT_EQ(run.code, 1);
  // The source has no TAROT.DAT, so the settings read comes from the seeded default.
  EXPECT_TRUE(run.out.contains(QStringLiteral("  settings    DATA/TAROT.DAT read\n")));
  // The refused file is named by home's spelling, CARD2.DAT, and only seven of eight card texts
  // count as read, which makes the exit code 1.
  EXPECT_TRUE(run.out.contains(QStringLiteral("  card texts  7 of 8 read; missing or refused: CARD2.DAT\n")))
      << run.out.toStdString();
  // The one picture read is the seeded CARD_P01.BMP; the truncated GIF is named with the source's
  // spelling under home's PICT.
  EXPECT_TRUE(run.out.contains(QStringLiteral("  pictures    1 read; unreadable: PICT/x.gif\n")));
  EXPECT_TRUE(run.err.contains(QStringLiteral("CARD2.DAT"))) << "the program's own version message";
}

// Creates parent folders and replaces any existing file; the QFile closes when it goes out of
// scope, and an empty byte array leaves an empty file.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// A file of the given size that takes no room on the disk.
void WriteSparse(const QString& path, qint64 size) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(size));
}

// What a folder handed over as a Windows installation may hold besides data files. None of it is
// followed, read or written outside the data folder; each is listed with why it was left, and the
// real files beside it are imported all the same.
TEST_F(DataImportTest, LinksDevicesPipesPathsInNamesAndHugeFilesAreSkippedAndListed) {
  QTemporaryDir source;
  const QString outside = temp_.filePath(QStringLiteral("outside"));
  // "outside" sits in temp_ beside home, so anything read through the links below would come from
  // outside the source.
  Write(outside + "/secret.wav", Bytes(windows("Wav/ef01.wav")));
  Write(outside + "/secret.dat", "[1.3][not the user's to import]");
  // Seen from home, the name "DATA/..\\..\\escaped.txt" read with backslashes as separators leads
  // from home/DATA up two levels to temp_, which is where this file is placed.
  Write(temp_.filePath(QStringLiteral("escaped.txt")), "the user's own");
  const struct {
    QString name;
    std::function<void(const QString& path)> make;
    QString why;
  } entries[] = {
      {QStringLiteral("DATA/..\\..\\escaped.txt"), [](const QString& path) { Write(path, "written outside"); },
       QStringLiteral("a name that holds a path")},
      {QStringLiteral("DATA/SP1.DAT"), [&](const QString& path) { QFile::link(outside + "/secret.dat", path); },
       QStringLiteral("a symbolic link, not followed")},
      {QStringLiteral("WAV"), [&](const QString& path) { QFile::link(outside, path); },
       QStringLiteral("a symbolic link, not followed")},
      {QStringLiteral("PICT/ZERO.BMP"), [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
       QStringLiteral("a symbolic link, not followed")},
      {QStringLiteral("DATA/PIPE.DAT"),
       [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); },
       QStringLiteral("not a regular file")},
      {QStringLiteral("DATA/HUGE.DAT"), [](const QString& path) { WriteSparse(path, kMaxTextFileBytes + 1); },
       QStringLiteral("larger than 64 MiB")},
      {QStringLiteral("PICT/HUGE.BMP"), [](const QString& path) { WriteSparse(path, 128 * 1024 * 1024 + 1); },
       QStringLiteral("larger than 128 MiB")},
  };
  // DATA and PICT are created up front because QFile::link and mkfifo do not create parent
  // folders; WAV is not, since that entry is itself a link.
  QDir().mkpath(source.filePath(QStringLiteral("DATA")));
  QDir().mkpath(source.filePath(QStringLiteral("PICT")));
  for (const auto& entry : entries) entry.make(source.filePath(entry.name));
  // The one regular data file, which must still be imported beside the skipped entries.
  CopyFile(windows("data/sp30.dat"), source.filePath(QStringLiteral("DATA/SP30.DAT")));

  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  // Taken so the link at SP1.DAT can be shown not to have replaced home's own SP1.DAT.
  const QByteArray seededSp1 = Bytes(home() + "/DATA/SP1.DAT");
  // Both runs must skip the same seven entries; --replace gives no skipped entry a way in, and
  // each run exits 1 because of the skips.
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "--replace" : "keeping");
    QStringList args{source.path(), home(), QStringLiteral("--defaults"), defaults()};
    if (replace) args << QStringLiteral("--replace");
    const ToolRun run = Import(args);
    EXPECT_EQ(run.code, 1);
    for (const auto& entry : entries) {
      EXPECT_TRUE(run.err.contains(QStringLiteral("  skipped   ") + entry.name + " (" + entry.why + ")\n"))
          << entry.name.toStdString() << "\n"
          << run.err.toStdString();
    }
    // Seven skipped is one for each entry of the table.
    EXPECT_TRUE(run.out.contains(QStringLiteral(", 7 skipped, 0 in conflict\n"))) << run.out.toStdString();
    EXPECT_EQ(Bytes(temp_.filePath(QStringLiteral("escaped.txt"))), QByteArray("the user's own"));
    EXPECT_EQ(Bytes(home() + "/DATA/SP1.DAT"), seededSp1);
    EXPECT_EQ(Bytes(home() + "/DATA/SP30.DAT"), Bytes(windows("data/sp30.dat"))) << "the real file beside them";
    // WAV and PICT still hold only the seeded sound and picture.
    EXPECT_EQ(FilesOf(home() + "/WAV"), QStringList{QStringLiteral("EF01.WAV")});
    EXPECT_EQ(FilesOf(home() + "/PICT"), QStringList{QStringLiteral("CARD_P/CARD_P01.BMP")});
    for (const char* never : {"DATA/PIPE.DAT", "DATA/HUGE.DAT", "PICT/HUGE.BMP", "escaped.txt"}) {
      EXPECT_FALSE(QFileInfo::exists(home() + "/" + never)) << never;
    }
  }
  // The source is a separate temporary directory outside temp_, so the only file whose path
  // contains "escaped" may be the user's own; a copy under the literal name inside home would show
  // up as a second.
  EXPECT_EQ(FilesOf(temp_.path()).filter(QStringLiteral("escaped")), QStringList{QStringLiteral("escaped.txt")});
}

TEST_F(DataImportTest, TheCheckNamesPicturesAndSoundsTooLargeOrEmptyWithoutReadingThem) {
  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  // The sparse files are one byte over kMaxMediaFileBytes, so the check has to judge them by size,
  // and an empty GIF by having no bytes.
  WriteSparse(home() + "/PICT/HUGE.BMP", kMaxMediaFileBytes + 1);
  Write(home() + "/PICT/EMPTY.GIF", "");
  WriteSparse(home() + "/WAV/HUGE.WAV", kMaxMediaFileBytes + 1);
  // The check command reads a data folder in place and exits 1 because of the unreadable files.
  const ToolRun run = RunTool({QStringLiteral("check"), home()});
  EXPECT_EQ(run.code, 1);
  // The one picture read is the seeded CARD_P01.BMP.
  EXPECT_TRUE(run.out.contains(QStringLiteral(
      "  pictures    1 read; unreadable: PICT/EMPTY.GIF (empty), PICT/HUGE.BMP (larger than 128 MiB)\n")))
      << run.out.toStdString();
  // The one sound read is the seeded EF01.WAV.
  EXPECT_TRUE(
      run.out.contains(QStringLiteral("  sounds      1 read; not WAV files: WAV/HUGE.WAV (larger than 128 MiB)\n")))
      << run.out.toStdString();
}

// Names that differ only in letter case are one file on Windows: where the source or the data
// folder has two of them, neither wins in silence.
TEST_F(DataImportTest, NamesThatDifferOnlyInLetterCaseAreAConflict) {
  QTemporaryDir source;
  // SP5.DAT and sp5.dat are twins in one folder.
  Write(source.filePath(QStringLiteral("DATA/SP5.DAT")), "[1.3][upper]");
  Write(source.filePath(QStringLiteral("DATA/sp5.dat")), "[1.3][lower]");
  // CARD3.DAT and Card3.dat are twins across folders "data" and "DATA", which Windows would treat
  // as one folder.
  Write(source.filePath(QStringLiteral("data/CARD3.DAT")), "[1.3][from data]");
  Write(source.filePath(QStringLiteral("DATA/Card3.dat")), "[1.3][from DATA]");
  // sp6.dat has no twin in the source, but home is given two spellings of it below, so its target
  // is ambiguous.
  Write(source.filePath(QStringLiteral("Data/sp6.dat")), "[1.3][imported]");
  // memo.txt has no twin on either side and is imported as the one new file.
  Write(source.filePath(QStringLiteral("Data/memo.txt")), "no twin");
  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  Write(home() + "/DATA/SP6.DAT", "[1.3][one]");
  Write(home() + "/DATA/Sp6.dat", "[1.3][other]");
  // Snapshot of home before the import, for the comparison after it.
  const QStringList before = FilesOf(home());

  const ToolRun run =
      Import({source.path(), home(), QStringLiteral("--defaults"), defaults(), QStringLiteral("--replace")});
  // Even with --replace, no side of a conflict is taken and the run exits 1.
  EXPECT_EQ(run.code, 1);
  // In both twin lines the names stand in code-point order: "DATA" before "data", "SP5" before
  // "sp5".
  for (const char* line : {"  conflict  DATA/SP5.DAT, DATA/sp5.dat (names that differ only in letter case",
                           "  conflict  DATA/Card3.dat, data/CARD3.DAT (names that differ only in letter case",
                           "  conflict  Data/sp6.dat (the data folder has DATA/SP6.DAT and DATA/Sp6.dat"}) {
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(line))) << line << "\n" << run.err.toStdString();
  }
  EXPECT_TRUE(run.out.contains(QStringLiteral(" 0 skipped, 3 in conflict\n"))) << run.out.toStdString();
  // The only change allowed is memo.txt, filed under home's own folder spelling DATA.
  QStringList after = before;
  after << QStringLiteral("DATA/memo.txt");
  after.sort();
  // Joined into one string so a failure prints the two listings in full.
  EXPECT_EQ(FilesOf(home()).join(u'\n').toStdString(), after.join(u'\n').toStdString());
  // CARD3.DAT stays the seeded default, and both Sp6 spellings keep their contents.
  EXPECT_EQ(Bytes(home() + "/DATA/CARD3.DAT"), Bytes(defaults() + "/DATA/CARD3.DAT"));
  EXPECT_EQ(Bytes(home() + "/DATA/SP6.DAT"), QByteArray("[1.3][one]"));
  EXPECT_EQ(Bytes(home() + "/DATA/Sp6.dat"), QByteArray("[1.3][other]"));
}

// The running program's lock belongs to the folder, not to the name it was reached by.
TEST_F(DataImportTest, NothingIsImportedWhileTheProgramRunsOnTheFolderHoweverItIsNamed) {
  ASSERT_TRUE(SeedDataFolder(defaults(), home()).failure.isEmpty());
  // A symbolic link to home, so the same folder can be reached by another name.
  ASSERT_TRUE(QFile::link(home(), temp_.filePath(QStringLiteral("link"))));
  // Locked by home's plain path, without a trailing slash.
  SingleInstanceGuard program(InstanceLockPath(home()));
  ASSERT_TRUE(program.acquire());
  // A link, a link with a trailing slash, and a path through DATA/.. all name home, and each must
  // find the lock held.
  for (const QString& named : {temp_.filePath(QStringLiteral("link")), temp_.filePath(QStringLiteral("link/")),
                               home() + QStringLiteral("/DATA/..")}) {
    SCOPED_TRACE(named.toStdString());
    const ToolRun run = Import({kWindowsFolder, named, QStringLiteral("--defaults"), defaults()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("quit it before importing"))) << run.err.toStdString();
  }
  // TAROT.DAT still holds the seeded default after all three refused runs.
  EXPECT_EQ(Bytes(home() + "/DATA/TAROT.DAT"), Bytes(defaults() + "/DATA/TAROT.DAT"));
}

// The lock file of a data folder is no data file: never imported from a source, never counted.
TEST_F(DataImportTest, TheLockFileOfAFolderIsNeitherImportedNorCounted) {
  // The source is a full copy of the Windows tree, so the counts below are over its seven files.
  QTemporaryDir source;
  for (const QString& relative : FilesOf(kWindowsFolder))
    CopyFile(kWindowsFolder + "/" + relative, source.filePath(relative));
  // A folder a program still runs on, or one it crashed on.
  SingleInstanceGuard programOnTheSource(InstanceLockPath(source.path()));
  // The lock is taken on the source, which places a lock file in it that must not be copied.
  ASSERT_TRUE(programOnTheSource.acquire());
  // Without --defaults and with no existing home, every data file is a plain copy.
  const ToolRun run = Import({source.path(), home()});
  EXPECT_TRUE(
      run.out.contains(QStringLiteral("files: 7 copied, 0 installed defaults replaced, 0 of yours replaced, "
                                      "0 already the same, 0 kept, 0 failed, 0 skipped, 0 in conflict\n")))
      << run.out.toStdString();
  // Hidden entries are listed too, so neither the source's lock file nor the import's own is left
  // in home; the folders keep the Windows spellings because home did not exist before.
  EXPECT_EQ(
      QDir(home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
      (QStringList{QStringLiteral("Rune"), QStringLiteral("Wav"), QStringLiteral("data"), QStringLiteral("pict")}))
      << "and the import's own lock is gone with it";
}

// Brought from Windows and run: everything reads, and what the program writes back is byte for
// byte what Windows wrote, under the names the files already had.
TEST(MigratedFolder, ReadsAndWritesBackByteForByteUnderItsOwnNames) {
  // No fixture here: the program runs directly on a plain copy of the Windows tree.
  QTemporaryDir program;
  for (const QString& relative : FilesOf(kWindowsFolder)) {
    CopyFile(kWindowsFolder + "/" + relative, program.filePath(relative));
  }
  testing::ScriptedMessageBoxes messages;
  // Messages the load would show go to the scripted boxes.
  AppContext context(program.path(), messages);
  LoadAllData(context);
  // Half-width kana, a circled digit and a Roman numeral must each survive the code page 932
  // decoding.
  EXPECT_EQ(context.settings.SpreadNames[2], QStringLiteral("ｽﾘｰｶｰﾄﾞ①～Ⅲ"));
  // 髙 is one of the extended characters the Windows texts use.
  EXPECT_EQ(context.settings.SpreadNames[30], QStringLiteral("髙橋さんの展開"));
  EXPECT_EQ(context.cards.Tarot[1].Name, QStringLiteral("魔術師（ﾏｼﾞｼｬﾝ）"));
  // The first history log is read and not empty.
  EXPECT_FALSE(context.history.Entries[0].isEmpty());
  // Image set 0 is chosen before card 1's face is asked for; that face is the GIF copied from
  // pict/card_p.
  SetImageSetFolders(context.state, 0);
  EXPECT_TRUE(LoadCardFace(context, 0, QLatin1Char('P'), 1).has_value()) << "the GIF of card 1";

  SpreadDef spread;
  // Spread 30 is read at 800 by 600 into spread, whose descriptions are written back below.
  ASSERT_EQ(ReadSpreadFile(context.dataFiles(), 30, QSize(800, 600), 0, spread), SpreadFileResult::Loaded);
  EXPECT_EQ(spread.FileName, QStringLiteral("髙橋さんの展開"));

  const DataFileContext files = context.dataFiles();
  // Each write goes to a file that was read above, so the comparison below covers settings, tarot
  // names, rune texts, a log and a spread.
  ASSERT_TRUE(WriteSettings(files, context.settings));
  ASSERT_TRUE(WriteTarotMeanings(files, CardTextKind::Name, context.cards.Tarot));
  ASSERT_TRUE(WriteRuneMeanings(files, CardTextKind::Upright, context.cards.Rune));
  ASSERT_TRUE(WriteLog(files, 0, context.history.Entries[0]));
  ASSERT_EQ(WriteSpreadDescriptions(files, 30, spread.Description1, spread.Description2), SpreadWriteResult::Written);

  // Equal name lists mean every write went to the existing mixed-case name rather than to a new
  // upper-case file.
  EXPECT_EQ(FilesOf(program.path()), FilesOf(kWindowsFolder));
  for (const QString& relative : FilesOf(kWindowsFolder)) {
    EXPECT_EQ(Bytes(program.filePath(relative)), Bytes(kWindowsFolder + "/" + relative)) << relative.toStdString();
  }
}

}  // namespace
}  // namespace quillory::qdata
