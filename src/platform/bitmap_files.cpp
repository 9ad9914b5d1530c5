/*
 * Encodes the picture as a 24-bit BMP in memory before touching the file. An encoding failure
 * therefore returns EIO and leaves the existing file as it was; only a complete encoding reaches
 * ReplaceFileContents.
 */
#include "platform/bitmap_files.h"

#include <QBuffer>
#include <QImageWriter>

#include <cerrno>

#include "platform/text_files.h"

namespace quillory {

int SaveBitmapFile(const QString& path, const QImage& picture) {
  if (picture.isNull()) return EINVAL;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // 24 bits per pixel, the bitmap every reader takes.
  QImageWriter writer(&buffer, "BMP");
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB888))) return EIO;
  return ReplaceFileContents(path, bytes);
}

}  // namespace quillory
