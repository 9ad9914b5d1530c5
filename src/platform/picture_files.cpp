#include "platform/picture_files.h"

#include <QFileInfo>
#include <QImageReader>

#include <system_error>

namespace quillory {
namespace {

QImage Decode(const QString& path) {
  QImageReader reader(path);
  // The file's contents decide the format, so a JPEG saved as .GIF still shows.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

QPixmap PictureFiles::load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() == 0) return QPixmap();
  const QDateTime modified = info.lastModified();
  const auto cached = cache_.constFind(path);
  if (cached != cache_.constEnd() && cached->modified == modified && cached->size == info.size()) {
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
  cache_.insert(path, Entry{modified, info.size(), picture});
  return picture;
}

void PictureFiles::decodeAhead(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() == 0 || ahead_.count(path) != 0) return;
  const auto cached = cache_.constFind(path);
  if (cached != cache_.constEnd() && cached->modified == info.lastModified() && cached->size == info.size()) return;
  try {
    std::future<QImage> image = std::async(std::launch::async, Decode, path);
    ahead_.emplace(path, Ahead{info.lastModified(), info.size(), std::move(image)});
  } catch (const std::system_error&) {
    // No thread to be had: the load decodes the file itself.
  }
}

}  // namespace quillory
