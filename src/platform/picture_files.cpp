#include "platform/picture_files.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <system_error>

#include "platform/text_files.h"

namespace quillory {
namespace {

QImage Decode(const QString& path) {
  QImageReader reader(path);
  // The file's contents decide the format, so a JPEG saved as .GIF still shows.
  reader.setDecideFormatFromContent(true);
  // Scaled while decoding, so a huge picture never takes its full size in memory.
  const QSize size = reader.size();
  if (size.width() > PictureFiles::kMaxSide || size.height() > PictureFiles::kMaxSide) {
    reader.setScaledSize(
        size.scaled(PictureFiles::kMaxSide, PictureFiles::kMaxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  }
  return reader.read();
}

qsizetype Bytes(const QPixmap& picture) {
  // Even an empty entry counts, so failures cannot pile up without bound either.
  return std::max<qsizetype>(1, qsizetype(picture.width()) * picture.height() * picture.depth() / 8);
}

}  // namespace

QPixmap PictureFiles::load(const QString& path) {
  if (!IsReadableMediaFile(path)) return QPixmap();
  const QFileInfo info(path);
  const QDateTime modified = info.lastModified();
  // object() also marks it as the most recently used.
  if (const Entry* cached = cache_.object(path);
      cached != nullptr && cached->modified == modified && cached->size == info.size()) {
    return cached->picture;
  }
  ++decodes_;
  QImage image;
  if (const auto ahead = ahead_.find(path); ahead != ahead_.end()) {
    if (ahead->second.modified == modified && ahead->second.size == info.size()) image = ahead->second.image.get();
    ahead_.erase(ahead);
  }
  if (image.isNull()) image = Decode(path);
  QPixmap picture = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
  // A picture over the whole bound is not kept (the cache deletes it at once).
  cache_.insert(path, new Entry{modified, info.size(), picture}, Bytes(picture));
  return picture;
}

void PictureFiles::decodeAhead(const QString& path) {
  if (!IsReadableMediaFile(path) || ahead_.count(path) != 0) return;
  const QFileInfo info(path);
  const Entry* cached = cache_.object(path);
  if (cached != nullptr && cached->modified == info.lastModified() && cached->size == info.size()) return;
  try {
    std::future<QImage> image = std::async(std::launch::async, Decode, path);
    ahead_.emplace(path, Ahead{info.lastModified(), info.size(), std::move(image)});
  } catch (const std::system_error&) {
    // No thread to be had: the load decodes the file itself.
  }
}

}  // namespace quillory
