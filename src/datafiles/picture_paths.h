#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace quillory {

// The card pictures' names, shared by the program, the exported page and the picture tool so a
// set drawn by one is found by the others. Paths are relative to the data folder, without the
// extension (the program tries GIF, JPG and BMP in turn).

inline constexpr int kImageSetCount = 5;

// The orientation letters in the order of an image set's folders: upright, reversed, sideways
// upright, sideways reversed.
inline constexpr std::array<char, 4> kOrientationLetters = {'P', 'N', 'L', 'R'};

// The orientation's index in kOrientationLetters, -1 for any other letter.
int OrientationIndex(QChar letter);

// The four folders (P, N, L, R) below PICT of tarot image set 0-4; set 0 for any other number.
std::array<QString, 4> ImageSetFolderNames(int imageSet);

// "PICT/" + folder + "/CARD_" + letter + the card number in two digits.
QString TarotPictureStem(const QString& folder, QChar letter, int card);

// "RUNE/RUNE_" + letter + "/RUNE_" + letter + the card number in two digits.
QString RunePictureStem(QChar letter, int card);

// The file in a shipped deck's folder that lists the classic pictures drawn beside it, so the
// program knows which pictures the deck may stand in for: one line each, the picture's path below
// the data folder in upper case, a space, its MD5 in hex.
inline constexpr char kClassicFingerprintsFile[] = "quillory-classic.txt";

}  // namespace quillory
