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
#include "pixomat/picture_descriptions.h"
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
  return Tr(QT_TRANSLATE_NOOP("Pixomat", "Quillory デッキ%1")).arg(QChar(0xFF10 + imageSet));
}

GenerateResult GenerateShippedDecks(const QString& outputDir, const QList<int>& imageSets) {
  GenerateResult result;
  for (const int set : imageSets) {
    if (set < 1 || set > kImageSetCount) continue;
    const QString relative = QLatin1String(kShippedDecksFolder) + QLatin1Char('/') + ShippedDeckId(set);
    const QString folder = QDir(outputDir).filePath(relative);
    // Drawn again on every build; the deck writer makes a deck only where none is.
    if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively()) {
      result.failures.append(Tr(QT_TRANSLATE_NOOP("Pixomat", "%1 を消せません")).arg(QDir::toNativeSeparators(folder)));
      continue;
    }
    const DeckStyle& style = StyleOfImageSet(set);
    DeckToWrite deck;
    deck.id = ShippedDeckId(set);
    deck.name = ShippedDeckName(set);
    deck.author = QStringLiteral("Quillory");
    deck.attribution = Tr(QT_TRANSLATE_NOOP("Pixomat", "Quillory の同梱画像"));
    for (int card = 1; card <= kTarotFaceCount; ++card) {
      deck.names[size_t(card - 1)] = TarotCardAt(card).name;
      // What the face shows: the emblems, not the traditional pictures the common texts describe.
      deck.altTexts[size_t(card - 1)] = ShippedPictureDescription(card);
    }
    deck.svgFace = [&style](int card) {
      return DrawTarotSvg(
          style, card, card == kTarotBack ? Tr(QT_TRANSLATE_NOOP("Pixomat", "カードの裏面")) : TarotCardAt(card).name);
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
          Tr(QT_TRANSLATE_NOOP("Pixomat", "%1 を書き込めません"))
              .arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(kClassicFingerprintsFile))));
    } else {
      result.written.append(relative + QLatin1Char('/') + fingerprints);
    }
  }
  return result;
}

}  // namespace quillory::pixomat
