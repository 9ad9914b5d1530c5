#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace quillory {

// A folder of loose scans: picture files named in any usual way ("00.jpg", "01-magician.png",
// "the_fool.png", "ar00.jpg", "cups_queen.jpg", "queen-of-cups.png", "Pents10.jpg", "聖杯のクィーン.png",
// "愚者.jpg", "back.png"). The guess maps each file to card 1-78 or to the back (79); the user may correct
// it before the deck is written.
struct ScanGuess {
  QString file;  // absolute path
  int card = 0;  // 1-78, 79 for the back, 0 when no guess
};

// The picture files of `folder` (regular files Qt can read, sorted by name) with a guess for each;
// no card is guessed for two files.
QList<ScanGuess> GuessLooseScans(const QString& folder);

// The card a file name stands for (1-78, 79 the back, 0 none), from its name alone.
int GuessCardFromFileName(const QString& fileName);

}  // namespace quillory
