/*
 * Exports a deck in the open format through WriteOpenDeck. The deck can be one of the program's
 * classic image sets, read from the data folder, or an already loaded OpenDeck. Both paths build a
 * DeckToWrite through DeckOf with Japanese names and alt texts, and give it face callbacks. The
 * callbacks record which cards yielded a picture; Finish passes the written files and the missing
 * card numbers back only when the write succeeded. AltTextFromCommonText turns a card's common
 * text into a one-sentence alt text.
 */
#include "decks/image_set_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

#include "datafiles/picture_paths.h"
#include "decks/card_ids.h"
#include "decks/deck_writer.h"
#include "decks/face_pictures.h"
#include "decks/open_deck.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

constexpr int kBackCard = 79;
// A classic picture larger than this on a side is decoded down to it, as the program shows it.
constexpr int kMaxClassicSide = 4096;
constexpr std::array<int, 3> kRasterHeights = {750, 1200, 2400};

QString Tr(const char* text) { return QCoreApplication::translate("ImageSetExport", text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool IsSvgFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

// The size a classic picture is shown at: its own, or bounded as the program bounds it.
QSize ClassicSize(QSize size) {
  if (size.width() <= kMaxClassicSide && size.height() <= kMaxClassicSide) return size;
  // Example: 6000x3000 becomes 4096x2048; expandedTo keeps a very thin picture at least one pixel
  // wide.
  return size.scaled(kMaxClassicSide, kMaxClassicSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The files that may hold a classic picture, in the order the program tries them.
QStringList ClassicCandidates(const AppDirectory& appDir, const QString& stem) {
  QStringList files;
  // Candidates are tried from the end, so a .BMP that loads takes precedence over .JPG, and .JPG
  // over .GIF.
  for (const char* extension : {".GIF", ".JPG", ".BMP"}) files << appDir.path(stem + QLatin1String(extension));
  return files;
}

QImage DecodeClassic(const QString& path) {
  if (!IsReadableMediaFile(path)) return {};
  QImageReader reader(path);
  // As the program reads it: the contents decide the format, so a JPEG named .GIF still loads.
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (size.isValid() && ClassicSize(size) != size) reader.setScaledSize(ClassicSize(size));
  return reader.read();
}

// The picture the program would show: the last of the files that loads.
QImage LastThatLoads(const QStringList& candidates) {
  for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
    QImage image = DecodeClassic(*it);
    if (!image.isNull()) return image;
  }
  return {};
}

// The height of that picture from the files' headers alone; 0 when no file looks readable.
int HeaderHeight(const QStringList& candidates) {
  // Same reverse order as LastThatLoads, but only headers are read, so this is cheap enough to run
  // for all 79 cards before any decoding.
  for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
    if (!IsReadableMediaFile(*it)) continue;
    QImageReader reader(*it);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (reader.canRead() && size.isValid() && !size.isEmpty()) return ClassicSize(size).height();
  }
  return 0;
}

int RasterFolderHeight(int tallest) {
  for (const int height : kRasterHeights) {
    // The smallest standard height that holds the tallest picture: 900 gives 1200, and 3000 gives
    // 2400, with WriteFaces then scaling the pictures down.
    if (tallest <= height) return height;
  }
  return kRasterHeights.back();
}

// A raster decoded at its own size, or at `height` when it is taller.
QImage DecodeAtMostHeight(const QString& path, int height) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  // Example: 1000x2000 limited to height 1200 gives 600x1200; std::max keeps the width at least 1
  // for very thin pictures.
  const QSize target =
      size.height() > height ? QSize(std::max(1, qRound(double(size.width()) * height / size.height())), height) : size;
  return DecodePictureAtSize(path, target);
}

DeckToWrite DeckOf(const ExportedDeckInfo& info) {
  DeckToWrite deck;
  deck.id = info.id;
  deck.name = info.name;
  deck.author = info.author;
  deck.license = info.license;
  deck.attribution = info.attribution;
  deck.description = info.description;
  // Set explicitly because the names and alt texts supplied here are Japanese.
  deck.language = QStringLiteral("ja");
  for (size_t i = 0; i < deck.names.size(); ++i) {
    deck.names[i] = info.names[i].trimmed();
    deck.altTexts[i] = AltTextFromCommonText(info.commonTexts[i]);
  }
  return deck;
}

ImageSetExportResult Finish(const DeckWriteResult& written, QList<int> missing) {
  ImageSetExportResult result;
  result.error = written.error;
  // On failure only the error is passed on; written files and missing cards mean nothing then.
  if (result.ok()) {
    result.written = written.written;
    result.missingCards = std::move(missing);
  }
  return result;
}

}  // namespace

QString AltTextFromCommonText(const QString& commonText) {
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
  QString joined;
  for (const QString& part : commonText.split(lineBreak)) {
    const QString line = part.trimmed();
    if (line.isEmpty()) continue;
    // Japanese lines join as they are; a line of Latin text keeps a space before the next.
    if (!joined.isEmpty() && joined.back().unicode() < 0x3000 && line.front().unicode() < 0x3000) joined += u' ';
    joined += line;
  }
  // Everything up to and including the first ideographic full stop is kept; with none, the whole
  // joined text is the alt text.
  const qsizetype end = joined.indexOf(QChar(0x3002));  // 。
  return (end < 0 ? joined : joined.left(end + 1)).trimmed();
}

ImageSetExportResult ExportClassicImageSet(const QString& dataFolder, int imageSet, const ExportedDeckInfo& info,
                                           const QString& folder) {
  ImageSetExportResult result;
  // imageSet is 0-based, while the message shows it 1-based.
  if (imageSet < 0 || imageSet >= kImageSetCount) {
    result.error = Tr(QT_TRANSLATE_NOOP("ImageSetExport", "画像セット %1 はありません（1～%2 から選んでください）。"))
                       .arg(imageSet + 1)
                       .arg(kImageSetCount);
    return result;
  }
  if (!QFileInfo(dataFolder).isDir()) {
    result.error =
        Tr(QT_TRANSLATE_NOOP("ImageSetExport", "データフォルダー「%1」がありません。")).arg(Shown(dataFolder));
    return result;
  }
  const AppDirectory appDir(QFileInfo(dataFolder).absoluteFilePath());
  const QString uprightFolder = ImageSetFolderNames(imageSet)[0];
  std::array<QStringList, kBackCard> candidates;
  int tallest = 0;
  for (int card = 1; card <= kBackCard; ++card) {
    // The upright 'P' pictures are used for all 79 cards, including the back.
    candidates[size_t(card - 1)] = ClassicCandidates(appDir, TarotPictureStem(uprightFolder, QLatin1Char('P'), card));
    tallest = std::max(tallest, HeaderHeight(candidates[size_t(card - 1)]));
  }
  // No candidate for any card has a readable header, so there is nothing to export.
  if (tallest == 0) {
    result.error = Tr(QT_TRANSLATE_NOOP("ImageSetExport", "「%1」に画像セット %2 のカードの絵がありません。"))
                       .arg(Shown(appDir.path(QStringLiteral("PICT/") + uprightFolder)))
                       .arg(imageSet + 1);
    return result;
  }

  DeckToWrite deck = DeckOf(info);
  deck.rasterHeight = RasterFolderHeight(tallest);
  QList<int> missing;
  // The captures by reference stay valid because WriteOpenDeck calls this synchronously before the
  // function returns. Each card is asked once in order 1-79, so missing lists cards in ascending
  // order.
  deck.rasterFace = [&candidates, &missing](int card) {
    QImage image = LastThatLoads(candidates[size_t(card - 1)]);
    if (image.isNull()) missing.append(card);
    return image;
  };
  const DeckWriteResult written = WriteOpenDeck(deck, folder);
  return Finish(written, missing);
}

ImageSetExportResult ExportOpenDeck(const OpenDeck& source, const ExportedDeckInfo& info, const QString& folder) {
  DeckToWrite deck = DeckOf(info);
  const QStringList japanese = {QStringLiteral("ja")};
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    QString& name = deck.names[size_t(card - 1)];
    // A name given in info takes precedence; the source's Japanese name fills only the blanks. A
    // non-empty source alt text, by contrast, replaces the one DeckOf derived.
    if (name.isEmpty()) name = source.cardName(card, japanese);
    const QString altText = source.cardAltText(card, japanese);
    if (!altText.isEmpty()) deck.altTexts[size_t(card - 1)] = altText;
  }

  int tallest = 0;
  for (const OpenDeck::FaceFiles& files : source.faces) {
    for (const auto& raster : files.rasters) tallest = std::max(tallest, raster.first);
  }
  const bool rasterBack = !source.backFile.isEmpty() && !IsSvgFile(source.backFile);
  std::array<bool, kBackCard> given{};
  // Rasters are written only when the source has some; a deck with only a raster back uses the
  // smallest standard height.
  if (tallest > 0 || rasterBack) {
    const int height = tallest > 0 ? tallest : kRasterHeights.front();
    deck.rasterHeight = height;
    deck.rasterFace = [&source, &given, height, rasterBack](int card) {
      QImage image;
      if (card == kBackCard) {
        if (rasterBack) image = DecodeAtMostHeight(source.backFile, height);
      } else if (!source.faces[size_t(card - 1)].rasters.isEmpty()) {
        // With height equal to the tallest raster height present, FaceFileForHeight picks the
        // card's tallest raster folder. Cards without rasters return null here and are left to the
        // SVG callback.
        image = DecodeAtMostHeight(FaceFileForHeight(source, card, height), height);
      }
      if (!image.isNull()) given[size_t(card - 1)] = true;
      return image;
    };
  }
  // The back is taken as SVG only when the source back file is SVG; a card counts as given if
  // either callback produced it.
  deck.svgFace = [&source, &given](int card) {
    const QString path = card == kBackCard ? (IsSvgFile(source.backFile) ? source.backFile : QString())
                                           : source.faces[size_t(card - 1)].scalable;
    if (path.isEmpty()) return QByteArray();
    const FileBytes read = ReadRegularFile(path, kMaxMediaFileBytes);
    if (read.problem || read.bytes.isEmpty()) return QByteArray();
    given[size_t(card - 1)] = true;
    return read.bytes;
  };
  const DeckWriteResult written = WriteOpenDeck(deck, folder);
  QList<int> missing;
  // Counted after the write, since given is filled only while WriteOpenDeck calls the callbacks.
  for (int card = 1; card <= kBackCard; ++card) {
    if (!given[size_t(card - 1)]) missing.append(card);
  }
  return Finish(written, missing);
}

}  // namespace quillory
