/*
 * Checks how loose image files are matched to card program numbers, first one file name at a time
 * through GuessCardFromFileName and then a whole folder through GuessLooseScans. Each
 * FileNameGuess case pairs a name with the number expected, and 0 means no guess. The ScanFolder
 * fixture creates empty files in a temporary folder, so only the names matter. It then flattens
 * the folder's guesses into one string, kept in the order GuessLooseScans returns them, so a
 * single comparison checks both the cards and the sort order.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "decks/loose_scans.h"

namespace quillory {
namespace {

// Program numbers: majors 1-20, the Fool 21, the World 22; swords 23, wands 37, cups 51, pentacles
// 65 (each ace … king); the back 79.
struct NameCase {
  // Given as UTF-8 bytes and converted with QString::fromUtf8 so the Japanese names reach the
  // guesser intact.
  const char* file;
  // Expected program number; 0 means the name must give no card.
  int card;
};

class FileNameGuess : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameGuess, FindsTheCard) {
  // The file name is streamed on failure so that the failing entry among the many Values lists can
  // be identified.
  EXPECT_EQ(GuessCardFromFileName(QString::fromUtf8(GetParam().file)), GetParam().card) << GetParam().file;
}

// Spelling variants of one card, such as judgment and judgement or WheelOfFortune and
// wheel_of_fortune, must land on the same number whatever the case or separator.
INSTANTIATE_TEST_SUITE_P(EnglishMajors, FileNameGuess,
                         ::testing::Values(NameCase{"the_fool.png", 21}, NameCase{"fool.jpg", 21},
                                           NameCase{"01-magician.png", 1}, NameCase{"High Priestess.jpg", 2},
                                           NameCase{"wheel_of_fortune.png", 10}, NameCase{"WheelOfFortune.PNG", 10},
                                           NameCase{"hanged-man.png", 12}, NameCase{"Judgment.png", 20},
                                           NameCase{"judgement.png", 20}, NameCase{"the-world.png", 22},
                                           NameCase{"strength.png", 8}, NameCase{"justice.png", 11},
                                           NameCase{"XIII_Death.jpg", 13}));

// Conventional numbering starts at 0, so major_00 and ar00 are the Fool (21) and maj21 is the
// World (22), while 1 to 20 keep their number. Roman numerals such as xiii are read as well.
INSTANTIATE_TEST_SUITE_P(NumberedMajors, FileNameGuess,
                         ::testing::Values(NameCase{"major_00.png", 21}, NameCase{"ar00.jpg", 21},
                                           NameCase{"m08.jpg", 8}, NameCase{"maj21.jpg", 22}, NameCase{"AR11.png", 11},
                                           NameCase{"major_xiii.png", 13}));

// Court ranks count on from the ten: page is 11, knight 12, queen 13 and king 14. So Wands11 is 37
// + 10 = 47 and the cups queen is 51 + 12 = 63. Princess counts as page and prince as knight. A
// number placed beside a card name, as in 22-ace-of-wands or queen_of_cups_13, does not change the
// guess.
INSTANTIATE_TEST_SUITE_P(EnglishMinors, FileNameGuess,
                         ::testing::Values(NameCase{"cups_queen.jpg", 63}, NameCase{"queen-of-cups.png", 63},
                                           NameCase{"Pents10.jpg", 74}, NameCase{"wands01.jpg", 37},
                                           NameCase{"swords_ace.png", 23}, NameCase{"Wands11.jpg", 47},
                                           NameCase{"knight of coins.png", 76}, NameCase{"Page_of_Rods.png", 47},
                                           NameCase{"jack-of-batons.png", 47}, NameCase{"princess of disks.png", 75},
                                           NameCase{"prince of blades.png", 34}, NameCase{"2 of chalices.png", 52},
                                           NameCase{"staves_king.png", 50}, NameCase{"22-ace-of-wands.jpg", 37},
                                           NameCase{"queen_of_cups_13.jpg", 63}));

// Suits and ranks are matched in Japanese too, and the full-width digit in 剣の２ is read as 2,
// giving swords 23 + 1 = 24.
INSTANTIATE_TEST_SUITE_P(JapaneseNames, FileNameGuess,
                         ::testing::Values(NameCase{"聖杯のクィーン.png", 63}, NameCase{"愚者.jpg", 21},
                                           NameCase{"運命の輪.png", 10}, NameCase{"吊された男.png", 12},
                                           NameCase{"力.png", 8}, NameCase{"星.png", 17}, NameCase{"剣の２.png", 24},
                                           NameCase{"金貨の10.png", 74}, NameCase{"棒のエース.png", 37},
                                           NameCase{"03_女帝.png", 3}, NameCase{"剣のキング.jpg", 36}));

INSTANTIATE_TEST_SUITE_P(Backs, FileNameGuess,
                         ::testing::Values(NameCase{"back.png", 79}, NameCase{"CardBack.jpg", 79},
                                           NameCase{"card_back.png", 79}, NameCase{"裏面.png", 79},
                                           NameCase{"裏.png", 79}));

// A number alone is a program number; the folder decides otherwise (see below).
INSTANTIATE_TEST_SUITE_P(NumbersAlone, FileNameGuess,
                         ::testing::Values(NameCase{"05.jpg", 5}, NameCase{"79.png", 79}, NameCase{"80.png", 0},
                                           NameCase{"00.png", 0}));

// A card's name inside a longer word, two different cards, or no card at all: no guess.
INSTANTIATE_TEST_SUITE_P(NoCard, FileNameGuess,
                         ::testing::Values(NameCase{"星空.png", 0}, NameCase{"力強い.png", 0}, NameCase{"photo.jpg", 0},
                                           NameCase{"IMG_1234.jpg", 0}, NameCase{"star_moon.png", 0},
                                           NameCase{"starry.png", 0}, NameCase{"scan_2_3.png", 0}));

class ScanFolder : public ::testing::Test {
 protected:
  // Each name becomes an empty file. ASSERT_TRUE inside this void helper only returns from add, so
  // a failed create stops the adding while the test goes on.
  void add(const QStringList& names) {
    for (const QString& name : names) {
      QFile file(dir_.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
  }
  // "file=card" for each guess, file names only.
  std::string guesses() const {
    QStringList result;
    for (const ScanGuess& guess : GuessLooseScans(dir_.path())) {
      // Every guess must carry an absolute path, even though only the file name is compared.
      EXPECT_TRUE(QFileInfo(guess.file).isAbsolute());
      result << QStringLiteral("%1=%2").arg(QFileInfo(guess.file).fileName()).arg(guess.card);
    }
    // Joined with spaces so that one EXPECT_EQ compares the whole folder, order included.
    return result.join(QLatin1Char(' ')).toStdString();
  }
  // Removed along with its files when the fixture is destroyed, so each test starts from an empty
  // folder.
  QTemporaryDir dir_;
};

// With a file numbered 0, the numbers run in the usual deck order: majors from the Fool, then wands,
// cups, swords and pentacles, then the back.
TEST_F(ScanFolder, NumbersFromZeroFollowTheUsualOrder) {
  add({"00.jpg", "01.jpg", "21.jpg", "22.jpg", "36.jpg", "50.jpg", "64.jpg", "77.jpg", "78.png", "79.png",
       "readme.txt"});
  // A directory with an image-like name and readme.txt are both absent from the expected string,
  // so neither one is guessed.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.png")));
  // Traced: 22 is the first minor, so it becomes the wands ace, 37. 36 = 22 + 14 becomes the cups
  // ace, 51. 50 becomes the swords ace, 23, and 64 the pentacles ace, 65. 77 = 64 + 13 becomes the
  // pentacles king, 78. 78 becomes the back, 79, and 79 lies past the back, so it gets 0.
  EXPECT_EQ(guesses(),
            "00.jpg=21 01.jpg=1 21.jpg=22 22.jpg=37 36.jpg=51 50.jpg=23 64.jpg=65 77.jpg=78 78.png=79 79.png=0");
}

TEST_F(ScanFolder, NumbersFromOneAreProgramNumbers) {
  add({"1.jpg", "2.jpg", "21.jpg", "22.jpg", "23.jpg", "78.jpg", "79.jpg"});
  // Without a 00 file the numbers are taken as they stand, so 21 stays the Fool and 79 the back.
  EXPECT_EQ(guesses(), "1.jpg=1 2.jpg=2 21.jpg=21 22.jpg=22 23.jpg=23 78.jpg=78 79.jpg=79");
}

// Named files keep their names whatever the numbering; a number 0 in a name does not turn the folder.
TEST_F(ScanFolder, NamesBeatNumbersAndNumbersInNamesDoNotCount) {
  add({"ar00.png", "5.png", "back.png"});
  // ar00 is read by its name as the Fool, and 5.png stays 5 because the folder is not switched to
  // counting from 0. Digits sort before letters.
  EXPECT_EQ(guesses(), "5.png=5 ar00.png=21 back.png=79");
}

// Sorted naturally (9 before 10), the first file keeps a card guessed twice.
TEST_F(ScanFolder, ACardGuessedTwiceGoesToTheFirstFile) {
  add({"10-magician.png", "9-magician.png", "Fool.png", "the_fool.jpg", "3.png", "empress.png"});
  // Natural, case-insensitive order puts 9 before 10 and empress before Fool. 9-magician takes 1,
  // so 10-magician gets 0. 3.png takes the Empress (3) before empress.png, and Fool.png takes 21
  // before the_fool.jpg.
  EXPECT_EQ(guesses(), "3.png=3 9-magician.png=1 10-magician.png=0 empress.png=0 Fool.png=21 the_fool.jpg=0");
}

}  // namespace
}  // namespace quillory
