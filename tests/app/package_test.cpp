#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include "app/help_window.h"
#include "platform/app_directory.h"
#include "platform/data_location.h"
#include "platform/ui_language.h"
#include "support/installed_program.h"
#include "support/scripted_message_boxes.h"

namespace quillory {
namespace {

struct ToolRun {
  int exitCode = -1;
  QString output;  // standard output and error
};

ToolRun RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {}) {
  QProcess process;
  if (!environment.isEmpty()) process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
    return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// The newest release and the desktop entry the catalogue entry names.
struct CatalogueEntry {
  QString newestRelease;
  QString launchable;
};

CatalogueEntry ReadCatalogueEntry(const QString& path) {
  QFile file(path);
  CatalogueEntry entry;
  if (!file.open(QIODevice::ReadOnly)) return entry;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Releases are listed newest first.
    if (xml.name() == u"release" && entry.newestRelease.isEmpty()) {
      entry.newestRelease = xml.attributes().value(QLatin1String("version")).toString();
    } else if (xml.name() == u"launchable") {
      entry.launchable = xml.readElementText();
    }
  }
  return entry;
}

// The package this build makes, unpacked as dpkg lays it out, and started from there as a new user
// would. The sanitizers' build stands in for the release build: what is checked is where things go
// and that they find each other.
class PackageTest : public ::testing::Test {
 protected:
  QString root(const QString& relative = {}) const { return temp_.filePath(QStringLiteral("root/") + relative); }
  QString home() const { return temp_.filePath(QStringLiteral("home")); }
  QString dataFolder(const QString& relative = {}) const {
    return temp_.filePath(QStringLiteral("home/.local/share/Quillory/") + relative);
  }

  // Makes the package with the build's own CPack configuration and unpacks it.
  void makeAndUnpack() {
    const QString out = temp_.filePath(QStringLiteral("out"));
    // Compressed lightly, as it is unpacked at once. Without dpkg-shlibdeps: CPack runs file(1) on
    // each of the package's two thousand files to find the binaries, minutes of a test run, and the
    // release package (scripts/package.sh) is where the computed dependencies are looked at.
    const ToolRun cpack = RunTool(QStringLiteral(QUILLORY_CPACK),
                                  {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                   QStringLiteral(QUILLORY_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out,
                                   QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=gzip"),
                                   QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF")});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
    const QString architecture =
        RunTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
    package_ = QDir(out).filePath(QStringLiteral("quillory_" QUILLORY_VERSION "_%1.deb").arg(architecture));
    ASSERT_TRUE(QFileInfo(package_).isFile()) << "named as apt expects: " << package_.toStdString() << "\n"
                                              << QDir(out).entryList(QDir::Files).join(u' ').toStdString();
    const ToolRun unpack = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package_, root()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
  }

  QString field(const char* name) const {
    return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), package_, QString::fromLatin1(name)})
        .output.trimmed();
  }

  QTemporaryDir temp_;
  QString package_;
};

TEST_F(PackageTest, UnpackedItStartsOnItsDataFindsItsHelpAndItsToolsRun) {
  ASSERT_NO_FATAL_FAILURE(makeAndUnpack());
  EXPECT_EQ(field("Package").toStdString(), "quillory");
  EXPECT_EQ(field("Version").toStdString(), QUILLORY_VERSION);
  // What the program loads by name, which no linker records.
  const QString depends = field("Depends");
  for (const char* package : {"libqt6sql6-sqlite", "fonts-ipafont-gothic", "fonts-ipafont-mincho"})
    EXPECT_TRUE(depends.contains(QString::fromLatin1(package))) << package << " in " << depends.toStdString();

  for (const char* file :
       {"usr/bin/quillory", "usr/bin/quillory-data", "usr/bin/pixomat", "usr/share/quillory/DATA/TAROT.DAT",
        "usr/share/quillory/HELP/QLY.HTM", "usr/share/applications/quillory.desktop",
        "usr/share/icons/hicolor/256x256/apps/quillory.png", "usr/share/metainfo/" QUILLORY_APP_ID ".metainfo.xml",
        "usr/share/man/man1/quillory.1.gz", "usr/share/man/man1/quillory-data.1.gz", "usr/share/man/man1/pixomat.1.gz",
        "usr/share/doc/quillory/copyright", "usr/share/doc/quillory/changelog.gz"}) {
    EXPECT_TRUE(QFileInfo(root(QString::fromLatin1(file))).isFile()) << file;
  }
  for (const char* helper : {QUILLORY_SOUND_HELPER, QUILLORY_PRINT_HELPER}) {
    const QString path = root(QStringLiteral("usr/bin/" QUILLORY_HELPERS_FROM_BIN "/") + QString::fromLatin1(helper));
    EXPECT_TRUE(QFileInfo(QDir::cleanPath(path)).isFile()) << helper;
  }
  const CatalogueEntry catalogue =
      ReadCatalogueEntry(root(QStringLiteral("usr/share/metainfo/" QUILLORY_APP_ID ".metainfo.xml")));
  EXPECT_TRUE(QFileInfo(root(QStringLiteral("usr/share/applications/") + catalogue.launchable)).isFile())
      << "the catalogue launches the installed desktop entry: " << catalogue.launchable.toStdString();

  // Its data: the first start seeds the new user's data folder from the unpacked tree.
  const QString bin = root(QStringLiteral("usr/bin"));
  ASSERT_NO_FATAL_FAILURE(testing::RunAsNewUser(QDir(bin).filePath(QStringLiteral("quillory")), home(), dataFolder()));
  EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"DATA", "PICT", "RUNE", "WAV"}));
  EXPECT_TRUE(QFileInfo(dataFolder(QStringLiteral("DATA/TAROT.DAT"))).isFile());
  EXPECT_TRUE(QFileInfo(dataFolder(QStringLiteral("DATA/SP3.DAT"))).isFile());

  // Its help: the data folder has none, so the help comes from the unpacked defaults, found from the
  // executable's folder as the program finds them.
  const DataLocation location = ChooseDataLocation(bin, InstalledDefaultsFolder(bin), dataFolder());
  EXPECT_FALSE(location.portable);
  HelpWindow help;
  testing::ScriptedMessageBoxes messages;
  ShowHelp(help, AppDirectory(location.dataDir), location.defaultsDir, messages);
  EXPECT_TRUE(messages.shown.isEmpty()) << "no message that the help is missing: "
                                        << messages.shown.join(u'\n').toStdString();
  EXPECT_EQ(QFileInfo(help.shownPath()).canonicalFilePath().toStdString(),
            QFileInfo(root(QStringLiteral("usr/share/quillory/HELP/QLY.HTM"))).canonicalFilePath().toStdString());
  EXPECT_FALSE(help.browser()->toPlainText().trimmed().isEmpty());

  // Its English, found from the executable's folder as the program finds it.
  {
    const UiTranslators english(QStringLiteral("en"), TranslationFolders(bin));
    EXPECT_TRUE(english.found());
    EXPECT_EQ(QCoreApplication::translate("quillory::VersionWindow", "この版: Quillory %1"),
              QStringLiteral("This build: Quillory %1"));
  }

  // The tools run from the unpacked tree on the new user's data folder.
  const QProcessEnvironment user = testing::NewUserEnvironment(home());
  const struct {
    const char* tool;
    QStringList arguments;
    const char* says;
  } tools[] = {
      {"quillory-data", {QStringLiteral("--help")}, "journal list"},
      {"quillory-data", {QStringLiteral("check"), dataFolder()}, "DATA/TAROT.DAT read"},
      // Without a folder named, the journal commands take the new user's data folder.
      {"quillory-data", {QStringLiteral("journal"), QStringLiteral("stats")}, "readings: 0"},
      {"pixomat", {QStringLiteral("icon"), temp_.filePath(QStringLiteral("icons"))}, "quillory-48.png"},
  };
  for (const auto& run : tools) {
    const ToolRun ran = RunTool(QDir(bin).filePath(QString::fromLatin1(run.tool)), run.arguments, user);
    EXPECT_EQ(ran.exitCode, 0) << run.tool << " " << run.arguments.join(u' ').toStdString() << "\n"
                               << ran.output.toStdString();
    EXPECT_TRUE(ran.output.contains(QString::fromLatin1(run.says))) << ran.output.toStdString();
  }
  EXPECT_EQ(QImage(temp_.filePath(QStringLiteral("icons/quillory-48.png"))).size(), QSize(48, 48));
}

// What the desktop's software catalogue and its menu read validate as they are shipped.
TEST(PackageMetadata, TheCatalogueEntryAndTheDesktopEntryValidate) {
  const struct {
    const char* tool;
    QStringList arguments;
  } checks[] = {
      {"appstreamcli", {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral(QUILLORY_METAINFO)}},
      {"desktop-file-validate", {QStringLiteral(QUILLORY_DESKTOP_ENTRY)}},
  };
  for (const auto& check : checks) {
    const QString tool = Tool(check.tool);
    if (tool.isEmpty()) GTEST_SKIP() << check.tool << " is not installed (scripts/install-deps.sh installs it)";
    const ToolRun ran = RunTool(tool, check.arguments);
    EXPECT_EQ(ran.exitCode, 0) << check.tool << "\n" << ran.output.toStdString();
    // appstreamcli prints a line per finding and a summary; desktop-file-validate prints only findings.
    static const QRegularExpression finding(QStringLiteral("^[EW]: |error:|warning:|failed"));
    const QStringList findings = ran.output.split(u'\n', Qt::SkipEmptyParts).filter(finding);
    EXPECT_TRUE(findings.isEmpty()) << check.tool << "\n" << ran.output.toStdString();
  }
  EXPECT_EQ(ReadCatalogueEntry(QStringLiteral(QUILLORY_METAINFO)).newestRelease.toStdString(), QUILLORY_VERSION)
      << "the newest release in the catalogue is the version the package and the version window carry";
}

}  // namespace
}  // namespace quillory
