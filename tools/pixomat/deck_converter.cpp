/*
 * Turns a folder of user pictures into the card files of one image set. ConvertDeck checks the set
 * number and the folder, then builds a map from card number to source file, either from the file
 * names or from a map file. Both routes share AddSource, which keeps the first file seen for a
 * number and logs any later one in result.skipped. Each card from 1 to kTarotBack is then read,
 * painted onto a white card of kCardSize, turned into four orientations and written. A card with
 * no source, no readable image or any failed file write goes to result.missing.
 */
#include "pixomat/deck_converter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <map>

#include "pixomat/card_list.h"
#include "pixomat/card_painter.h"
#include "pixomat/picture_writer.h"

namespace quillory::pixomat {
namespace {

// Card number to its source file.
using SourceMap = std::map<int, QString>;

// Only one to three ASCII digits pass, so "07" gives 7, while "7a", "-1" and "1234" give 0; "000"
// parses to 0 and fails the range test, just as 80 or 999 does.
int CardNumberOf(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
  if (!digits.match(text).hasMatch()) return 0;
  const int number = text.toInt();
  return number >= 1 && number <= kTarotBack ? number : 0;
}

// std::map::emplace leaves an existing entry untouched, so the first path for a number wins; the
// later one is reported along with the name of the file that is kept.
void AddSource(SourceMap& sources, int number, const QString& path, const QString& label, ConvertResult& result) {
  const auto [it, added] = sources.emplace(number, path);
  if (!added) {
    result.skipped.append(QCoreApplication::translate("DeckConverter", "%1: カード %2 は %3 を使います")
                              .arg(label, QString::number(number), QFileInfo(it->second).fileName()));
  }
}

SourceMap SourcesByName(const QDir& folder, ConvertResult& result) {
  SourceMap sources;
  // Files are listed in name order, so of "01.jpg" and "1.png" the one earlier in that order is
  // kept. Names are matched on completeBaseName, so "1.back.png" gives "1.back" and is rejected.
  const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    const int number = CardNumberOf(file.completeBaseName());
    if (number == 0) {
      result.skipped.append(QCoreApplication::translate("DeckConverter", "%1: 名前がカード番号 (1-79) ではありません")
                                .arg(file.fileName()));
      continue;
    }
    AddSource(sources, number, file.absoluteFilePath(), file.fileName(), result);
  }
  return sources;
}

SourceMap SourcesByMap(const QDir& folder, const QString& mapFile, ConvertResult& result) {
  SourceMap sources;
  QFile file(mapFile);
  // A map that cannot be opened is the only failure in either source builder that sets
  // result.error, which makes ConvertDeck return before reading any picture.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    result.error = QCoreApplication::translate("DeckConverter", "対応表を読めません: %1").arg(mapFile);
    return sources;
  }
  // The first capture is the number token and the second is the rest of the line without trailing
  // spaces, so file names may contain spaces: "12  my card.png" gives 12 and "my card.png".
  static const QRegularExpression entry(QStringLiteral("^\\s*(\\S+)\\s+(.+?)\\s*$"));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    // Lines are counted from 1, with blank and comment lines included, so the label matches the
    // line number an editor shows.
    const QString label = QCoreApplication::translate("DeckConverter", "対応表 %1 行目").arg(i + 1);
    const QRegularExpressionMatch match = entry.match(line);
    const int number = match.hasMatch() ? CardNumberOf(match.captured(1)) : 0;
    if (number == 0) {
      result.skipped.append(
          QCoreApplication::translate("DeckConverter", "%1: 「番号 ファイル名」の形ではありません").arg(label));
      continue;
    }
    // Relative names are resolved against the source folder; whether the file exists is only found
    // out when it is read.
    AddSource(sources, number, folder.absoluteFilePath(match.captured(2)), label, result);
  }
  return sources;
}

// Transparent parts become white, as a card's paper would be.
QImage CardPicture(const QImage& source) {
  // Drawing into the full kCardSize rect stretches the source without keeping its aspect ratio: a
  // 400 × 600 picture is scaled by 0.2 across and about 0.223 down.
  QImage card(kCardSize, QImage::Format_RGB32);
  card.fill(Qt::white);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), kCardSize), source);
  return card;
}

}  // namespace

ConvertResult ConvertDeck(const QString& sourceDir, const QString& outputDir, int imageSet, const QString& mapFile) {
  ConvertResult result;
  // The set number is checked before any file is touched; this early return leaves every list
  // empty, so ok() is false.
  if (imageSet < 1 || imageSet > kImageSetCount) {
    result.error =
        QCoreApplication::translate("DeckConverter", "画像セットは 1 から 5 で指定して下さい: %1").arg(imageSet);
    return result;
  }
  const QDir folder(sourceDir);
  if (sourceDir.isEmpty() || !folder.exists()) {
    result.error = QCoreApplication::translate("DeckConverter", "元画像のフォルダがありません: %1").arg(sourceDir);
    return result;
  }
  // An empty mapFile means cards are found by their file names.
  const SourceMap sources = mapFile.isEmpty() ? SourcesByName(folder, result) : SourcesByMap(folder, mapFile, result);
  if (!result.error.isEmpty()) return result;

  // Walking every number in order keeps converted and missing ascending, and puts each card into
  // exactly one of them.
  for (int number = 1; number <= kTarotBack; ++number) {
    const auto it = sources.find(number);
    if (it == sources.end()) {
      result.missing.append(number);
      continue;
    }
    QImageReader reader(it->second);
    // The orientation stored in the file, such as an EXIF rotation, is applied before the picture
    // is scaled.
    reader.setAutoTransform(true);
    const QImage source = reader.read();
    if (source.isNull()) {
      result.skipped.append(QCoreApplication::translate("DeckConverter", "%1: 画像として読めません (%2)")
                                .arg(QFileInfo(it->second).fileName(), reader.errorString()));
      result.missing.append(number);
      continue;
    }
    const std::array<QImage, 4> pictures = Orientations(CardPicture(source));
    bool complete = true;
    for (int orientation = 0; orientation < 4; ++orientation) {
      const QString path = TarotPicturePath(imageSet, orientation, number);
      // A failed write does not stop the other orientations of the card; their paths stay in
      // written even though the card is counted as missing.
      const QString failure = WritePicture(pictures[size_t(orientation)], outputDir, path);
      if (failure.isEmpty()) {
        result.written.append(path);
      } else {
        result.skipped.append(failure);
        complete = false;
      }
    }
    if (complete) {
      result.converted.append(number);
    } else {
      result.missing.append(number);
    }
  }
  return result;
}

}  // namespace quillory::pixomat
