#include "decks/face_pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include "decks/open_deck.h"
#include "platform/text_files.h"

namespace quillory {

namespace {

// A picture file claiming more pixels than this on a side is refused before decoding: no card face
// needs it, and a forged header must not make the decoder allocate for it.
constexpr int kMaxPictureSide = 20000;

QSize Fitted(QSize source, QSize target) {
  QSize fitted = source.scaled(target, Qt::KeepAspectRatio);
  return fitted.expandedTo(QSize(1, 1));
}

QImage RenderSvg(const QString& path, QSize deviceSize) {
  const FileBytes read = ReadRegularFile(path, kMaxMediaFileBytes);
  if (read.problem) return {};
  QSvgRenderer renderer;
  if (!renderer.load(read.bytes) || !renderer.isValid()) return {};
  QSize natural = renderer.defaultSize();
  if (natural.isEmpty()) natural = renderer.viewBoxF().size().toSize();
  const QSize size = natural.isEmpty() ? deviceSize : Fitted(natural, deviceSize);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
  painter.end();
  return image;
}

}  // namespace

QString FaceFileForHeight(const OpenDeck& deck, int card, int deviceHeight) {
  if (card < 1 || card > int(deck.faces.size())) return {};
  const OpenDeck::FaceFiles& files = deck.faces[size_t(card - 1)];
  for (const auto& raster : files.rasters)
    if (raster.first >= deviceHeight) return raster.second;
  if (!files.scalable.isEmpty()) return files.scalable;
  if (!files.rasters.isEmpty()) return files.rasters.last().second;
  return {};
}

QImage DecodePictureAtSize(const QString& path, QSize deviceSize) {
  if (path.isEmpty() || deviceSize.isEmpty()) return {};
  // Looked at before anything opens it: a pipe would block the reader.
  if (!IsReadableMediaFile(path)) return {};
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")) return RenderSvg(path, deviceSize);

  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
  reader.setScaledSize(Fitted(size, deviceSize));
  return reader.read();
}

QImage DecodeDeckFace(const OpenDeck& deck, int card, QSize deviceSize) {
  return DecodePictureAtSize(FaceFileForHeight(deck, card, deviceSize.height()), deviceSize);
}

QImage DecodeDeckBack(const OpenDeck& deck, QSize deviceSize) { return DecodePictureAtSize(deck.backFile, deviceSize); }

QImage OrientPicture(const QImage& upright, QChar letter) {
  // The same turns as the classic sets' L and R pictures (pixomat's Orientations).
  switch (letter.unicode()) {
    case 'N': return upright.mirrored(true, true);
    case 'L': return upright.transformed(QTransform().rotate(90));
    case 'R': return upright.transformed(QTransform().rotate(90)).mirrored(true, true);
    default: return upright;
  }
}

}  // namespace quillory
