#include "pixomat/shipped_decks.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include "datafiles/picture_paths.h"
#include "decks/deck_writer.h"
#include "decks/image_set_export.h"
#include "pixomat/card_list.h"
#include "pixomat/card_painter.h"
#include "pixomat/deck_style.h"
#include "platform/text_files.h"

namespace quillory::pixomat {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Pixomat", text); }

// The fingerprints of the set's classic pictures as just drawn, so the program lets the deck stand
// in only for pictures the user has not replaced. The file's name, or empty when it was not written.
QString WriteClassicFingerprints(const QString& outputDir, int imageSet, const QString& deckFolder) {
  QByteArray lines;
  const std::array<QString, 4> folders = ImageSetFolderNames(imageSet - 1);
  for (size_t i = 0; i < folders.size(); ++i) {
    const QChar letter = QLatin1Char(kOrientationLetters[i]);
    for (int card = 1; card <= kTarotBack; ++card) {
      const QString relative = TarotPictureStem(folders[i], letter, card) + QStringLiteral(".BMP");
      QFile picture(QDir(outputDir).filePath(relative));
      if (!picture.open(QIODevice::ReadOnly)) continue;
      const QByteArray md5 = QCryptographicHash::hash(picture.readAll(), QCryptographicHash::Md5).toHex();
      lines += relative.toUpper().toUtf8() + ' ' + md5 + '\n';
    }
  }
  QSaveFile file(QDir(deckFolder).filePath(QLatin1String(kClassicFingerprintsFile)));
  if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit()) return {};
  return QLatin1String(kClassicFingerprintsFile);
}

// The card text source is a few hundred kilobytes.
constexpr qint64 kMaxCardSourceBytes = 8 * 1024 * 1024;

}  // namespace

QString ShippedDeckId(int imageSet) { return QStringLiteral("quillory-set-%1").arg(imageSet); }

QString ShippedDeckName(int imageSet) {
  // The set's number in full-width digits, as the menu bar shows "デッキ１".
  return Tr("Quillory デッキ%1").arg(QChar(0xFF10 + imageSet));
}

CommonTextsRead ReadCommonTexts(const QString& path) {
  CommonTextsRead result;
  const FileBytes read = ReadRegularFile(path, kMaxCardSourceBytes);
  if (read.problem) {
    result.error =
        Tr("カードの文章 %1 を読めません: %2").arg(QDir::toNativeSeparators(path), FileProblemReason(read.problem));
    return result;
  }
  static const QRegularExpression cardLine(QStringLiteral("^@@\\s*(\\d+)\\s*$"));
  static const QRegularExpression sectionLine(QStringLiteral("^(名称|正位置|逆位置|共通)\\s*[:：](.*)$"));
  int card = 0;
  bool inCommon = false;
  QStringList lines;
  const auto keep = [&] {
    if (card >= 1 && card <= kTarotFaceCount && inCommon) result.texts[size_t(card - 1)] = lines.join(u'\n').trimmed();
    lines.clear();
  };
  for (const QString& line :
       QString::fromUtf8(read.bytes).split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
    if (const QRegularExpressionMatch match = cardLine.match(line); match.hasMatch()) {
      keep();
      card = match.captured(1).toInt();
      inCommon = false;
    } else if (const QRegularExpressionMatch section = sectionLine.match(line); section.hasMatch()) {
      keep();
      inCommon = section.captured(1) == QStringLiteral("共通");
      if (inCommon) lines.append(section.captured(2));
    } else if (inCommon) {
      lines.append(line);
    }
  }
  keep();
  if (std::all_of(result.texts.begin(), result.texts.end(), [](const QString& text) { return text.isEmpty(); })) {
    result.error = Tr("カードの文章 %1 に「共通:」の文章がありません").arg(QDir::toNativeSeparators(path));
  }
  return result;
}

GenerateResult GenerateShippedDecks(const QString& outputDir, const QList<int>& imageSets,
                                    const std::array<QString, 78>& commonTexts) {
  GenerateResult result;
  for (const int set : imageSets) {
    if (set < 1 || set > kImageSetCount) continue;
    const QString relative = QLatin1String(kShippedDecksFolder) + QLatin1Char('/') + ShippedDeckId(set);
    const QString folder = QDir(outputDir).filePath(relative);
    // Drawn again on every build; the deck writer makes a deck only where none is.
    if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively()) {
      result.failures.append(Tr("%1 を消せません").arg(QDir::toNativeSeparators(folder)));
      continue;
    }
    const DeckStyle& style = StyleOfImageSet(set);
    DeckToWrite deck;
    deck.id = ShippedDeckId(set);
    deck.name = ShippedDeckName(set);
    deck.author = QStringLiteral("Quillory");
    deck.attribution = Tr("Quillory の同梱画像");
    for (int card = 1; card <= kTarotFaceCount; ++card) {
      deck.names[size_t(card - 1)] = TarotCardAt(card).name;
      deck.altTexts[size_t(card - 1)] = AltTextFromCommonText(commonTexts[size_t(card - 1)]);
    }
    deck.svgFace = [&style](int card) {
      return DrawTarotSvg(style, card, card == kTarotBack ? Tr("カードの裏面") : TarotCardAt(card).name);
    };
    const DeckWriteResult written = WriteOpenDeck(deck, folder);
    if (!written.error.isEmpty()) {
      result.failures.append(written.error);
      continue;
    }
    for (const QString& path : written.written) result.written.append(relative + QLatin1Char('/') + path);
    const QString fingerprints = WriteClassicFingerprints(outputDir, set, folder);
    if (fingerprints.isEmpty()) {
      result.failures.append(
          Tr("%1 を書き込めません")
              .arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(kClassicFingerprintsFile))));
    } else {
      result.written.append(relative + QLatin1Char('/') + fingerprints);
    }
  }
  return result;
}

}  // namespace quillory::pixomat
