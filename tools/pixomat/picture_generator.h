#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillory::pixomat {

// 1, 2, … count.
QList<int> NumbersUpTo(int count);

// What to draw; by default everything the program can ask for.
struct PictureSelection {
  QList<int> imageSets = NumbersUpTo(5);      // tarot image sets 1-5
  QList<int> tarotNumbers = NumbersUpTo(79);  // faces 1-78, back 79
  QList<int> runeNumbers = NumbersUpTo(26);   // faces 1-25, back 26
  bool tablePictures = true;                  // BACK01-10, BAR_U, BAR_D, WAKU, MENU_BK
};

struct GenerateResult {
  QStringList written;   // paths relative to the output folder
  QStringList failures;  // one line per file that could not be written
};

// Draws the selected pictures below outputDir (PICT/…, RUNE/…). Needs a QGuiApplication for the
// fonts.
GenerateResult GeneratePictures(const QString& outputDir, const PictureSelection& selection = {});

}  // namespace quillory::pixomat
