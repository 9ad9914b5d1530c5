/*
 * Builds the relative stems of card picture paths from an image set, an orientation letter and a
 * card number, taking the folder letters from kOrientationLetters so their order matches
 * OrientationIndex.
 */
#include "datafiles/picture_paths.h"

namespace quillory {
namespace {

// Pads to at least two digits without cutting: 7 gives "07", 123 stays "123".
QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace

int OrientationIndex(QChar letter) {
  for (size_t i = 0; i < kOrientationLetters.size(); ++i) {
    if (letter == QLatin1Char(kOrientationLetters[i])) return int(i);
  }
  return -1;
}

std::array<QString, 4> ImageSetFolderNames(int imageSet) {
  static const char* const kSuffixes[kImageSetCount] = {"", "_A", "_B", "_C", "_D"};
  // Set 2 gives the suffix "_B", so its folders are CARD_P_B, CARD_N_B, CARD_L_B and CARD_R_B; set
  // 0 has no suffix.
  const QString suffix = QLatin1String(kSuffixes[imageSet >= 0 && imageSet < kImageSetCount ? imageSet : 0]);
  std::array<QString, 4> folders;
  for (size_t i = 0; i < folders.size(); ++i) {
    folders[i] = QStringLiteral("CARD_") + QLatin1Char(kOrientationLetters[i]) + suffix;
  }
  return folders;
}

QString TarotPictureStem(const QString& folder, QChar letter, int card) {
  return QStringLiteral("PICT/") + folder + QStringLiteral("/CARD_") + letter + TwoDigits(card);
}

QString RunePictureStem(QChar letter, int card) {
  return QStringLiteral("RUNE/RUNE_") + letter + QStringLiteral("/RUNE_") + letter + TwoDigits(card);
}

}  // namespace quillory
