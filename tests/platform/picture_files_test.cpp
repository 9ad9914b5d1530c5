/*
 * Tests PictureFiles, which loads image files into pixmaps through a cache. An unchanged file is
 * decoded once and returns the same pixmap, a file whose size or modification time changed is
 * decoded again, and anything unreadable gives a null pixmap. decodeAhead prepares a file for a
 * later load, which uses it only while the file is unchanged. decodeCount and cachedBytes expose
 * the work done and the memory held; the cache stays within a byte limit, drops the least recently
 * used picture first, and returns pictures larger than kMaxSide scaled down.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>

#include <algorithm>

#include "platform/picture_files.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::TempAppDir;

// Encodes a solid-colour image of the given size into bytes of the named format, entirely in
// memory, so tests can write picture files of known content.
QByteArray Encoded(QSize size, QColor colour, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Samples the middle pixel; each image here is one solid colour, so that one pixel tells which
// file was decoded.
QColor CentreColour(const QPixmap& picture) {
  const QImage image = picture.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(PictureFiles, TheSameFileIsDecodedOnce) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("PICT/A.BMP"), Encoded({6, 9}, Qt::red, "BMP"));
  PictureFiles pictures;

  const QPixmap first = pictures.load(dir.path(QStringLiteral("PICT/A.BMP")));
  const QPixmap second = pictures.load(dir.path(QStringLiteral("PICT/A.BMP")));
  EXPECT_EQ(pictures.decodeCount(), 1);
  EXPECT_EQ(second.size(), QSize(6, 9));
  EXPECT_EQ(CentreColour(second), QColor(Qt::red));
  // Equal cache keys show that the second load returned the cached pixmap rather than a new
  // decode.
  EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST(PictureFiles, ARewrittenFileIsDecodedAgain) {
  TempAppDir dir;
  const QString path = dir.path(QStringLiteral("PICT/A.BMP"));
  dir.writeBytes(QStringLiteral("PICT/A.BMP"), Encoded({6, 9}, Qt::red, "BMP"));
  PictureFiles pictures;
  pictures.load(path);

  // A different size.
  dir.writeBytes(QStringLiteral("PICT/A.BMP"), Encoded({7, 9}, Qt::green, "BMP"));
  QPixmap picture = pictures.load(path);
  EXPECT_EQ(pictures.decodeCount(), 2);
  EXPECT_EQ(picture.size(), QSize(7, 9));
  EXPECT_EQ(CentreColour(picture), QColor(Qt::green));

  // The same size, another modification time.
  dir.writeBytes(QStringLiteral("PICT/A.BMP"), Encoded({7, 9}, Qt::blue, "BMP"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Writing again may leave the same size and the same second; moving the modification time an
    // hour back makes the change certain to show.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
  picture = pictures.load(path);
  EXPECT_EQ(pictures.decodeCount(), 3);
  EXPECT_EQ(CentreColour(picture), QColor(Qt::blue));
  // Now unchanged, the file is served from the cache with no fourth decode.
  pictures.load(path);
  EXPECT_EQ(pictures.decodeCount(), 3);
}

TEST(PictureFiles, WhatCannotBeReadGivesNoPicture) {
  TempAppDir dir;
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"PICT/EMPTY.GIF", QByteArray()},
      {"PICT/TEXT.JPG", QByteArray("this is not a picture")},
      {"PICT/CUT.BMP", Encoded({20, 20}, Qt::red, "BMP").left(30)},
  };
  PictureFiles pictures;
  for (const auto& [name, bytes] : cases) {
    dir.writeBytes(QString::fromLatin1(name), bytes);
    EXPECT_TRUE(pictures.load(dir.path(QString::fromLatin1(name))).isNull()) << name;
    // Loaded twice, so a failed decode gives no picture on a repeat either.
    EXPECT_TRUE(pictures.load(dir.path(QString::fromLatin1(name))).isNull()) << name;
  }
  EXPECT_TRUE(pictures.load(dir.path(QStringLiteral("PICT/MISSING.GIF"))).isNull());
  EXPECT_TRUE(pictures.load(dir.path(QStringLiteral("PICT"))).isNull());
}

TEST(PictureFiles, TheContentsDecideTheFormatNotTheName) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("PICT/CARD.GIF"), Encoded({5, 5}, Qt::yellow, "BMP"));
  PictureFiles pictures;
  const QPixmap picture = pictures.load(dir.path(QStringLiteral("PICT/CARD.GIF")));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(CentreColour(picture), QColor(Qt::yellow));
}

// A file decoded ahead is what the later load shows, as long as it is the same file then; the
// cache and the decode count behave as without the decoding ahead.
TEST(PictureFiles, AFileDecodedAheadIsTakenOnlyWhileItIsUnchanged) {
  TempAppDir dir;
  const QString kept = dir.path(QStringLiteral("PICT/BACK01.JPG"));
  const QString rewritten = dir.path(QStringLiteral("PICT/BACK02.JPG"));
  const QString broken = dir.path(QStringLiteral("PICT/BACK03.BMP"));
  dir.writeBytes(QStringLiteral("PICT/BACK01.JPG"), Encoded({40, 30}, Qt::red, "JPG"));
  dir.writeBytes(QStringLiteral("PICT/BACK02.JPG"), Encoded({40, 30}, Qt::red, "JPG"));
  dir.writeBytes(QStringLiteral("PICT/BACK03.BMP"), QByteArray("BM not a picture"));
  PictureFiles pictures;
  for (const QString& path : {kept, rewritten, broken, dir.path(QStringLiteral("PICT/MISSING.GIF"))}) {
    pictures.decodeAhead(path);
  }
  // Rewritten after its ahead decode, with another size and format, so the earlier result no
  // longer matches the file.
  dir.writeBytes(QStringLiteral("PICT/BACK02.JPG"), Encoded({20, 10}, Qt::blue, "BMP"));

  const QPixmap first = pictures.load(kept);
  EXPECT_EQ(first.size(), QSize(40, 30));
  PictureFiles plain;
  // A fresh PictureFiles decodes the file at load time to give the reference pixels.
  EXPECT_EQ(first.toImage(), plain.load(kept).toImage()) << "the same pixels as decoded at the load";
  EXPECT_EQ(pictures.load(kept).cacheKey(), first.cacheKey());
  const QPixmap second = pictures.load(rewritten);
  EXPECT_EQ(second.size(), QSize(20, 10));
  EXPECT_EQ(CentreColour(second), QColor(Qt::blue));
  EXPECT_TRUE(pictures.load(broken).isNull());
  // Three: kept, rewritten and broken each count once, and the repeated load of kept is served
  // from the cache.
  EXPECT_EQ(pictures.decodeCount(), 3);
}

// Many distinct pictures never hold more than the bound, and the one shown last is kept over the
// one shown longest ago.
TEST(PictureFiles, TheCacheStaysWithinItsBoundAndDropsTheLeastRecentlyUsed) {
  TempAppDir dir;
  const auto path = [&](int n) { return dir.path(QStringLiteral("PICT/C%1.BMP").arg(n)); };
  for (int n = 0; n < 12; ++n) {
    dir.writeBytes(QStringLiteral("PICT/C%1.BMP").arg(n), Encoded({32, 24}, QColor::fromHsv(n * 30, 255, 255), "BMP"));
  }
  PictureFiles measure;
  measure.load(path(0));
  // The bytes one 32 by 24 picture takes in the cache; the limits below are counted in these
  // units.
  const qsizetype one = measure.cachedBytes();
  ASSERT_GE(one, 32 * 24);

  PictureFiles pictures(3 * one);
  EXPECT_EQ(pictures.cacheLimit(), 3 * one);
  for (int n = 0; n < 12; ++n) {
    EXPECT_EQ(pictures.load(path(n)).size(), QSize(32, 24));
    EXPECT_LE(pictures.cachedBytes(), pictures.cacheLimit()) << n;
  }
  // After twelve loads the cache holds exactly three pictures, the last three: 9, 10 and 11.
  EXPECT_EQ(pictures.cachedBytes(), 3 * one);

  // Held now: 9, 10, 11. Showing 9 again makes 10 the oldest, so 0 pushes out 10, not 9.
  const int decodes = pictures.decodeCount();
  pictures.load(path(9));
  EXPECT_EQ(pictures.decodeCount(), decodes);
  // Path 0 was dropped long ago, so it is decoded again and pushes one picture out.
  pictures.load(path(0));
  EXPECT_EQ(pictures.decodeCount(), decodes + 1);
  pictures.load(path(9));
  EXPECT_EQ(pictures.decodeCount(), decodes + 1) << "the one used last is kept";
  pictures.load(path(10));
  EXPECT_EQ(pictures.decodeCount(), decodes + 2) << "the one used longest ago is dropped";
}

// A picture wider or higher than any table is decoded scaled down into the largest side, keeping
// its shape, whether it is loaded at once or decoded ahead.
TEST(PictureFiles, AHugePictureComesBackScaledWithItsAspectRatio) {
  TempAppDir dir;
  const QSize huge(PictureFiles::kMaxSide + 1904, 100);
  // Twice kMaxSide high and 90 wide: scaled so the long side is kMaxSide, the short side should be
  // 90 / 2 = 45 pixels.
  const QSize tall(90, PictureFiles::kMaxSide * 2);
  dir.writeBytes(QStringLiteral("PICT/WIDE.PNG"), Encoded(huge, Qt::red, "PNG"));
  dir.writeBytes(QStringLiteral("PICT/TALL.PNG"), Encoded(tall, Qt::blue, "PNG"));
  dir.writeBytes(QStringLiteral("PICT/AHEAD.PNG"), Encoded(huge, Qt::green, "PNG"));

  PictureFiles pictures;
  // Decoded ahead before any load, so the third case checks the scaling on that route too.
  pictures.decodeAhead(dir.path(QStringLiteral("PICT/AHEAD.PNG")));
  const struct {
    const char* name;
    QSize original;
    QColor colour;
  } cases[] = {
      {"PICT/WIDE.PNG", huge, Qt::red},
      {"PICT/TALL.PNG", tall, Qt::blue},
      {"PICT/AHEAD.PNG", huge, Qt::green},
  };
  for (const auto& c : cases) {
    const QPixmap picture = pictures.load(dir.path(QString::fromLatin1(c.name)));
    ASSERT_FALSE(picture.isNull()) << c.name;
    EXPECT_EQ(std::max(picture.width(), picture.height()), PictureFiles::kMaxSide) << c.name;
    // The short side is the long side's share, to the pixel.
    const double expected = double(PictureFiles::kMaxSide) * std::min(c.original.width(), c.original.height()) /
                            std::max(c.original.width(), c.original.height());
    // Within one pixel, since the exact share need not be a whole number.
    EXPECT_NEAR(std::min(picture.width(), picture.height()), expected, 1.0) << c.name;
    EXPECT_EQ(picture.width() > picture.height(), c.original.width() > c.original.height()) << c.name;
    EXPECT_EQ(CentreColour(picture), c.colour) << c.name;
  }
  // One decode per file, whether it was decoded at load or ahead.
  EXPECT_EQ(pictures.decodeCount(), 3);
}

}  // namespace
}  // namespace quillory
