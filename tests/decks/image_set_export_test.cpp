/*
 * Checks the two exports to deck folders. ExportClassicImageSet turns one image set of a classic
 * data folder into a deck, and ExportOpenDeck rewrites a deck already read, each taking names,
 * texts and attribution from an ExportedDeckInfo. The result's ok, error, written and missingCards
 * are checked, then the new folder is read back with ReadOpenDeck and its decoded faces are
 * compared with the source pictures. AltTextFromCommonText, which makes a one-line alt text from a
 * card's common text, is checked last.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "decks/face_pictures.h"
#include "decks/image_set_export.h"
#include "decks/open_deck.h"
#include "support/open_deck_fixture.h"

namespace quillory {
namespace {

constexpr int kBack = 79;
// The size at which the classic pictures are made in these tests.
const QSize kClassic(80, 134);

// A picture no two cards share, with neighbouring pixels different, so a changed pixel shows.
QImage Picture(int card, QSize size = kClassic) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb((x * 7 + card * 11) % 256, (y * 13 + card) % 256, (x * y + card * 31) % 256));
  }
  return image;
}

// Comparisons go through RGB32 so that storage formats such as an indexed palette do not count as
// differences.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

ExportedDeckInfo Info() {
  ExportedDeckInfo info;
  info.id = QStringLiteral("exported-set");
  info.name = QStringLiteral("書き出したデッキ");
  info.attribution = QStringLiteral("テスト");
  for (int card = 1; card <= 78; ++card) {
    info.names[size_t(card - 1)] = QStringLiteral("カード%1").arg(card);
    // Each common text has two sentences split by CRLF; only the first is expected as the alt
    // text, as card 2 shows below.
    info.commonTexts[size_t(card - 1)] = QStringLiteral("絵%1の説明です。\r\n意味の説明です。").arg(card);
  }
  return info;
}

// A data folder copied from Windows: folder and file names in other letter cases, image set 2's
// upright pictures in PICT/CARD_P_A.
class ClassicSetExport : public ::testing::Test {
 protected:
  // The picture folder must exist before any test saves into it; the ASSERT in SetUp stops the
  // test if it cannot be made.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(pictures())); }
  QString pictures() const { return data.filePath(QStringLiteral("pict/Card_P_A")); }
  void save(const QString& name, const QImage& image, const char* format) {
    ASSERT_TRUE(image.save(QDir(pictures()).filePath(name), format)) << name.toStdString();
  }
  QString deckFolder() const { return out.filePath(QStringLiteral("deck")); }

  QTemporaryDir data;
  QTemporaryDir out;
};

TEST_F(ClassicSetExport, TheFacesAreThePicturesTheProgramShowsPixelForPixel) {
  // Card 1 is saved as an 8-bit indexed BMP, and its face must still match the palette picture
  // once both are in RGB.
  save(QStringLiteral("card_p01.bmp"), Picture(1).convertToFormat(QImage::Format_Indexed8), "BMP");
  // Of GIF, JPG and BMP the last that loads wins: the BMP over a JPG, a JPG over a broken BMP.
  save(QStringLiteral("CARD_P02.JPG"), Picture(102), "JPG");
  save(QStringLiteral("Card_P02.Bmp"), Picture(2), "BMP");
  save(QStringLiteral("CARD_P03.JPG"), Picture(3), "JPG");
  QFile broken(QDir(pictures()).filePath(QStringLiteral("CARD_P03.BMP")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a bitmap");
  broken.close();
  // Card 79 is the back, taken from the same folder as the faces.
  save(QStringLiteral("CARD_P79.BMP"), Picture(kBack), "BMP");

  // Image set 1 is read from CARD_P_A; the error messages below count sets from 1, naming set 5 as
  // 6 and set -1 as 0.
  const ImageSetExportResult result = ExportClassicImageSet(data.path(), 1, Info(), deckFolder());
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  QList<int> missing;
  // Only cards 1 to 3 have pictures, so 4 to 78 are missing.
  for (int card = 4; card <= 78; ++card) missing.append(card);
  EXPECT_EQ(result.missingCards, missing);
  EXPECT_TRUE(result.written.contains(QStringLiteral("h750/major_arcana/01.png")));

  const OpenDeckRead read = ReadOpenDeck(deckFolder());
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  const OpenDeck& deck = *read.deck;
  EXPECT_EQ(deck.id, QStringLiteral("exported-set"));
  EXPECT_EQ(deck.name, QStringLiteral("書き出したデッキ"));
  EXPECT_EQ(deck.attribution, QStringLiteral("テスト"));
  EXPECT_NEAR(deck.aspectRatio, 80.0 / 134.0, 1e-6);
  // Card 3 has no picture given here because its source is the JPG, so its face is compared with
  // that file as decoded, not with the picture before JPEG compression.
  const QList<QPair<int, QImage>> expected = {
      {1, Picture(1).convertToFormat(QImage::Format_Indexed8)}, {2, Picture(2)}, {3, QImage()}};
  for (const auto& [card, picture] : expected) {
    // Decoding at the classic size itself involves no scaling, so the pixels must match exactly.
    const QImage face = DecodeDeckFace(deck, card, kClassic);
    ASSERT_EQ(face.size(), kClassic) << card;
    // The shipped size is kept: a face is never enlarged to the folder's height.
    EXPECT_EQ(QImage(deck.faces[size_t(card - 1)].rasters.value(0).second).size(), kClassic) << card;
    const QImage source =
        picture.isNull() ? QImage(QDir(pictures()).filePath(QStringLiteral("CARD_P03.JPG"))) : picture;
    EXPECT_EQ(Rgb(face), Rgb(source)) << card;
  }
  EXPECT_EQ(deck.missingCards(), missing);
  EXPECT_EQ(Rgb(DecodeDeckBack(deck, kClassic)), Picture(kBack));
  EXPECT_EQ(deck.cardName(2, {QStringLiteral("ja")}), QStringLiteral("カード2"));
  EXPECT_EQ(deck.cardAltText(2, {QStringLiteral("ja")}), QStringLiteral("絵2の説明です。"));
}

TEST_F(ClassicSetExport, PicturesTallerThanTheSmallestFolderGoIntoTheFolderThatHoldsThem) {
  // A height of 1000 is above 750 and within 1200, so the face goes into h1200, stored at its own
  // 600x1000, as the last check shows.
  save(QStringLiteral("CARD_P01.BMP"), Picture(1, QSize(600, 1000)), "BMP");
  const ImageSetExportResult result = ExportClassicImageSet(data.path(), 1, Info(), deckFolder());
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  const OpenDeckRead read = ReadOpenDeck(deckFolder());
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  ASSERT_EQ(read.deck->faces[0].rasters.size(), 1);
  EXPECT_EQ(read.deck->faces[0].rasters[0].first, 1200);
  EXPECT_EQ(Rgb(DecodeDeckFace(*read.deck, 1, QSize(600, 1000))), Picture(1, QSize(600, 1000)));
}

TEST_F(ClassicSetExport, WhatCannotBeExportedIsToldAndLeavesNoDeck) {
  save(QStringLiteral("CARD_P01.BMP"), Picture(1), "BMP");
  QDir().mkpath(out.filePath(QStringLiteral("taken")));
  QTemporaryDir empty;
  struct Case {
    const char* what;
    QString dataFolder;
    int imageSet;
    QString folder;
    QString mentioned;
  };
  // Each case breaks one thing: a set index past the last or before the first, a missing data
  // folder, a data folder without set 1's picture folder, or a target that already exists. The
  // error must name the set counted from 1, the missing folder or the taken target.
  const std::vector<Case> cases = {
      {"no such set", data.path(), 5, deckFolder(), QStringLiteral("6")},
      {"no set before the first", data.path(), -1, deckFolder(), QStringLiteral("0")},
      {"no data folder", data.filePath(QStringLiteral("absent")), 1, deckFolder(), QStringLiteral("absent")},
      {"no pictures of the set", empty.path(), 1, deckFolder(), QStringLiteral("CARD_P_A")},
      {"a folder already there", data.path(), 1, out.filePath(QStringLiteral("taken")), QStringLiteral("taken")},
  };
  for (const Case& c : cases) {
    const ImageSetExportResult result = ExportClassicImageSet(c.dataFolder, c.imageSet, Info(), c.folder);
    EXPECT_FALSE(result.ok()) << c.what;
    EXPECT_TRUE(result.error.contains(c.mentioned)) << c.what << ": " << result.error.toStdString();
    EXPECT_TRUE(result.written.isEmpty()) << c.what;
  }
  // No case created the deck folder, and the existing target was left empty.
  EXPECT_FALSE(QFileInfo::exists(deckFolder()));
  EXPECT_TRUE(QDir(out.filePath(QStringLiteral("taken"))).isEmpty());
}

TEST(OpenDeckExport, RastersKeepTheirLargestHeightAndSvgFacesAreCopiedAsTheyAre) {
  QTemporaryDir dir;
  test::OpenDeckFixtureOptions options;
  options.rasterHeights = {750, 1200};
  options.scalable = true;
  // A few cards are enough, and keep the deck quick to write.
  const QList<int> present = {1, 2, 3, 22, 78};
  QList<int> absent;
  for (int card = 1; card <= 78; ++card) {
    if (!present.contains(card)) absent.append(card);
  }
  options.leaveOut = absent;
  const QString sourceFolder = test::WriteOpenDeckFixture(dir.filePath(QStringLiteral("source")), options);
  const OpenDeckRead source = ReadOpenDeck(sourceFolder);
  ASSERT_TRUE(source.deck) << source.error.toStdString();

  ExportedDeckInfo info = Info();
  info.names[1].clear();  // the deck's own name stands in
  // Card 3 loses its common text; its alt text is still expected from the source deck below.
  info.commonTexts[2].clear();
  const QString folder = dir.filePath(QStringLiteral("again"));
  const ImageSetExportResult result = ExportOpenDeck(*source.deck, info, folder);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  // Every left-out card is reported missing, in card order.
  EXPECT_EQ(result.missingCards, absent);

  const OpenDeckRead read = ReadOpenDeck(folder);
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  const OpenDeck& deck = *read.deck;
  EXPECT_EQ(deck.id, QStringLiteral("exported-set"));
  EXPECT_EQ(deck.missingCards(), absent);
  for (const int card : {1, 22, 78}) {
    const OpenDeck::FaceFiles& was = source.deck->faces[size_t(card - 1)];
    const OpenDeck::FaceFiles& is = deck.faces[size_t(card - 1)];
    ASSERT_EQ(is.rasters.size(), 1) << card;
    // Of the 750 and 1200 rasters only the taller is kept, unchanged, in the h1200 folder; the
    // test takes last() as the tallest because rasters are listed in ascending height.
    EXPECT_EQ(is.rasters[0].first, 1200) << card;
    const QImage tallest(was.rasters.last().second);
    EXPECT_EQ(Rgb(QImage(is.rasters[0].second)), Rgb(tallest)) << card;
    QFile copied(is.scalable);
    QFile original(was.scalable);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly)) << card;
    // The SVG face must match the source file byte for byte, not be rendered again.
    EXPECT_EQ(copied.readAll(), original.readAll()) << card;
  }
  const QStringList ja = {QStringLiteral("ja")};
  EXPECT_EQ(deck.cardName(1, ja), QStringLiteral("カード1"));
  EXPECT_EQ(deck.cardName(2, ja), source.deck->cardName(2, ja));
  // The deck's own alt text describes its picture; the 共通 text only stands in for a missing one.
  EXPECT_EQ(deck.cardAltText(3, ja), source.deck->cardAltText(3, ja));
  // The back is carried over from the source deck.
  EXPECT_FALSE(DecodeDeckBack(deck, QSize(80, 134)).isNull());
}

TEST(AltTextFromCommonText, TakesTheFirstSentenceOnOneLine) {
  // In the first case the CRLF inside the first Japanese sentence vanishes and the third line is
  // dropped. A text with no 。 is only trimmed. The English line break becomes a space. Line breaks
  // alone give an empty string.
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("机に四つの道具を並べた\r\n若者の姿です。\r\n創造を表します。"),
       QStringLiteral("机に四つの道具を並べた若者の姿です。")},
      {QStringLiteral("  一文だけで句点が無い  "), QStringLiteral("一文だけで句点が無い")},
      {QStringLiteral("A youth at a table\nwith four tools."), QStringLiteral("A youth at a table with four tools.")},
      {QStringLiteral("\r\n\r\n"), QString()},
  };
  for (const auto& [common, alt] : cases) EXPECT_EQ(AltTextFromCommonText(common), alt) << common.toStdString();
}

}  // namespace
}  // namespace quillory
