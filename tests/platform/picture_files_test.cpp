#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>

#include "platform/picture_files.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::TempAppDir;

QByteArray Encoded(QSize size, QColor colour, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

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
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
  picture = pictures.load(path);
  EXPECT_EQ(pictures.decodeCount(), 3);
  EXPECT_EQ(CentreColour(picture), QColor(Qt::blue));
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
  dir.writeBytes(QStringLiteral("PICT/BACK02.JPG"), Encoded({20, 10}, Qt::blue, "BMP"));

  const QPixmap first = pictures.load(kept);
  EXPECT_EQ(first.size(), QSize(40, 30));
  PictureFiles plain;
  EXPECT_EQ(first.toImage(), plain.load(kept).toImage()) << "the same pixels as decoded at the load";
  EXPECT_EQ(pictures.load(kept).cacheKey(), first.cacheKey());
  const QPixmap second = pictures.load(rewritten);
  EXPECT_EQ(second.size(), QSize(20, 10));
  EXPECT_EQ(CentreColour(second), QColor(Qt::blue));
  EXPECT_TRUE(pictures.load(broken).isNull());
  EXPECT_EQ(pictures.decodeCount(), 3);
}

}  // namespace
}  // namespace quillory
