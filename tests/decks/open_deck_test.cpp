/*
 * Exercises ReadOpenDeck, which turns a deck folder described by deck.toml into an OpenDeck or
 * into an error message in OpenDeckRead. The OpenDeck holds metadata, per-card face files by
 * raster height and scalable form, a back image and names per language. Most tests build a deck
 * with WriteOpenDeckFixture, alter it and check what comes back. HostileDeckTest spoils a fixture
 * deck in one way per case, with broken TOML, links, pipes, folders, oversized faces or paths
 * leading out. It expects either a refusal whose message starts with deck.toml, or a deck whose
 * kept files all lie under the deck folder. ResolveInsideDeck is tested on its own at the end.
 */
#include "decks/open_deck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

#include "decks/card_ids.h"
#include "platform/text_files.h"
#include "support/open_deck_fixture.h"

namespace quillory {
namespace {

using test::FixtureCardNameJa;
using test::OpenDeckFixtureOptions;
using test::WriteOpenDeckFixture;

// Language preference list for cardName and cardAltText; the fixture's names are read under ja.
const QStringList kJapanese = {QStringLiteral("ja")};

// Creates the parent folders first so a spoil step can write where the fixture made nothing, and
// Truncate replaces any existing content. A failed open returns from this helper only.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

// OpenDeck stores absolute paths; comparing them relative to deck.folder keeps the expectations
// independent of the temporary directory.
QString Relative(const OpenDeck& deck, const QString& path) { return QDir(deck.folder).relativeFilePath(path); }

TEST(OpenDeck, ReadsEverythingTheFixtureWrites) {
  QTemporaryDir temp;
  OpenDeckFixtureOptions options;
  // Two heights plus scalable files give each face two raster entries and an SVG, and the heights
  // are deliberately given in descending order.
  options.rasterHeights = {120, 60};
  options.scalable = true;
  const QString folder = WriteOpenDeckFixture(temp.filePath(QStringLiteral("deck")), options);

  const OpenDeckRead read = ReadOpenDeck(folder);
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  const OpenDeck& deck = *read.deck;
  EXPECT_EQ(deck.folder, folder);
  EXPECT_EQ(deck.id, QStringLiteral("test-deck"));
  EXPECT_EQ(deck.name, QStringLiteral("Test Deck"));
  EXPECT_EQ(deck.version, QStringLiteral("1.2.0"));
  EXPECT_EQ(deck.author, QStringLiteral("Quillory tests"));
  EXPECT_EQ(deck.license, QStringLiteral("CC0-1.0"));
  // The same value the aspect-ratio test expects as its fallback.
  EXPECT_NEAR(deck.aspectRatio, 11.0 / 19.0, 1e-9);
  EXPECT_TRUE(deck.missingCards().isEmpty());

  // The Fool and the World sit after card 20; the minors follow swords, wands, cups, pentacles.
  const OpenDeck::FaceFiles& fool = deck.faces[20];
  // faces is indexed by program number minus one, so faces[20] is card 21, read from
  // major_arcana/00. Its rasters come out in ascending height, 60 before 120, whatever order
  // rasterHeights had.
  ASSERT_EQ(fool.rasters.size(), 2);
  EXPECT_EQ(fool.rasters[0].first, 60);
  EXPECT_EQ(Relative(deck, fool.rasters[0].second), QStringLiteral("h60/major_arcana/00.png"));
  EXPECT_EQ(fool.rasters[1].first, 120);
  EXPECT_EQ(Relative(deck, fool.rasters[1].second), QStringLiteral("h120/major_arcana/00.png"));
  EXPECT_EQ(Relative(deck, fool.scalable), QStringLiteral("scalable/major_arcana/00.svg"));
  EXPECT_EQ(Relative(deck, deck.faces[21].scalable), QStringLiteral("scalable/major_arcana/21.svg"));
  // faces[36] is card 37, the wands ace, whose file sits under minor_arcana/wands.
  EXPECT_EQ(Relative(deck, deck.faces[36].scalable), QStringLiteral("scalable/minor_arcana/wands/ace.svg"));

  EXPECT_EQ(Relative(deck, deck.backFile), QStringLiteral("card_backs/default.png"));
  EXPECT_EQ(deck.backAltText, QStringLiteral("A grey back"));

  EXPECT_EQ(deck.cardName(21, kJapanese), QStringLiteral("愚者"));
  EXPECT_EQ(deck.cardName(8, kJapanese), QStringLiteral("力"));
  EXPECT_EQ(deck.cardName(37, kJapanese), QStringLiteral("ワンドのエース"));
  // Every card from 1 to kOpenDeckCardCount must have a name, and an alt text that begins with
  // that name.
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    EXPECT_EQ(deck.cardName(card, kJapanese), FixtureCardNameJa(card)) << card;
    EXPECT_TRUE(deck.cardAltText(card, kJapanese).startsWith(FixtureCardNameJa(card))) << card;
  }
  // The first language that has the text; none when no language does.
  EXPECT_EQ(deck.cardName(1, {QStringLiteral("en"), QStringLiteral("ja")}), FixtureCardNameJa(1));
  // With the list en then ja, the Japanese name is returned, because en has none.
  EXPECT_TRUE(deck.cardName(1, {QStringLiteral("en")}).isEmpty());
  // Card numbers outside 1 to kOpenDeckCardCount give empty text rather than failing.
  EXPECT_TRUE(deck.cardName(0, kJapanese).isEmpty());
  EXPECT_TRUE(deck.cardName(79, kJapanese).isEmpty());
}

TEST(OpenDeck, CardsWithoutFilesAreMissing) {
  QTemporaryDir temp;
  OpenDeckFixtureOptions options;
  options.rasterHeights = {40};
  // Cards 5, 21 and 78 have no files, and missingCards reports them in ascending order. Without a
  // back or Japanese names, backFile and names stay empty and every name lookup is empty.
  options.leaveOut = {5, 21, 78};
  options.withBack = false;
  options.namesJa = false;
  const OpenDeckRead read = ReadOpenDeck(WriteOpenDeckFixture(temp.path(), options));
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  EXPECT_EQ(read.deck->missingCards(), QList<int>({5, 21, 78}));
  EXPECT_TRUE(read.deck->backFile.isEmpty());
  EXPECT_TRUE(read.deck->names.isEmpty());
  EXPECT_TRUE(read.deck->cardName(1, kJapanese).isEmpty());
}

TEST(OpenDeck, TakesPngBeforeJpegAndAnyHeightFolder) {
  QTemporaryDir temp;
  OpenDeckFixtureOptions options;
  options.rasterHeights = {300};
  options.jpeg = true;
  // Two fixtures are written into one folder: h300 ends up with JPEG faces and h90 with PNG faces.
  WriteOpenDeckFixture(temp.path(), options);
  options.rasterHeights = {90};
  options.jpeg = false;
  WriteOpenDeckFixture(temp.path(), options);
  // Copying 01.png beside the existing 01.jpg in h300 gives card 1 both formats at that height.
  QFile::copy(temp.filePath(QStringLiteral("h90/major_arcana/01.png")),
              temp.filePath(QStringLiteral("h300/major_arcana/01.png")));
  // Not a height folder: neither read as one nor a reason to fail.
  QDir().mkpath(temp.filePath(QStringLiteral("h12x/major_arcana")));

  const OpenDeckRead read = ReadOpenDeck(temp.path());
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  const OpenDeck& deck = *read.deck;
  // Heights come out as 90 then 300. Card 1 takes the PNG from h300, while card 2, which has only
  // a JPEG there, takes the JPEG. The h12x folder adds no entry.
  ASSERT_EQ(deck.faces[0].rasters.size(), 2);
  EXPECT_EQ(Relative(deck, deck.faces[0].rasters[0].second), QStringLiteral("h90/major_arcana/01.png"));
  EXPECT_EQ(Relative(deck, deck.faces[0].rasters[1].second), QStringLiteral("h300/major_arcana/01.png"));
  ASSERT_EQ(deck.faces[1].rasters.size(), 2);
  EXPECT_EQ(Relative(deck, deck.faces[1].rasters[1].second), QStringLiteral("h300/major_arcana/02.jpg"));
}

struct RemapCase {
  const char* name;
  // The remap value may name a card either by its English name or by its major_arcana id.
  const char* strengthFile;  // what [remap_major_arcana] says file 08 shows
  const char* justiceFile;   // and file 11
};

class RemapTest : public ::testing::TestWithParam<RemapCase> {};

TEST_P(RemapTest, SwapsFilesAndNamesAndExcludesCards) {
  QTemporaryDir temp;
  OpenDeckFixtureOptions options;
  options.rasterHeights = {40};
  // The excluded list mixes two real ids with an unknown one, no.such.card, which must not make
  // the read fail.
  options.extraToml = QStringLiteral(
                          "[remap_major_arcana]\n"
                          "08 = \"%1\"\n"
                          "11 = \"%2\"\n"
                          "\n[deck.excluded_cards]\n"
                          "cards = [\"major_arcana.00\", \"minor_arcana.cups.king\", \"no.such.card\"]\n")
                          .arg(QLatin1String(GetParam().strengthFile), QLatin1String(GetParam().justiceFile));
  const OpenDeckRead read = ReadOpenDeck(WriteOpenDeckFixture(temp.path(), options));
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  const OpenDeck& deck = *read.deck;

  // Card 11 (Justice) shows the deck's file 08 and takes the name keyed 08, and the other way round.
  ASSERT_EQ(deck.faces[10].rasters.size(), 1);
  // faces[10] is card 11 and faces[7] is card 8; each now holds the other's file.
  EXPECT_EQ(Relative(deck, deck.faces[10].rasters[0].second), QStringLiteral("h40/major_arcana/08.png"));
  ASSERT_EQ(deck.faces[7].rasters.size(), 1);
  EXPECT_EQ(Relative(deck, deck.faces[7].rasters[0].second), QStringLiteral("h40/major_arcana/11.png"));
  EXPECT_EQ(deck.cardName(11, kJapanese), FixtureCardNameJa(8));
  EXPECT_EQ(deck.cardName(8, kJapanese), FixtureCardNameJa(11));
  // Card 9 lies outside the remap and keeps its own file 09.
  EXPECT_EQ(Relative(deck, deck.faces[8].rasters[0].second), QStringLiteral("h40/major_arcana/09.png"));

  // Excluding major_arcana.00 (the Fool, 21) and minor_arcana.cups.king (51 + 13 = 64) marks both
  // missing even though their files exist. The unknown id adds nothing.
  EXPECT_EQ(deck.missingCards(), QList<int>({21, 64}));
}

INSTANTIATE_TEST_SUITE_P(Spellings, RemapTest,
                         ::testing::Values(RemapCase{"ByName", "justice", "strength"},
                                           RemapCase{"ById", "major_arcana.11", "major_arcana.08"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(OpenDeck, AspectRatioFallsBackWhenAbsurd) {
  struct Case {
    const char* value;
    double expected;
  };
  // A ratio may be a number, a quoted number or a quoted w:h pair. 9.5, a zero height and plain
  // text each fall back to 11/19 without refusing the deck.
  const Case cases[] = {{"\"2:3\"", 2.0 / 3.0},   {"0.7", 0.7},
                        {"\"0.5\"", 0.5},         {"9.5", 11.0 / 19.0},
                        {"\"1:0\"", 11.0 / 19.0}, {"\"wide\"", 11.0 / 19.0}};
  for (const Case& c : cases) {
    QTemporaryDir temp;
    // A minimal deck.toml holding only the [deck] table, so the folder has no face files at all.
    WriteFile(temp.filePath(QStringLiteral("deck.toml")),
              QStringLiteral("[deck]\nid = \"a\"\nschema_version = \"1.3\"\nname = \"A\"\nversion = \"1\"\n"
                             "aspect_ratio = %1\n")
                  .arg(QLatin1String(c.value))
                  .toUtf8());
    const OpenDeckRead read = ReadOpenDeck(temp.path());
    ASSERT_TRUE(read.deck) << c.value << ": " << read.error.toStdString();
    EXPECT_NEAR(read.deck->aspectRatio, c.expected, 1e-9) << c.value;
    // With no face files, every card is missing, yet the deck is still read.
    EXPECT_EQ(read.deck->missingCards().size(), kOpenDeckCardCount);
  }
}

// A hostile or broken deck: what is done to a fixture deck, and what reading it must give.
struct HostileCase {
  // Used with the case index as the test name.
  const char* name;
  // Alters the fixture deck; the second argument is a folder beside the deck, outside it.
  std::function<void(const QString& deck, const QString& outside)> spoil;
  // Refused with a message naming deck.toml and holding these parts; else read without the bad part.
  bool refused = false;
  // Substrings the error must contain, in addition to starting with deck.toml.
  QStringList errorParts;
  // Expected missingCards for a case that is read; card 1 is the face every face spoil touches.
  QList<int> missing;
  // Whether backFile is expected to be non-empty.
  bool backKept = true;
  // Whether the ja names are expected to survive.
  bool namesKept = true;
};

using Spoil = std::function<void(const QString& deck, const QString& outside)>;

HostileCase Refused(const char* name, Spoil spoil, QStringList errorParts) {
  // For a refused case the remaining fields are never checked, because the test returns after the
  // error checks.
  HostileCase c{name, std::move(spoil), true, std::move(errorParts), {}, true, true};
  return c;
}

HostileCase Kept(const char* name, Spoil spoil, QList<int> missing, bool backKept = true, bool namesKept = true) {
  HostileCase c{name, std::move(spoil), false, {}, std::move(missing), backKept, namesKept};
  return c;
}

// Edits the fixture's deck.toml by text substitution, and replace changes every occurrence. An
// empty to deletes the fragment.
void RewriteDeckToml(const QString& deck, const QString& from, const QString& to) {
  QFile file(deck + QStringLiteral("/deck.toml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(file.readAll());
  file.close();
  // Asserting that the fragment is present stops a spoil from silently doing nothing if the
  // fixture's wording differs.
  ASSERT_TRUE(text.contains(from)) << from.toStdString();
  text.replace(from, to);
  WriteFile(deck + QStringLiteral("/deck.toml"), text.toUtf8());
}

void ReplaceWithLink(const QString& path, const QString& target) {
  // Removed first because QFile::link fails when the link's own path already exists. A relative
  // target resolves from the link's folder.
  QFile::remove(path);
  ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

// Card 1's face at the 40-pixel height, appended to the deck folder.
const QString kFirstFace = QStringLiteral("/h40/major_arcana/01.png");

std::vector<HostileCase> HostileCases() {
  const QString toml = QStringLiteral("/deck.toml");
  std::vector<HostileCase> cases;
  cases.push_back(Refused(
      "TomlSyntaxError",
      [toml](const QString& deck, const QString&) {
        WriteFile(deck + toml, "[deck]\nid = \"x\"\nschema_version = \"1.0\"\nname = = \"two\"\nversion = \"1\"\n");
      },
      {QStringLiteral("4 行目")}));
  cases.push_back(Refused(
      "MissingId",
      [](const QString& deck, const QString&) { RewriteDeckToml(deck, QStringLiteral("id = \"test-deck\"\n"), {}); },
      {QStringLiteral("id")}));
  cases.push_back(Refused("IdNotText",
                          [](const QString& deck, const QString&) {
                            RewriteDeckToml(deck, QStringLiteral("id = \"test-deck\""), QStringLiteral("id = 7"));
                          },
                          {QStringLiteral("3 行目"), QStringLiteral("id")}));
  for (const char* id : {"a/b", "..", "../escape", ".hidden", "a\\\\b", "a b"}) {
    cases.push_back(Refused("UnsafeId",
                            [id](const QString& deck, const QString&) {
                              RewriteDeckToml(deck, QStringLiteral("id = \"test-deck\""),
                                              QStringLiteral("id = \"%1\"").arg(QLatin1String(id)));
                            },
                            {QStringLiteral("3 行目")}));
  }
  cases.push_back(Refused("SchemaTwo",
                          [](const QString& deck, const QString&) {
                            RewriteDeckToml(deck, QStringLiteral("schema_version = \"1.0\""),
                                            QStringLiteral("schema_version = \"2.0\""));
                          },
                          {QStringLiteral("4 行目"), QStringLiteral("2.0")}));
  cases.push_back(Refused(
      "NoDeckTable",
      [toml](const QString& deck, const QString&) { WriteFile(deck + toml, "[card_backs]\ndefault = \"classic\"\n"); },
      {QStringLiteral("[deck]")}));
  cases.push_back(Refused("DeckTomlLinksOut",
                          [toml](const QString& deck, const QString& outside) {
                            // The real deck.toml is moved outside and a symbolic link is left in
                            // its place.
                            QFile::rename(deck + toml, outside + toml);
                            ReplaceWithLink(deck + toml, outside + toml);
                          },
                          {}));
  cases.push_back(Refused("DeckTomlIsFifo",
                          [toml](const QString& deck, const QString&) {
                            QFile::remove(deck + toml);
                            // A named pipe stands where deck.toml was; ASSERT_EQ only leaves the
                            // lambda, so the test checks HasFatalFailure afterwards.
                            ASSERT_EQ(::mkfifo(QFile::encodeName(deck + toml).constData(), 0600), 0);
                          },
                          {}));
  cases.push_back(Kept(
      "BackImageUpAndOut",
      [](const QString& deck, const QString&) {
        // The back path climbs out of the deck. The deck is still read, but without a back.
        RewriteDeckToml(deck, QStringLiteral("card_backs/default.png"), QStringLiteral("../outside.png"));
      },
      {}, false));
  cases.push_back(Kept(
      "BackImageAbsolute",
      [](const QString& deck, const QString& outside) {
        // An absolute path to an existing image outside the deck is dropped just like a relative
        // one.
        RewriteDeckToml(deck, QStringLiteral("card_backs/default.png"), outside + QStringLiteral("/outside.png"));
      },
      {}, false));
  cases.push_back(Kept(
      "BackImageEtcPasswd",
      [](const QString& deck, const QString&) {
        RewriteDeckToml(deck, QStringLiteral("card_backs/default.png"), QStringLiteral("/etc/passwd"));
      },
      {}, false));
  cases.push_back(Kept("FaceLinksOut",
                       [](const QString& deck, const QString& outside) {
                         // Card 1's face becomes a link to a file outside, so card 1 is missing.
                         ReplaceWithLink(deck + kFirstFace, outside + QStringLiteral("/outside.png"));
                       },
                       {1}));
  cases.push_back(Kept("FaceLinksInside",
                       [](const QString& deck, const QString&) {
                         // A link whose target stays inside the deck is kept, so no card is
                         // missing.
                         ReplaceWithLink(deck + kFirstFace, QStringLiteral("../../card_backs/default.png"));
                       },
                       {}));
  cases.push_back(Kept("FaceFolderLinksOut",
                       [](const QString& deck, const QString& outside) {
                         QDir(outside).mkpath(QStringLiteral("h80/major_arcana"));
                         QFile::copy(deck + kFirstFace, outside + QStringLiteral("/h80/major_arcana/01.png"));
                         // A whole height folder linked outside contributes no rasters, and the
                         // h40 faces still cover every card.
                         ASSERT_TRUE(QFile::link(outside + QStringLiteral("/h80"), deck + QStringLiteral("/h80")));
                       },
                       {}));
  cases.push_back(Kept("FaceIsFifo",
                       [](const QString& deck, const QString&) {
                         QFile::remove(deck + kFirstFace);
                         ASSERT_EQ(::mkfifo(QFile::encodeName(deck + kFirstFace).constData(), 0600), 0);
                       },
                       {1}));
  cases.push_back(Kept("FaceIsFolder",
                       [](const QString& deck, const QString&) {
                         QFile::remove(deck + kFirstFace);
                         // A directory in place of the face file leaves card 1 missing.
                         QDir().mkpath(deck + kFirstFace);
                       },
                       {1}));
  cases.push_back(Kept("FaceTooLarge",
                       [](const QString& deck, const QString&) {
                         QFile face(deck + kFirstFace);
                         // resize grows the file to one byte over kMaxMediaFileBytes, so card 1 is
                         // missing.
                         ASSERT_TRUE(face.resize(kMaxMediaFileBytes + 1));
                       },
                       {1}));
  cases.push_back(Kept(
      "NamesNotToml",
      [](const QString& deck, const QString&) {
        // An unclosed table header makes names/ja.toml unreadable: the names are lost, but the
        // deck and its back remain.
        WriteFile(deck + QStringLiteral("/names/ja.toml"), "[major_arcana\n00 = \"愚者\"\n");
      },
      {}, true, false));
  cases.push_back(Kept(
      "NamesLinkOut",
      [](const QString& deck, const QString& outside) {
        // A names file reached through a link to outside is dropped the same way as a broken one.
        QFile::rename(deck + QStringLiteral("/names/ja.toml"), outside + QStringLiteral("/ja.toml"));
        ReplaceWithLink(deck + QStringLiteral("/names/ja.toml"), outside + QStringLiteral("/ja.toml"));
      },
      {}, true, false));
  return cases;
}

class HostileDeckTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileDeckTest, RefusesOrSkipsWhatIsUnsafe) {
  const HostileCase& c = GetParam();
  QTemporaryDir temp;
  // Outside is a sibling of the deck folder, inside the same temporary directory.
  const QString outside = temp.filePath(QStringLiteral("outside"));
  QDir().mkpath(outside);
  OpenDeckFixtureOptions options;
  options.rasterHeights = {40};
  const QString deck = WriteOpenDeckFixture(temp.filePath(QStringLiteral("deck")), options);
  // Copies the back both to temp/outside.png, which ../outside.png reaches from the deck, and into
  // the outside folder, so the linked and absolute targets exist.
  QFile::copy(deck + QStringLiteral("/card_backs/default.png"), temp.filePath(QStringLiteral("outside.png")));
  QFile::copy(deck + QStringLiteral("/card_backs/default.png"), outside + QStringLiteral("/outside.png"));
  c.spoil(deck, outside);
  // An ASSERT inside a spoil lambda only returns from the lambda, so a fatal failure there is
  // caught here before reading.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  const OpenDeckRead read = ReadOpenDeck(deck);
  if (c.refused) {
    EXPECT_FALSE(read.deck);
    // Every refusal message must start with deck.toml, even in the cases that list no parts.
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("deck.toml"))) << read.error.toStdString();
    for (const QString& part : c.errorParts) EXPECT_TRUE(read.error.contains(part)) << read.error.toStdString();
    return;
  }
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  EXPECT_EQ(read.deck->missingCards(), c.missing);
  EXPECT_EQ(!read.deck->backFile.isEmpty(), c.backKept);
  EXPECT_EQ(read.deck->names.contains(QStringLiteral("ja")), c.namesKept);
  // Whatever was kept lies inside the deck.
  const QString inside = QFileInfo(deck).canonicalFilePath() + QLatin1Char('/');
  for (const OpenDeck::FaceFiles& files : read.deck->faces)
    for (const auto& raster : files.rasters)
      EXPECT_TRUE(QFileInfo(raster.second).canonicalFilePath().startsWith(inside)) << raster.second.toStdString();
  if (c.backKept) {
    EXPECT_TRUE(QFileInfo(read.deck->backFile).canonicalFilePath().startsWith(inside));
  }
}

INSTANTIATE_TEST_SUITE_P(Decks, HostileDeckTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& param) { return std::string(param.param.name) + std::to_string(param.index); });

TEST(ResolveInsideDeck, KeepsPathsInsideTheFolder) {
  QTemporaryDir temp;
  const QString deck = temp.filePath(QStringLiteral("deck"));
  WriteFile(deck + QStringLiteral("/card_backs/back.png"), "x");
  WriteFile(temp.filePath(QStringLiteral("outside.png")), "x");
  // An empty file that still resolves shows that size plays no part in this check.
  WriteFile(deck + QStringLiteral("/empty.png"), "");
  struct Case {
    const char* relative;
    const char* expected;  // below the deck, or empty for refused
  };
  // ./ and doubled slashes resolve to the plain path. Any .. is refused, even one that ends back
  // inside, as are a folder, a missing file and an empty path.
  const Case cases[] = {{"card_backs/back.png", "card_backs/back.png"},
                        {"./card_backs//back.png", "card_backs/back.png"},
                        {"empty.png", "empty.png"},
                        {"card_backs/../card_backs/back.png", ""},
                        {"../outside.png", ""},
                        {"../deck/card_backs/back.png", ""},
                        {"card_backs", ""},
                        {"card_backs/missing.png", ""},
                        {"", ""}};
  for (const Case& c : cases) {
    const QString resolved = ResolveInsideDeck(deck, QString::fromLatin1(c.relative));
    // The expected path is built on the uncanonicalised deck path, the same form as the first
    // argument.
    const QString expected = *c.expected ? deck + QLatin1Char('/') + QLatin1String(c.expected) : QString();
    EXPECT_EQ(resolved, expected) << c.relative;
  }
  // Absolute paths are refused even when they point inside the deck.
  EXPECT_TRUE(ResolveInsideDeck(deck, temp.filePath(QStringLiteral("outside.png"))).isEmpty());
  EXPECT_TRUE(ResolveInsideDeck(deck, deck + QStringLiteral("/card_backs/back.png")).isEmpty());
  // A deck folder that does not exist resolves nothing.
  EXPECT_TRUE(ResolveInsideDeck(temp.filePath(QStringLiteral("none")), QStringLiteral("x.png")).isEmpty());
}

}  // namespace
}  // namespace quillory
