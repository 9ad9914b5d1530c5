#include "platform/picture_files.h"

#include <QFileInfo>
#include <QImageReader>

namespace quillory {

QPixmap PictureFiles::load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() == 0) return QPixmap();
  const QDateTime modified = info.lastModified();
  const auto cached = cache_.constFind(path);
  if (cached != cache_.constEnd() && cached->modified == modified && cached->size == info.size()) {
    return cached->picture;
  }
  ++decodes_;
  QImageReader reader(path);
  // The file's contents decide the format, so a JPEG saved as .GIF still shows.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  QPixmap picture = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  cache_.insert(path, Entry{modified, info.size(), picture});
  return picture;
}

}  // namespace quillory
