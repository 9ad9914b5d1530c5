/*
 * Checks WriteOpenDeck, which turns a DeckToWrite, made of texts plus callbacks that hand out each
 * card's raster or SVG face, into a deck folder. Each written folder is read back with
 * ReadOpenDeck and its texts and pixels are compared with what went in. The later tests cover
 * refusals and failures, each expecting an error, an empty written list and a parent folder left
 * as it was.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "decks/deck_writer.h"
#include "decks/open_deck.h"

namespace quillory {
namespace {

// Card number the face callbacks are asked for when the writer wants the back; 1 to 78 are the
// faces.
constexpr int kBack = 79;

// A picture no two cards share, with every pixel different, so a changed pixel shows.
QImage Picture(int card, QSize size) {
  // Alpha runs from 128 to 255, so a writer that dropped or flattened transparency would fail the
  // pixel comparisons.
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(
          x, y,
          qRgba((x * 7 + card * 11) % 256, (y * 13 + card) % 256, (x * y + card * 31) % 256, 128 + (x + 2 * y) % 128));
  return image;
}

QImage Pixels(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

QStringList Entries(const QString& folder) {
  // Hidden entries are included so that a leftover hidden temporary file or folder is caught as
  // well.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

DeckToWrite SmallDeck(const std::map<int, QImage>& faces) {
  DeckToWrite deck;
  deck.id = QStringLiteral("written-deck");
  // Quotes, backslashes, a newline and a tab in these texts exercise the writer's escaping, since
  // each text must read back unchanged.
  deck.name = QStringLiteral("書いた \"デッキ\" \\ 一");
  deck.author = QStringLiteral("山田 'Q' 花子");
  deck.license = QStringLiteral("CC0-1.0");
  deck.description = QStringLiteral("一行目\n二行目\t\"引用\"");
  deck.rasterHeight = 100;
  // The map is copied into the callback; a card not in it gets a null image and ends up missing
  // from the deck.
  deck.rasterFace = [faces](int card) {
    const auto found = faces.find(card);
    return found == faces.end() ? QImage() : found->second;
  };
  return deck;
}

TEST(DeckWriter, WritesADeckThatReadsBackWithTheSameTextsAndPixels) {
  QTemporaryDir dir;
  const std::map<int, QImage> faces = {{1, Picture(1, {58, 100})},
                                       {21, Picture(21, {58, 100})},
                                       {37, Picture(37, {40, 90})},
                                       {kBack, Picture(kBack, {60, 96})}};
  DeckToWrite deck = SmallDeck(faces);
  deck.names[0] = QStringLiteral("魔術師 \"M\"");
  deck.names[20] = QStringLiteral("愚者\n二行目 \\ 'x'");
  deck.names[36] = QStringLiteral("棒のエース");
  deck.altTexts[0] = QStringLiteral("杖を掲げる人。");
  deck.altTexts[77] = QStringLiteral("金貨を持つ王 \"king\"");
  const QString folder = dir.filePath(QStringLiteral("decks/written"));

  const DeckWriteResult written = WriteOpenDeck(deck, folder);
  ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
  // 00.png can only hold card 21's face, since the next test shows card 1 going to 01.png.
  EXPECT_TRUE(written.written.contains(QStringLiteral("h100/major_arcana/00.png")));
  EXPECT_TRUE(written.written.contains(QStringLiteral("card_backs/default.png")));

  const OpenDeckRead read = ReadOpenDeck(folder);
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  EXPECT_EQ(read.deck->id, deck.id);
  EXPECT_EQ(read.deck->name, deck.name);
  EXPECT_EQ(read.deck->author, deck.author);
  EXPECT_EQ(read.deck->license, deck.license);
  EXPECT_EQ(read.deck->description, deck.description);
  // The ratio matches card 1's 58x100 rather than card 37's 40x90 or the back's 60x96.
  EXPECT_NEAR(read.deck->aspectRatio, 58.0 / 100.0, 1e-9);
  const QStringList ja = {QStringLiteral("ja")};
  for (int card = 1; card <= 78; ++card) {
    EXPECT_EQ(read.deck->cardName(card, ja), deck.names[size_t(card - 1)]) << card;
    EXPECT_EQ(read.deck->cardAltText(card, ja), deck.altTexts[size_t(card - 1)]) << card;
  }
  // Three faces were given, so 78 - 3 = 75 cards are missing.
  EXPECT_EQ(read.deck->missingCards().size(), 75);
  for (const int card : {1, 21, 37}) {
    const auto& rasters = read.deck->faces[size_t(card - 1)].rasters;
    ASSERT_EQ(rasters.size(), 1) << card;
    // Card 37 is only 90 tall but still sits in the h100 folder with its pixels unchanged: smaller
    // faces are not enlarged.
    EXPECT_EQ(rasters.front().first, 100);
    EXPECT_EQ(Pixels(rasters.front().second), faces.at(card)) << card;
  }
  EXPECT_EQ(Pixels(read.deck->backFile), faces.at(kBack));
  // Only the finished folder remains under decks, with no temporary folder beside it.
  EXPECT_EQ(Entries(dir.filePath(QStringLiteral("decks"))), QStringList{QStringLiteral("written")});
}

TEST(DeckWriter, ScalesOnlyFacesTallerThanTheRasterHeight) {
  QTemporaryDir dir;
  // Card 1 at 80x200 must shrink to 40x100, keeping its 2:5 shape, while card 2 at 20x50 is
  // already below 100 and stays pixel for pixel.
  DeckToWrite deck = SmallDeck({{1, Picture(1, {80, 200})}, {2, Picture(2, {20, 50})}});
  const QString folder = dir.filePath(QStringLiteral("deck"));
  ASSERT_TRUE(WriteOpenDeck(deck, folder).error.isEmpty());
  EXPECT_EQ(QImage(folder + QStringLiteral("/h100/major_arcana/01.png")).size(), QSize(40, 100));
  EXPECT_EQ(Pixels(folder + QStringLiteral("/h100/major_arcana/02.png")), Picture(2, {20, 50}));
}

TEST(DeckWriter, WritesScalableFacesAndAnSvgBack) {
  QTemporaryDir dir;
  const QByteArray face = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"110\" height=\"190\"/>\n";
  const QByteArray back = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"200\"/>\n";
  DeckToWrite deck = SmallDeck({});
  deck.rasterFace = nullptr;
  // Only card 2 and the back get SVG bytes; every other card returns empty bytes and has no face.
  deck.svgFace = [&](int card) { return card == 2 ? face : card == kBack ? back : QByteArray(); };
  const QString folder = dir.filePath(QStringLiteral("deck"));
  ASSERT_TRUE(WriteOpenDeck(deck, folder).error.isEmpty());

  const OpenDeckRead read = ReadOpenDeck(folder);
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  QFile written(read.deck->faces[1].scalable);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), face);
  EXPECT_TRUE(read.deck->backFile.endsWith(QStringLiteral("card_backs/default.svg")));
  // The ratio comes from the width and height of the SVG face, 110 by 190.
  EXPECT_NEAR(read.deck->aspectRatio, 110.0 / 190.0, 1e-9);
  // SmallDeck sets no names, so the read deck has no name table at all.
  EXPECT_TRUE(read.deck->names.isEmpty());
}

TEST(DeckWriter, RefusesAnExistingFolderAndLeavesItAlone) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("deck"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/mine")));
  const DeckWriteResult result = WriteOpenDeck(SmallDeck({{1, Picture(1, {10, 20})}}), folder);
  EXPECT_FALSE(result.error.isEmpty());
  // The folder's existing content and the parent stay exactly as they were, with no partial folder
  // left beside them.
  EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("mine")});
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("deck")});
}

TEST(DeckWriter, RefusesIdsAndLanguagesTheReaderWouldNotTake) {
  QTemporaryDir dir;
  const QList<std::pair<QString, QString>> cases = {
      {QStringLiteral("../out"), QStringLiteral("ja")},
      {QStringLiteral(".hidden"), QStringLiteral("ja")},
      {QString(), QStringLiteral("ja")},
      {QStringLiteral("fine"), QStringLiteral("../ja")},
  };
  for (const auto& [id, language] : cases) {
    DeckToWrite deck = SmallDeck({{1, Picture(1, {10, 20})}});
    deck.id = id;
    deck.language = language;
    EXPECT_FALSE(WriteOpenDeck(deck, dir.filePath(QStringLiteral("deck"))).error.isEmpty()) << id.toStdString();
  }
  // Every case is refused before anything is created, so the parent is still empty after all four.
  EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// A parent that is a regular file cannot hold a folder, even for root.
TEST(DeckWriter, FailsBelowARegularFileAndNamesThePlace) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const DeckWriteResult result =
      WriteOpenDeck(SmallDeck({{1, Picture(1, {10, 20})}}), dir.filePath(QStringLiteral("file/deck")));
  // The error names the blocking file in native separators, not the deck folder that was asked
  // for.
  EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("file")))))
      << result.error.toStdString();
  EXPECT_TRUE(result.written.isEmpty());
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("file")});
}

// A face that cannot be written halfway through: the faces already written go with the rest.
TEST(DeckWriter, AFailureHalfwayLeavesNothingBehind) {
  QTemporaryDir dir;
  DeckToWrite deck = SmallDeck({});
  const QString folder = dir.filePath(QStringLiteral("deck"));
  deck.rasterFace = [&dir](int card) {
    if (card == 30) {
      // Where the cups will go, a file: the folder for them cannot be made.
      const QStringList partial = QDir(dir.path()).entryList({QStringLiteral("deck.partial-*")}, QDir::Dirs);
      // If no partial folder exists yet, or cups is already a folder so the file cannot be opened,
      // nothing is blocked and the error check below fails.
      if (partial.size() == 1) {
        QFile blocker(dir.filePath(partial.front() + QStringLiteral("/h100/minor_arcana/cups")));
        if (blocker.open(QIODevice::WriteOnly)) blocker.close();
      }
    }
    return Picture(card, {10, 20});
  };
  const DeckWriteResult result = WriteOpenDeck(deck, folder);
  EXPECT_TRUE(result.error.contains(QStringLiteral("cups"))) << result.error.toStdString();
  EXPECT_TRUE(result.written.isEmpty());
  // The partial folder, with the faces written before card 30, must be gone too.
  EXPECT_TRUE(Entries(dir.path()).isEmpty()) << Entries(dir.path()).join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace quillory
