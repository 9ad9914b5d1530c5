#pragma once

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <map>

namespace quillory {

// Reads picture files (GIF, JPEG, BMP and whatever else Qt decodes). A file shown again is taken
// from memory as long as its size and modification time are unchanged, so showing the same card
// twice decodes it once. The cache holds at most a bound of decoded bytes, dropping the pictures
// used least recently, and a picture larger than any table is decoded scaled down.
class PictureFiles {
 public:
  // A shipped card decodes to 80×134×4 = 42,880 bytes; an image set and the runes, four ways up,
  // are 420 of them (17 MiB), so two sets and the ten backgrounds (up to 1.4 MB each) come to
  // about 48 MiB. 96 MiB holds that, or one picture of kMaxSide squared (64 MiB) on its own.
  static constexpr qsizetype kDefaultCacheBytes = qsizetype(96) << 20;
  // Wider than a 4K screen: a card picture larger than this cannot be shown whole on any table,
  // so it is decoded down to it.
  static constexpr int kMaxSide = 4096;

  explicit PictureFiles(qsizetype cacheBytes = kDefaultCacheBytes) : cache_(cacheBytes) {}

  // The picture, or a null pixmap when the file is missing, empty or cannot be decoded.
  QPixmap load(const QString& path);

  // Starts decoding the file on another thread for a load of it that follows soon, so the decoding
  // runs beside other start-up work. The load takes the result only while the file is unchanged.
  void decodeAhead(const QString& path);

  // Decodes done so far; what the cache saved shows here.
  int decodeCount() const { return decodes_; }
  // Bytes of the decoded pictures held now, and the most it holds.
  qsizetype cachedBytes() const { return cache_.totalCost(); }
  qsizetype cacheLimit() const { return cache_.maxCost(); }

 private:
  struct Ahead {
    QDateTime modified;
    qint64 size = -1;
    std::future<QImage> image;
  };
  std::map<QString, Ahead> ahead_;
  struct Entry {
    QDateTime modified;
    qint64 size = -1;
    QPixmap picture;
  };
  QCache<QString, Entry> cache_;
  int decodes_ = 0;
};

}  // namespace quillory
