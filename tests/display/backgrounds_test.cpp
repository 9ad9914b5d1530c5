/*
 * Checks how the table's background picture and the two bar backgrounds are loaded from PICT files
 * and drawn. Each test writes pictures into the fixture's data folder through save and sets
 * StretchBackground. It then calls ShowBackgroundImage, BuildBarBackgrounds or
 * RemoveBackgroundImage and reads back the surface's back picture and sampled table pixels.
 * Two-tone pictures make placement and scale visible at once: red and blue land at the predicted
 * table columns only if the picture was drawn at the expected size. Stretched cases also check the
 * unscaled copy kept in context.state.heldBackground, which a later call with no file stretches
 * again.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "display/backgrounds.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

// Left part one colour, the rest another, so position and scale both show in the pixels.
QImage TwoTone(QSize size, int split, QColor left, QColor right) {
  // RGB32 pixels are opaque, so they compare directly with kRed and kBlue, whose QColor::rgb()
  // values carry full alpha.
  QImage image(size, QImage::Format_RGB32);
  image.fill(right);
  // The temporary QPainter is destroyed at the end of this statement, which finishes painting
  // before the image is returned; a split of 0 paints an empty rectangle.
  QPainter(&image).fillRect(0, 0, split, size.height(), left);
  return image;
}

// With a split of zero nothing is painted on the left, so the whole picture is the fill colour.
QImage Solid(QSize size, QColor colour) { return TwoTone(size, 0, colour, colour); }

class Backgrounds : public testing::TableFixture {
 protected:
  // Qt writes no GIF, but pictures are recognised by their contents, so a PNG stands in for one.
  void save(const QString& relative, const QImage& image) {
    // A null format lets Qt choose by suffix; the check is case-sensitive, so only upper-case .GIF
    // names are forced to PNG.
    const char* format = relative.endsWith(QLatin1String(".GIF")) ? "PNG" : nullptr;
    ASSERT_TRUE(image.save(dir.path(relative), format)) << relative.toStdString();
  }

  // Reads the composed table image rather than the background alone, so it shows where the picture
  // landed and what lies around it.
  QRgb tableAt(int x, int y) const { return table.surface()->image().pixel(x, y); }
  const QImage& background() const { return table.surface()->backPicture(); }
};

const QRgb kRed = QColor(Qt::red).rgb();
const QRgb kBlue = QColor(Qt::blue).rgb();

// Unstretched, the 50x40 BMP with a split at 25 sits at its own size: column 10 is red, column 40
// blue, and (100,100) lies outside it and shows the back colour; the green GIF-named picture is
// not the one shown.
TEST_F(Backgrounds, PlainPicturesKeepTheirOwnSizeAndTheLastFormatThatLoadsWins) {
  context.settings.StretchBackground = 0;
  save(QStringLiteral("PICT/BACK04.GIF"), Solid({30, 30}, Qt::green));
  save(QStringLiteral("PICT/BACK04.BMP"), TwoTone({50, 40}, 25, Qt::red, Qt::blue));

  ShowBackgroundImage(context, table, 4);
  EXPECT_EQ(background().size(), QSize(50, 40));
  EXPECT_EQ(tableAt(10, 20), kRed);
  EXPECT_EQ(tableAt(40, 20), kBlue);
  EXPECT_EQ(tableAt(100, 100), table.surface()->backColour().rgb());
  EXPECT_TRUE(context.state.heldBackground.isNull());

  // Set 9 has no file, so the background from set 4 must stay as it was.
  ShowBackgroundImage(context, table, 9);
  EXPECT_EQ(background().size(), QSize(50, 40)) << "a missing file leaves the background";
}

// The 20x10 picture split at 10 is stretched to the inner size, so the left half of the table is
// red and the right half blue, while the held copy keeps its 20x10 source size.
TEST_F(Backgrounds, StretchedPicturesFillTheTableAndTheBmpWinsOverTheJpg) {
  context.settings.StretchBackground = 1;
  save(QStringLiteral("PICT/BACK02.JPG"), Solid({10, 10}, Qt::green));
  save(QStringLiteral("PICT/BACK02.BMP"), TwoTone({20, 10}, 10, Qt::red, Qt::blue));

  ShowBackgroundImage(context, table, 2);
  ASSERT_EQ(background().size(), table.innerSize());
  EXPECT_EQ(tableAt(100, 300), kRed);
  EXPECT_EQ(tableAt(700, 300), kBlue);
  EXPECT_EQ(context.state.heldBackground.size(), QSize(20, 10));
}

TEST_F(Backgrounds, AStretchWithoutAFileRepaintsTheHeldPictureAtTheCurrentSize) {
  context.settings.StretchBackground = 1;
  save(QStringLiteral("PICT/BACK03.BMP"), TwoTone({20, 10}, 10, Qt::red, Qt::blue));
  ShowBackgroundImage(context, table, 3);
  // 800x573 is the size the background had before this resize, so resizing alone leaves it
  // unstretched.
  table.setTableSize(QSize(1000, 700), QSize(1016, 739));
  EXPECT_EQ(background().size(), QSize(800, 573)) << "a resize alone does not stretch again";

  // Set 7 has no file, so the held 20x10 picture is stretched to the new 1000x700: column 100
  // falls in the red half, column 900 in the blue.
  ShowBackgroundImage(context, table, 7);
  ASSERT_EQ(background().size(), QSize(1000, 700));
  EXPECT_EQ(tableAt(100, 350), kRed);
  EXPECT_EQ(tableAt(900, 350), kBlue);
}

TEST_F(Backgrounds, NothingToShowLeavesTheTableBare) {
  save(QStringLiteral("PICT/BACK01.BMP"), Solid({20, 20}, Qt::red));

  // Set 1 has a file, so only the stretch value 2 can explain the empty background.
  context.settings.StretchBackground = 2;
  ShowBackgroundImage(context, table, 1);
  EXPECT_TRUE(background().isNull()) << "an unknown stretch setting shows nothing";

  context.settings.StretchBackground = 1;
  ShowBackgroundImage(context, table, 5);
  EXPECT_TRUE(background().isNull()) << "no file and nothing held";

  ShowBackgroundImage(context, table, 1);
  ASSERT_FALSE(background().isNull());
  // Removing the background must also repaint the table, so (10,10), once red, shows the back
  // colour.
  RemoveBackgroundImage(table);
  EXPECT_TRUE(background().isNull());
  EXPECT_EQ(tableAt(10, 10), table.surface()->backColour().rgb());
}

// Every column of the bar is the tile's column at x mod the tile's width.
void ExpectTiled(const QImage& bar, const QImage& tile, const char* what) {
  // Only three rows are sampled: top, an inner row and bottom. For a 40-wide tile, bar column 1000
  // is compared with tile column 0, which is red.
  ASSERT_EQ(bar.height(), TableScene::kBarHeight) << what;
  for (int x = 0; x < bar.width(); ++x) {
    for (const int y : {0, 13, TableScene::kBarHeight - 1}) {
      ASSERT_EQ(bar.pixel(x, y), tile.pixel(x % tile.width(), y)) << what << " at " << x << "," << y;
    }
  }
}

TEST_F(Backgrounds, BarTilesRepeatAcrossTheScreenWithABuiltInTileWhereNoFileExists) {
  struct BarCase {
    const char* file;
    DrawingSurface* withFile;
    DrawingSurface* builtIn;
  };
  // BAR_U's file fills the strip and BAR_D's the menu bar; in each case the other bar has no file
  // and must fall back to its built-in tile.
  const BarCase cases[] = {{"BAR_U", table.strip(), table.menuBar()}, {"BAR_D", table.menuBar(), table.strip()}};
  table.setScreenWidth(1024);
  const QImage tile = TwoTone({40, TableScene::kBarHeight}, 10, Qt::red, Qt::blue);
  for (const BarCase& c : cases) {
    const QString stem = QStringLiteral("PICT/") + QLatin1String(c.file);
    save(stem + ".GIF", Solid({40, TableScene::kBarHeight}, Qt::green));
    save(stem + ".BMP", tile);

    BuildBarBackgrounds(context, table);
    const QImage tiled = c.withFile->backPicture();
    EXPECT_EQ(tiled.width(), 1024) << c.file;
    ExpectTiled(tiled, tile, c.file);

    const QImage builtIn = c.builtIn->backPicture();
    ASSERT_EQ(builtIn.width(), 1024) << c.file;
    // Comparing the built-in bar with its own first column requires every column to be identical,
    // so the built-in tile may vary only from top to bottom.
    ExpectTiled(builtIn, builtIn.copy(0, 0, 1, TableScene::kBarHeight), c.file);
    EXPECT_EQ(qAlpha(builtIn.pixel(1023, 13)), 255) << c.file;
    // Rows 2 and kBarHeight-3 differ, so the built-in tile is not one flat colour.
    EXPECT_NE(builtIn.pixel(0, 2), builtIn.pixel(0, TableScene::kBarHeight - 3)) << "a shaded tile";

    // Both files are removed so that the next case finds only its own bar's files.
    QFile::remove(dir.path(stem + ".GIF"));
    QFile::remove(dir.path(stem + ".BMP"));
  }
}

TEST_F(Backgrounds, BarsStayCoveredWhenTheWindowGrows) {
  table.setScreenWidth(1024);
  const QImage tile = TwoTone({40, TableScene::kBarHeight}, 10, Qt::red, Qt::blue);
  save(QStringLiteral("PICT/BAR_U.BMP"), tile);
  BuildBarBackgrounds(context, table);

  table.setTableSize(QSize(1000, 700), QSize(1016, 739));
  // The bars were built for a 1024-wide screen, so after the window grows to 1000 the strip's
  // first 1000 columns still follow the tile without being built again.
  ExpectTiled(table.strip()->image().copy(0, 0, 1000, TableScene::kBarHeight), tile, "grown strip");
}

}  // namespace
}  // namespace quillory
