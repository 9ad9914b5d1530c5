/*
 * Checks how a face picture is chosen and decoded. FaceFileForHeight picks one of a card's files
 * for a device height. DecodeDeckFace and DecodeDeckBack load a face or the back fitted into a
 * size, DecodePictureAtSize does this for a single file, and OrientPicture turns a picture by a
 * letter. The fixture tests write a deck with WriteOpenDeckFixture, read it with ReadOpenDeck, and
 * compare decoded pixels with the fixture's colours or with a reference scaling.
 */
#include "decks/face_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>

#include "decks/open_deck.h"
#include "support/open_deck_fixture.h"
#include "support/picture_difference.h"

namespace quillory {
namespace {

using ::quillory::testing::MeanDifference;

using test::FixtureCardColour;
using test::OpenDeckFixtureOptions;
using test::WriteOpenDeckFixture;

// One choice: the raster folder heights in ascending order, whether an SVG exists, the device
// height, and the label of the file expected.
struct ChoiceCase {
  QList<int> rasters;  // folder heights the deck has for the card
  bool scalable;
  int deviceHeight;
  const char* expected;  // "h750", "svg", or "" for none
};

class FaceChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FaceChoiceTest, TakesTheSmallestFolderTallEnough) {
  const ChoiceCase& c = GetParam();
  OpenDeck deck;
  // Card 5's files get their labels as paths, so the returned path tells which file was picked;
  // card 6 has none and must get an empty path.
  for (const int height : c.rasters) deck.faces[4].rasters.append({height, QStringLiteral("h%1").arg(height)});
  if (c.scalable) deck.faces[4].scalable = QStringLiteral("svg");
  EXPECT_EQ(FaceFileForHeight(deck, 5, c.deviceHeight), QString::fromLatin1(c.expected));
  EXPECT_TRUE(FaceFileForHeight(deck, 6, c.deviceHeight).isEmpty());
}

// The cases pin down the rule. The smallest raster at least as tall as the device wins, so 750
// takes h750 and 751 takes h1200. Past the tallest raster the SVG wins if there is one, else the
// tallest raster, so 3000 takes h2400. Without rasters only the SVG can be chosen, and with
// neither the result is empty.
INSTANTIATE_TEST_SUITE_P(Folders, FaceChoiceTest,
                         ::testing::Values(ChoiceCase{{750, 1200, 2400}, true, 100, "h750"},
                                           ChoiceCase{{750, 1200, 2400}, true, 750, "h750"},
                                           ChoiceCase{{750, 1200, 2400}, true, 751, "h1200"},
                                           ChoiceCase{{750, 1200, 2400}, true, 1200, "h1200"},
                                           ChoiceCase{{750, 1200, 2400}, true, 3000, "svg"},
                                           ChoiceCase{{750, 1200, 2400}, false, 3000, "h2400"},
                                           ChoiceCase{{750}, true, 751, "svg"}, ChoiceCase{{750}, false, 1200, "h750"},
                                           ChoiceCase{{1200, 2400}, false, 100, "h1200"},
                                           ChoiceCase{{}, true, 100, "svg"}, ChoiceCase{{}, true, 3000, "svg"},
                                           ChoiceCase{{}, false, 750, ""}));

// Compares red, green and blue only, each within the tolerance; alpha is ignored.
bool Near(QColor actual, QColor expected, int tolerance = 12) {
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Every card but `card`: large fixtures are written quicker.
QList<int> AllBut(int card) {
  QList<int> others;
  for (int other = 1; other <= 78; ++other)
    if (other != card) others.append(other);
  return others;
}

class FacePictures : public ::testing::Test {
 protected:
  // On a failed read the EXPECT records the failure and an empty OpenDeck is returned, so the test
  // goes on and fails on its own checks.
  OpenDeck ReadFixture(const OpenDeckFixtureOptions& options) {
    const OpenDeckRead read = ReadOpenDeck(WriteOpenDeckFixture(temp_.filePath(QStringLiteral("deck")), options));
    EXPECT_TRUE(read.deck) << read.error.toStdString();
    return read.deck.value_or(OpenDeck{});
  }
  QTemporaryDir temp_;
};

TEST_F(FacePictures, RastersFitTheAskedSizeKeepingTheirShape) {
  OpenDeckFixtureOptions options;
  options.rasterHeights = {1200};
  options.namesJa = false;
  options.leaveOut = AllBut(3);
  const OpenDeck deck = ReadFixture(options);
  const QSize source(695, 1200);
  // Three of these sizes bind the height and 50x2000 binds the width; for 200x200 the face is 200
  // tall and 695 * 200 / 1200 = 115.8, so 115 or 116 wide.
  for (const QSize asked : {QSize(200, 200), QSize(460, 760), QSize(1000, 300), QSize(50, 2000)}) {
    const QImage face = DecodeDeckFace(deck, 3, asked);
    ASSERT_FALSE(face.isNull()) << asked.width() << "x" << asked.height();
    EXPECT_LE(face.width(), asked.width());
    EXPECT_LE(face.height(), asked.height());
    EXPECT_TRUE(face.width() == asked.width() || face.height() == asked.height());
    // The shape of the source, to a pixel.
    EXPECT_NEAR(double(face.width()) / face.height(), double(source.width()) / source.height(),
                1.0 / qMin(face.width(), face.height()) + 1e-9);
  }
  const QImage face = DecodeDeckFace(deck, 3, QSize(230, 380));
  // The fixture's colour for card 3 must show in the top right corner, within 12 per channel.
  EXPECT_TRUE(Near(face.pixelColor(face.width() - 1, 0), FixtureCardColour(3)));
  EXPECT_TRUE(DecodeDeckFace(deck, 3, QSize()).isNull());
  // An empty size yields a null image, and so does card 79, the back, which only DecodeDeckBack
  // returns.
  EXPECT_TRUE(DecodeDeckFace(deck, 79, QSize(100, 100)).isNull());
}

TEST_F(FacePictures, LargeViewsComeFromTheLargeSourceAndStaySharp) {
  OpenDeckFixtureOptions options;
  // 80x138 has the shape of 695x1200 to the pixel, so both fit the view at the same size.
  options.rasterHeights = {138, 1200};
  options.namesJa = false;
  options.leaveOut = AllBut(7);
  const OpenDeck deck = ReadFixture(options);
  const QSize view(460, 760);

  // Both sources fit 460x760 at the same size, but the fitted height of 760 is above 138, so the
  // face must come from h1200 and match a smooth downscale of it within a mean difference of 2.
  const QImage decoded = DecodeDeckFace(deck, 7, view);
  const QImage large(deck.folder + QStringLiteral("/h1200/major_arcana/07.png"));
  const QImage reference = large.scaled(view, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  ASSERT_EQ(decoded.size(), reference.size());
  EXPECT_LT(MeanDifference(decoded, reference), 2.0);

  // The same view upscaled from the small source is visibly softer: the comparison can tell them apart.
  const QImage upscaled = DecodePictureAtSize(deck.folder + QStringLiteral("/h138/major_arcana/07.png"), view);
  ASSERT_EQ(upscaled.size(), reference.size());
  // More than 15 apart: had the decoder used h138, the check above would have failed.
  EXPECT_GT(MeanDifference(upscaled, reference), 15.0);

  // A small view takes the small file.
  EXPECT_TRUE(FaceFileForHeight(deck, 7, 120).endsWith(QStringLiteral("h138/major_arcana/07.png")));
}

TEST_F(FacePictures, SvgIsRenderedAtExactlyTheFittedSize) {
  OpenDeckFixtureOptions options;
  options.rasterHeights = {};
  options.scalable = true;
  options.namesJa = false;
  const OpenDeck deck = ReadFixture(options);

  // 220x380 has the SVG's 110:190 shape exactly, so the rendered face fills the whole asked size.
  const QImage face = DecodeDeckFace(deck, 5, QSize(220, 380));
  ASSERT_EQ(face.size(), QSize(220, 380));
  EXPECT_EQ(face.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(Near(face.pixelColor(219, 0), FixtureCardColour(5), 2));
  EXPECT_TRUE(Near(face.pixelColor(0, 0), Qt::white, 2));
  // These corner colours are the ones the fixture draws into its SVG, each within 2 per channel.
  EXPECT_TRUE(Near(face.pixelColor(0, 379), QColor(0x30, 0x30, 0x30), 2));

  const QImage square = DecodeDeckFace(deck, 5, QSize(300, 300));
  EXPECT_EQ(square.height(), 300);
  // Height-bound in a square: 300 * 110 / 190 = 173.7, so 173 or 174 wide.
  EXPECT_NEAR(square.width(), 300 * 110 / 190, 1);
  // Large views are drawn from the SVG at their size, not upscaled.
  EXPECT_EQ(DecodeDeckFace(deck, 5, QSize(1100, 1900)).size(), QSize(1100, 1900));
}

TEST_F(FacePictures, JpegFacesAndTheBackDecode) {
  OpenDeckFixtureOptions options;
  options.rasterHeights = {300};
  options.jpeg = true;
  options.namesJa = false;
  const OpenDeck deck = ReadFixture(options);
  const QImage face = DecodeDeckFace(deck, 40, QSize(87, 150));
  ASSERT_FALSE(face.isNull());
  EXPECT_LE(face.width(), 87);
  // The face is height-bound at 150 and no wider than 87; the wider tolerance of 16 allows for
  // JPEG loss.
  EXPECT_EQ(face.height(), 150);
  EXPECT_TRUE(Near(face.pixelColor(face.width() - 5, 5), FixtureCardColour(40), 16));

  const QImage back = DecodeDeckBack(deck, QSize(58, 100));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.height(), 100);
  EXPECT_TRUE(Near(back.pixelColor(back.width() - 2, 2), FixtureCardColour(79)));
  EXPECT_TRUE(DecodeDeckBack(OpenDeck{}, QSize(58, 100)).isNull());
}

TEST(DecodePictureAtSize, RefusesWhatIsNoPicture) {
  QTemporaryDir temp;
  const QString fifo = temp.filePath(QStringLiteral("face.png"));
  // A FIFO named like a PNG: the decoder must refuse it rather than open it and block.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A reader opening the pipe would wait for a writer forever.
  EXPECT_TRUE(DecodePictureAtSize(fifo, QSize(100, 100)).isNull());

  const QString text = temp.filePath(QStringLiteral("text.png"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture at all");
  file.close();
  EXPECT_TRUE(DecodePictureAtSize(text, QSize(100, 100)).isNull());
  EXPECT_TRUE(DecodePictureAtSize(temp.filePath(QStringLiteral("none.png")), QSize(100, 100)).isNull());
  // A missing file and a directory are refused the same way as a file holding no picture.
  EXPECT_TRUE(DecodePictureAtSize(temp.path(), QSize(100, 100)).isNull());

  // A header claiming a picture wider than any card: refused before decoding.
  const QString wide = temp.filePath(QStringLiteral("wide.png"));
  ASSERT_TRUE(QImage(20001, 1, QImage::Format_Mono).save(wide, "png"));
  // The saved PNG is 20001 wide and one tall, so only its width can be the reason it is refused.
  EXPECT_TRUE(DecodePictureAtSize(wide, QSize(100, 100)).isNull());

  // The content decides the format, whatever the name says.
  const QString named = temp.filePath(QStringLiteral("really-a-png.jpg"));
  QImage small(10, 20, QImage::Format_RGB32);
  small.fill(Qt::red);
  ASSERT_TRUE(small.save(named, "png"));
  // Saved as PNG under a .jpg name, it still decodes and is scaled from 10x20 to 5x10.
  EXPECT_EQ(DecodePictureAtSize(named, QSize(5, 10)).size(), QSize(5, 10));
}

// One orientation case: the letter, the expected size, and for each corner of the result an index
// into the upright corner colours.
struct OrientCase {
  char letter;
  QSize size;
  // Which upright corner each corner of the result shows: top left, top right, bottom left, bottom right.
  std::array<int, 4> corners;
};

class OrientTest : public ::testing::TestWithParam<OrientCase> {};

TEST_P(OrientTest, MovesCornersAsTheClassicSetsDo) {
  const OrientCase& c = GetParam();
  // The upright picture is black with a distinct colour in each corner: red top left, green top
  // right, blue bottom left and yellow bottom right, the order the corner indices refer to.
  const std::array<QColor, 4> colours = {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)};
  QImage upright(40, 70, QImage::Format_RGB32);
  upright.fill(Qt::black);
  upright.setPixelColor(0, 0, colours[0]);
  upright.setPixelColor(39, 0, colours[1]);
  upright.setPixelColor(0, 69, colours[2]);
  upright.setPixelColor(39, 69, colours[3]);

  // P keeps the picture as it is, and N turns it half a turn, so its top left shows the yellow
  // bottom right; L and R swap width and height to 70x40.
  const QImage turned = OrientPicture(upright, QLatin1Char(c.letter));
  ASSERT_EQ(turned.size(), c.size);
  const int right = turned.width() - 1;
  const int bottom = turned.height() - 1;
  EXPECT_EQ(turned.pixelColor(0, 0), colours[size_t(c.corners[0])]);
  EXPECT_EQ(turned.pixelColor(right, 0), colours[size_t(c.corners[1])]);
  EXPECT_EQ(turned.pixelColor(0, bottom), colours[size_t(c.corners[2])]);
  EXPECT_EQ(turned.pixelColor(right, bottom), colours[size_t(c.corners[3])]);
}

// L is the upright picture turned a quarter clockwise, its top to the right, as pixomat writes the
// classic sets' sideways pictures; R is L upside down.
INSTANTIATE_TEST_SUITE_P(Letters, OrientTest,
                         ::testing::Values(OrientCase{'P', QSize(40, 70), {0, 1, 2, 3}},
                                           OrientCase{'N', QSize(40, 70), {3, 2, 1, 0}},
                                           OrientCase{'L', QSize(70, 40), {2, 0, 3, 1}},
                                           OrientCase{'R', QSize(70, 40), {1, 3, 0, 2}}));

}  // namespace
}  // namespace quillory
