#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <map>

namespace quillory {

// Reads picture files (GIF, JPEG, BMP and whatever else Qt decodes). A file shown again is taken
// from memory as long as its size and modification time are unchanged, so showing the same card
// twice decodes it once.
class PictureFiles {
 public:
  // The picture, or a null pixmap when the file is missing, empty or cannot be decoded.
  QPixmap load(const QString& path);

  // Starts decoding the file on another thread for a load of it that follows soon, so the decoding
  // runs beside other start-up work. The load takes the result only while the file is unchanged.
  void decodeAhead(const QString& path);

  // Decodes done so far; what the cache saved shows here.
  int decodeCount() const { return decodes_; }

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
  QHash<QString, Entry> cache_;
  int decodes_ = 0;
};

}  // namespace quillory
