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
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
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

}  // namespace
}  // namespace quillory
