/*
 * Finds and decodes sharp card pictures, fitted to device pixels. A source is picked first: the
 * chosen open-format deck when it has the card, else the shipped deck of the classic set, but only
 * when the classic picture file is still the shipped one and would have to be drawn at another
 * size. The picture is decoded upright into a box that is transposed for sideways letters, turned
 * and centred in the device box. Both the framed result and the upright decode are kept in
 * decodedFaces, so a later request for a smaller size scales the kept decode down instead of
 * decoding again. SharpFaceSource and DecodeFace split this for decoding off the program's thread.
 */
#include "display/card_faces.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "datafiles/picture_paths.h"
#include "decks/face_pictures.h"
#include "decks/open_deck.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// L and R cards lie sideways, so their upright decode uses the transposed box.
bool Sideways(QChar letter) { return letter == QLatin1Char('L') || letter == QLatin1Char('R'); }

// Rounded to the nearest pixel and never below 1 on either side; 71x123 at ratio 1.5 gives
// 107x185.
QSize DeviceSize(QSize shown, qreal ratio) {
  return QSize(std::max(1, int(std::lround(shown.width() * ratio))),
               std::max(1, int(std::lround(shown.height() * ratio))));
}

// The upright picture turned for the letter and centred in the box, so a deck of another aspect
// ratio keeps its shape and the card still takes the classic card's place.
QImage Framed(const QImage& upright, QChar letter, QSize deviceBox) {
  const QImage turned = OrientPicture(upright, letter);
  QImage canvas(deviceBox, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  // Integer halving puts an odd leftover pixel on the right or bottom: a 107-wide box round a
  // 100-wide picture leaves 3 pixels to the left and 4 to the right.
  painter.drawImage((deviceBox.width() - turned.width()) / 2, (deviceBox.height() - turned.height()) / 2, turned);
  painter.end();
  return canvas;
}

QString CacheKey(const QString& deck, int card, QChar letter, QSize device) {
  // Each orientation and each device size gets its own entry, so one card at two ratios or sizes
  // is two entries.
  return QStringLiteral("%1|%2|%3|%4x%5").arg(deck).arg(card).arg(letter).arg(device.width()).arg(device.height());
}

// The upright picture of a source fitted into uprightBox: scaled down from one decoded larger
// before (the table and the page ask for the same card at two sizes), else decoded and kept.
QImage Upright(AppContext& context, const FaceSource& source, QSize uprightBox) {
  // One upright entry per deck and card, whatever the size it was decoded at.
  const QString key = QStringLiteral("upright|%1|%2").arg(source.deck->folder).arg(source.card);
  if (const QPixmap* kept = context.decks.decodedFaces().object(key)) {
    const QSize fitted = kept->size().scaled(uprightBox, Qt::KeepAspectRatio);
    // The kept decode is used only when it is at least as large as needed, so it is scaled down
    // and never up. For example, kept 400x700 fitted into 200x300 gives 171x300.
    if (fitted.width() <= kept->width() && fitted.height() <= kept->height()) {
      return kept->toImage().scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  const QImage upright = source.card == 0 ? DecodeDeckBack(*source.deck, uprightBox)
                                          : DecodeDeckFace(*source.deck, source.card, uprightBox);
  if (!upright.isNull()) {
    // The cost is the image's byte size, at least 1.
    context.decks.decodedFaces().insert(key, new QPixmap(QPixmap::fromImage(upright)),
                                        std::max<qsizetype>(1, upright.sizeInBytes()));
  }
  return upright;
}

std::optional<QPixmap> Cached(AppContext& context, const FaceSource& source, QChar letter, QSize shownSize,
                              qreal ratio) {
  const QSize deviceBox = DeviceSize(shownSize, ratio);
  const QString key = CacheKey(source.deck->folder, source.card, letter, deviceBox);
  if (const QPixmap* cached = context.decks.decodedFaces().object(key)) return *cached;
  // Sideways letters decode upright into the transposed box, and Framed then turns the picture
  // into the device box.
  const QImage upright = Upright(context, source, Sideways(letter) ? deviceBox.transposed() : deviceBox);
  if (upright.isNull()) return std::nullopt;
  QPixmap picture = QPixmap::fromImage(Framed(upright, letter, deviceBox));
  // With the ratio set, ShownSize gives back the shown size, not the device size.
  picture.setDevicePixelRatio(ratio);
  context.decks.decodedFaces().insert(key, new QPixmap(picture),
                                      std::max<qsizetype>(1, qsizetype(deviceBox.width()) * deviceBox.height() * 4));
  return picture;
}

// The classic picture of the card that the image set shows: of GIF, JPG and BMP the last present.
QString ClassicPicture(const AppContext& context, int card, QChar letter) {
  const int index = OrientationIndex(letter);
  if (index < 0) return {};
  const QString stem = TarotPictureStem(context.state.ImageSetFolders[size_t(index)], letter, card);
  // Searched in reverse order and returning the first found, which gives the last present of GIF,
  // JPG, BMP.
  for (const char* extension : {".BMP", ".JPG", ".GIF"}) {
    const QString path = context.appDir.path(stem + QLatin1String(extension));
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

}  // namespace

// 1.0 when no application object exists.
qreal ScreenPixelRatio() { return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0; }

QSize ShownSize(const QPixmap& picture) {
  const QSizeF size = picture.deviceIndependentSize();
  return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

std::optional<FaceSource> SharpFaceSource(AppContext& context, int card, QChar letter, QSize shownSize, qreal ratio) {
  if (card < 1 || card > 78 || OrientationIndex(letter) < 0 || shownSize.isEmpty()) return std::nullopt;
  // A chosen deck with this face wins at any size.
  if (auto deck = context.decks.chosenShared(); deck != nullptr && deck->faces[size_t(card - 1)].present()) {
    return FaceSource{std::move(deck), card};
  }
  // The classic picture drawn at its own size is exactly what the shipped deck would give.
  const QSize classic =
      Sideways(letter) ? context.decks.classicCardSize().transposed() : context.decks.classicCardSize();
  // The classic size is transposed for sideways letters before comparing. A device size equal to
  // it means the classic picture draws pixel for pixel, so no sharp source is needed.
  if (DeviceSize(shownSize, ratio) == classic) return std::nullopt;
  const int set = context.state.ImageSetIndex;
  std::shared_ptr<const OpenDeck> shipped = context.decks.shippedSharedForSet(set);
  if (shipped == nullptr || !shipped->faces[size_t(card - 1)].present()) return std::nullopt;
  const QString picture = ClassicPicture(context, card, letter);
  // A classic picture that is no longer the shipped file, as a path relative to the program
  // folder, would not match the shipped deck, so the classic picture is kept.
  if (picture.isEmpty() || !context.decks.classicPictureIsShipped(
                               set, context.appDir.root(), QDir(context.appDir.root()).relativeFilePath(picture))) {
    return std::nullopt;
  }
  return FaceSource{std::move(shipped), card};
}

// Does the same work as Cached without the cache or the context, so it needs nothing but the
// source; a null deck or a failed decode gives a null image.
QImage DecodeFace(const FaceSource& source, QChar letter, QSize shownSize, qreal ratio) {
  if (source.deck == nullptr) return {};
  const QSize deviceBox = DeviceSize(shownSize, ratio);
  const QSize uprightBox = Sideways(letter) ? deviceBox.transposed() : deviceBox;
  const QImage upright = source.card == 0 ? DecodeDeckBack(*source.deck, uprightBox)
                                          : DecodeDeckFace(*source.deck, source.card, uprightBox);
  if (upright.isNull()) return {};
  return Framed(upright, letter, deviceBox);
}

std::optional<QPixmap> SharpTarotFace(AppContext& context, int card, QChar letter, QSize shownSize, qreal ratio) {
  const std::optional<FaceSource> source = SharpFaceSource(context, card, letter, shownSize, ratio);
  if (!source) return std::nullopt;
  return Cached(context, *source, letter, shownSize, ratio);
}

std::optional<QPixmap> ChosenDeckBack(AppContext& context, QChar letter, QSize shownSize, qreal ratio) {
  std::shared_ptr<const OpenDeck> deck = context.decks.chosenShared();
  // Card 0 in the source stands for the deck's back.
  if (deck == nullptr || deck->backFile.isEmpty() || shownSize.isEmpty()) return std::nullopt;
  return Cached(context, FaceSource{std::move(deck), 0}, letter, shownSize, ratio);
}

std::optional<QPixmap> SharpTarotBack(AppContext& context, QSize shownSize, qreal ratio) {
  // The classic card's shape is fitted into shownSize, so the back keeps that aspect whatever box
  // is asked for.
  const QSize fitted = context.decks.classicCardSize().scaled(shownSize, Qt::KeepAspectRatio);
  if (auto back = ChosenDeckBack(context, QLatin1Char('P'), fitted, ratio)) return back;
  const int set = context.state.ImageSetIndex;
  std::shared_ptr<const OpenDeck> shipped = context.decks.shippedSharedForSet(set);
  if (shipped == nullptr || shipped->backFile.isEmpty()) return std::nullopt;
  // The classic picture for card 79 in orientation P must still be the shipped file before the
  // shipped back is used.
  const QString picture = ClassicPicture(context, 79, QLatin1Char('P'));
  if (picture.isEmpty() || !context.decks.classicPictureIsShipped(
                               set, context.appDir.root(), QDir(context.appDir.root()).relativeFilePath(picture))) {
    return std::nullopt;
  }
  return Cached(context, FaceSource{std::move(shipped), 0}, QLatin1Char('P'), fitted, ratio);
}

QString DeckCardAltText(AppContext& context, int card) {
  // The interface's language first, then English, as decks are written.
  const QStringList languages = {QStringLiteral("ja"), QStringLiteral("en")};
  if (const OpenDeck* deck = context.decks.chosen();
      deck != nullptr && deck->faces[size_t(std::clamp(card, 1, 78) - 1)].present()) {
    const QString text = deck->cardAltText(card, languages);
    // Empty text from the chosen deck falls through to the shipped deck.
    if (!text.isEmpty()) return text;
  }
  if (const OpenDeck* shipped = context.decks.shippedDeckForSet(context.state.ImageSetIndex)) {
    return shipped->cardAltText(card, languages);
  }
  return {};
}

}  // namespace quillory
