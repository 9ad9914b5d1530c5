/*
 * Installs decks from zip files and folders into a temporary deck root and checks what ends up on
 * disk. WriteZip builds each test zip with QuaZip, and can set a Unix file mode or write raw
 * deflate data under a size that differs from the real one. DeckItems turns a fixture deck folder
 * into zip entries. The DeckInstall fixture keeps a temporary base holding a source folder for the
 * inputs and a decks folder as the install target. After each refusal, expectOnly checks that
 * nothing was written outside the deck root, that the root holds only what was installed and that
 * the sources are unchanged.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <sys/stat.h>

#include "decks/deck_install.h"
#include "decks/open_deck.h"
#include "support/open_deck_fixture.h"

namespace quillory {
namespace {

// One entry to write; with the defaults it is a plain file written with its true size and no mode.
struct ZipItem {
  QString name;
  QByteArray data;
  quint32 unixMode = 0;      // the file type and permissions kept in the entry, 0 for none
  qint64 declaredSize = -1;  // a size the entry claims instead of its own (stored as raw deflate)
};

// The ASSERTs here return only from this function, so the calling test goes on after a failed
// write.
void WriteZip(const QString& path, const QList<ZipItem>& items) {
  QuaZip zip(path);
  ASSERT_TRUE(zip.open(QuaZip::mdCreate)) << path.toStdString();
  for (const ZipItem& item : items) {
    QuaZipNewInfo info(item.name);
    // Zip keeps a Unix mode in the high 16 bits of the external attributes, so 0120777 marks a
    // symlink with all permissions.
    if (item.unixMode != 0) info.externalAttr = item.unixMode << 16;
    QuaZipFile file(&zip);
    if (item.declaredSize < 0) {
      ASSERT_TRUE(file.open(QIODevice::WriteOnly, info)) << item.name.toStdString();
      ASSERT_EQ(file.write(item.data), item.data.size());
    } else {
      // qCompress gives a 4-byte length, a 2-byte zlib header, the deflate data and a 4-byte checksum.
      const QByteArray compressed = qCompress(item.data, 9);
      const QByteArray deflate = compressed.mid(6, compressed.size() - 10);
      // The header claims declaredSize while the CRC is taken over the real data, and the raw open
      // writes the deflate bytes as they are.
      info.uncompressedSize = ulong(item.declaredSize);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly, info, nullptr, QuaCrc32().calculate(item.data), Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION, true));
      ASSERT_EQ(file.write(deflate), deflate.size());
    }
    file.close();
    ASSERT_EQ(file.getZipError(), UNZ_OK) << item.name.toStdString();
  }
  zip.close();
  ASSERT_EQ(zip.getZipError(), UNZ_OK);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below `folder`, hidden ones too, relative and sorted.
QStringList Tree(const QString& folder) {
  QStringList entries;
  // Hidden and system entries are listed too, so a stray dot-file or pipe would show up when trees
  // are compared.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
  entries.sort();
  return entries;
}

class DeckInstall : public ::testing::Test {
 protected:
  // Only the source folder is made here; the decks folder is left for the install to create.
  void SetUp() override {
    ASSERT_TRUE(base_.isValid());
    deckRoot_ = base_.filePath(QStringLiteral("decks"));
    QDir().mkpath(base_.filePath(QStringLiteral("source")));
  }

  QString source(const QString& name) const { return base_.filePath(QStringLiteral("source/") + name); }

  // A fixture deck written into source/<name>, with small faces.
  QString deckFolder(const QString& name, test::OpenDeckFixtureOptions options = {}) const {
    // Every fixture deck is cut to the one raster height 38, so its faces lie under h38/.
    options.rasterHeights = {38};
    return test::WriteOpenDeckFixture(source(name), options);
  }

  // The files of a deck folder as zip entries, below `prefix`.
  static QList<ZipItem> DeckItems(const QString& folder, const QString& prefix = {}) {
    QList<ZipItem> items;
    // QDir::Files lists no folders, so the zip gets no directory entries unless a test adds one.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      items << ZipItem{prefix + QDir(folder).relativeFilePath(path), ReadAll(path)};
    }
    return items;
  }

  QString zip(const QString& name, const QList<ZipItem>& items) const {
    const QString path = source(name);
    WriteZip(path, items);
    return path;
  }

  // Nothing was written outside the deck root, and nothing is left in it but `installed`.
  void expectOnly(const QStringList& installed, const QStringList& sourceTree) const {
    // The base must hold exactly decks and source, so nothing landed beside them.
    EXPECT_EQ(QDir(base_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("decks"), QStringLiteral("source")}));
    EXPECT_EQ(QDir(deckRoot_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), installed);
    // The source tree is compared with one taken before the install, so the install must neither
    // change nor remove its input.
    EXPECT_EQ(Tree(base_.filePath(QStringLiteral("source"))), sourceTree);
  }

  QTemporaryDir base_;
  QString deckRoot_;
};

TEST_F(DeckInstall, InstallsAZipWithTheDeckAtItsRootOrBelowOneFolder) {
  const QString deck = deckFolder(QStringLiteral("deck"));
  // The second zip nests the deck one folder down, with its own directory entry and a __MACOSX
  // entry. The installed tree must still equal the deck's, so that extra entry is not copied.
  QList<ZipItem> below = DeckItems(deck, QStringLiteral("Test Deck 1.2/"));
  below.prepend(ZipItem{QStringLiteral("Test Deck 1.2/"), {}});
  below << ZipItem{QStringLiteral("__MACOSX/Test Deck 1.2/._deck.toml"), "junk"};
  const QStringList zips = {zip(QStringLiteral("root.zip"), DeckItems(deck)), zip(QStringLiteral("top.zip"), below)};
  for (const QString& path : zips) {
    // The root is emptied before each zip, so the second install starts fresh rather than meeting
    // an installed deck.
    QDir(deckRoot_).removeRecursively();
    const DeckInstallResult result = InstallDeck(path, deckRoot_, false);
    ASSERT_EQ(result.status, DeckInstallStatus::Installed) << result.message.toStdString();
    // The id and name come from the deck's own description, not from the zip or folder names.
    EXPECT_EQ(result.deckId, QStringLiteral("test-deck"));
    EXPECT_EQ(result.deckName, QStringLiteral("Test Deck"));
    EXPECT_EQ(result.folder, QDir(deckRoot_).filePath(QStringLiteral("test-deck")));
    EXPECT_EQ(Tree(result.folder), Tree(deck));
    const OpenDeckRead read = ReadOpenDeck(result.folder);
    ASSERT_TRUE(read.deck) << read.error.toStdString();
    EXPECT_TRUE(read.deck->missingCards().isEmpty());
    // faces[4] is card 5, and its first raster must hold the same bytes as the source face.
    EXPECT_EQ(ReadAll(read.deck->faces[4].rasters.front().second),
              ReadAll(deck + QStringLiteral("/h38/major_arcana/05.png")));
    EXPECT_EQ(QDir(deckRoot_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("test-deck")});
  }
}

// Each hostile zip holds a whole deck with the bad entry last: refused before anything is unpacked.
TEST_F(DeckInstall, RefusesZipsThatReachOutsideOrExceedTheLimits) {
  const QString deck = deckFolder(QStringLiteral("deck"));
  const QString outside = base_.filePath(QStringLiteral("outside.txt"));
  struct Case {
    QString what;
    ZipItem item;
    DeckInstallLimits limits;
    QString named;  // what the message names
  };
  // In order: a parent path, an absolute path, a drive path, backslash separators that climb out,
  // a symlink entry pointing outside, a first limit of 20, and a 200000-byte entry against a
  // second limit of 100000. The last two messages must name that limit and the zip file.
  const QList<Case> cases = {
      {"parent", {QStringLiteral("../../outside.txt"), "x"}, {}, QStringLiteral("../../outside.txt")},
      {"absolute", {outside, "x"}, {}, outside},
      {"drive", {QStringLiteral("C:\\outside.txt"), "x"}, {}, QStringLiteral("C:\\outside.txt")},
      {"backslashes", {QStringLiteral("h38\\..\\..\\..\\outside.txt"), "x"}, {}, QStringLiteral("outside.txt")},
      {"symlink", {QStringLiteral("h38/link.png"), outside.toUtf8(), 0120777}, {}, QStringLiteral("h38/link.png")},
      {"entries", {QStringLiteral("extra.txt"), "x"}, {20, qint64(1) << 30}, QStringLiteral("20")},
      {"declared",
       {QStringLiteral("extra.bin"), QByteArray(200000, 'a')},
       {2000, 100000},
       QStringLiteral("declared.zip")},
  };
  // The source tree is taken before any case zip is written, and each zip is removed after its
  // case, so expectOnly can compare against it.
  const QStringList sourceTree = Tree(base_.filePath(QStringLiteral("source")));
  for (const Case& test : cases) {
    QList<ZipItem> items = DeckItems(deck);
    items << test.item;
    const QString path = zip(test.what + QStringLiteral(".zip"), items);
    const DeckInstallResult result = InstallDeck(path, deckRoot_, false, test.limits);
    EXPECT_EQ(result.status, DeckInstallStatus::Refused) << test.what.toStdString();
    // The message must name the offending entry or limit; for the backslash path only outside.txt
    // is required.
    EXPECT_TRUE(result.message.contains(test.named)) << result.message.toStdString();
    QFile::remove(path);
    expectOnly({}, sourceTree);
  }
}

// The entry claims a few bytes and holds a megabyte: unpacking stops at what it claimed.
TEST_F(DeckInstall, StopsAnEntryThatHoldsMoreThanItDeclares) {
  QList<ZipItem> items = DeckItems(deckFolder(QStringLiteral("deck")));
  // 1 MiB of zeros (1 << 20 bytes) whose header claims only 100 bytes.
  items << ZipItem{QStringLiteral("bomb.bin"), QByteArray(1 << 20, '\0'), 0, 100};
  const QString bomb = zip(QStringLiteral("bomb.zip"), items);
  // Taken after bomb.zip is written, since that file stays in the source folder.
  const QStringList sourceTree = Tree(base_.filePath(QStringLiteral("source")));
  const DeckInstallResult result = InstallDeck(bomb, deckRoot_, false, {2000, 500000});
  // Either a refusal or a failure passes, but the message must name the entry and nothing may be
  // left in the deck root.
  EXPECT_NE(result.status, DeckInstallStatus::Installed);
  EXPECT_TRUE(result.message.contains(QStringLiteral("bomb.bin"))) << result.message.toStdString();
  expectOnly({}, sourceTree);
}

TEST_F(DeckInstall, ReplacesADeckOfTheSameIdOnlyWhenAsked) {
  const QString first = zip(QStringLiteral("old.zip"), DeckItems(deckFolder(QStringLiteral("old"))));
  test::OpenDeckFixtureOptions newer;
  newer.name = QStringLiteral("新しいデッキ");
  // The newer deck keeps the same id, takes another name and has no face for card 5.
  newer.leaveOut = {5};
  const QString second = zip(QStringLiteral("new.zip"), DeckItems(deckFolder(QStringLiteral("new"), newer)));
  ASSERT_EQ(InstallDeck(first, deckRoot_, false).status, DeckInstallStatus::Installed);
  const QString installed = QDir(deckRoot_).filePath(QStringLiteral("test-deck"));
  const QString face = installed + QStringLiteral("/h38/major_arcana/05.png");
  ASSERT_TRUE(QFileInfo::exists(face));

  const DeckInstallResult kept = InstallDeck(second, deckRoot_, false);
  // Without replace, the install reports the new deck's name and leaves the old folder as it was.
  EXPECT_EQ(kept.status, DeckInstallStatus::AlreadyInstalled);
  EXPECT_EQ(kept.deckName, QStringLiteral("新しいデッキ"));
  EXPECT_EQ(ReadOpenDeck(installed).deck->name, QStringLiteral("Test Deck"));
  EXPECT_TRUE(QFileInfo::exists(face));

  const DeckInstallResult replaced = InstallDeck(second, deckRoot_, true);
  ASSERT_EQ(replaced.status, DeckInstallStatus::Installed) << replaced.message.toStdString();
  EXPECT_EQ(ReadOpenDeck(installed).deck->name, QStringLiteral("新しいデッキ"));
  // Replacing swaps the whole folder, so card 5's face, which only the old deck had, is gone
  // instead of being kept beside the new files.
  EXPECT_FALSE(QFileInfo::exists(face));
  EXPECT_EQ(QDir(deckRoot_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("test-deck")});
}

// A link in the folder is not followed and a pipe is never opened (opening it would hang here).
TEST_F(DeckInstall, CopiesAFolderDeckWithoutFollowingLinksOrOpeningPipes) {
  // A file outside the deck for the link to point at; its bytes must not reach the installed deck.
  const QString secret = base_.filePath(QStringLiteral("source/secret.png"));
  QFile secretFile(secret);
  ASSERT_TRUE(secretFile.open(QIODevice::WriteOnly));
  secretFile.write("not a card");
  secretFile.close();
  const QString deck = deckFolder(QStringLiteral("wrapper/My Deck"));
  const QString face = QStringLiteral("/h38/major_arcana/05.png");
  ASSERT_TRUE(QFile::remove(deck + face));
  // Card 5's face becomes a link to that file, and "everything" becomes a link to the whole base
  // folder.
  ASSERT_TRUE(QFile::link(secret, deck + face));
  ASSERT_TRUE(QFile::link(base_.path(), deck + QStringLiteral("/everything")));
  // A FIFO with a .png name; reading it would block because nothing writes to it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(deck + QStringLiteral("/h38/pipe.png")).constData(), 0600), 0);

  // The wrapper folder holds the deck one level down, in My Deck.
  const DeckInstallResult result = InstallDeck(source(QStringLiteral("wrapper")), deckRoot_, false);
  ASSERT_EQ(result.status, DeckInstallStatus::Installed) << result.message.toStdString();
  const QStringList tree = Tree(result.folder);
  EXPECT_FALSE(tree.contains(face.mid(1)));
  EXPECT_FALSE(tree.contains(QStringLiteral("everything")));
  EXPECT_FALSE(tree.contains(QStringLiteral("h38/pipe.png")));
  EXPECT_TRUE(tree.contains(QStringLiteral("h38/major_arcana/06.png")));
  // Because the link is skipped, card 5 is the only card missing.
  EXPECT_EQ(ReadOpenDeck(result.folder).deck->missingCards(), QList<int>{5});
}

TEST_F(DeckInstall, ExplainsWhatIsNotADeck) {
  QList<ZipItem> badToml = DeckItems(deckFolder(QStringLiteral("deck")));
  for (ZipItem& item : badToml)
    if (item.name == QLatin1String("deck.toml")) item.data = "[deck\nid = ";
  QFile corrupt(source(QStringLiteral("corrupt.zip")));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  // A local-file signature followed by 300 junk bytes: it starts like a zip but cannot be read as
  // one.
  corrupt.write(QByteArray("PK\x03\x04", 4) + QByteArray(300, '\x7f'));
  corrupt.close();
  ASSERT_TRUE(QDir().mkpath(source(QStringLiteral("empty folder"))));
  struct Case {
    QString source;
    DeckInstallStatus status;
    QString named;
  };
  // Refused is for inputs that open but hold no readable deck; Failed is for a zip that cannot be
  // read or does not exist.
  const QList<Case> cases = {
      {zip(QStringLiteral("readme.zip"), {{QStringLiteral("readme.txt"), "hello"}}), DeckInstallStatus::Refused,
       QStringLiteral("deck.toml")},
      {zip(QStringLiteral("bad-toml.zip"), badToml), DeckInstallStatus::Refused, QStringLiteral("deck.toml")},
      {source(QStringLiteral("corrupt.zip")), DeckInstallStatus::Failed, QStringLiteral("corrupt.zip")},
      {source(QStringLiteral("empty folder")), DeckInstallStatus::Refused, QStringLiteral("deck.toml")},
      {source(QStringLiteral("missing.zip")), DeckInstallStatus::Failed, QStringLiteral("missing.zip")},
  };
  // Taken after every source is written, so only the install could change the tree.
  const QStringList sourceTree = Tree(base_.filePath(QStringLiteral("source")));
  for (const Case& test : cases) {
    const DeckInstallResult result = InstallDeck(test.source, deckRoot_, false);
    EXPECT_EQ(result.status, test.status) << test.source.toStdString();
    EXPECT_TRUE(result.message.contains(test.named)) << result.message.toStdString();
    expectOnly({}, sourceTree);
  }
}

}  // namespace
}  // namespace quillory
