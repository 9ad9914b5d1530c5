/*
 * Checks the classic picture tree pixomat writes and the conversion of a user's own pictures into
 * it. GeneratedTree draws every card picture once into a temporary folder. Its tests load them
 * through the program's own loader, compare the four orientations of each card, check that
 * pictures differ where they should and that a partial second run writes the same bytes. Table
 * pictures are generated and checked separately. ConvertDeckTest saves small marked pictures into
 * a source folder and checks where ConvertDeck puts each turn. The last test runs the pixomat
 * command and checks its exit statuses.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <set>

#include "display/image_sets.h"
#include "pixomat/deck_converter.h"
#include "pixomat/picture_generator.h"
#include "pixomat/picture_writer.h"
#include "pixomat/table_pictures.h"
#include "platform/app_directory.h"
#include "platform/picture_files.h"
#include "session/app_state.h"

#include "support/picture_difference.h"

namespace quillory::pixomat {
namespace {

using ::quillory::testing::MeanDifference;

// One letter per orientation index 0 to 3, used in folder and file names; the size checks treat
// orientations 0 and 1 as upright and 2 and 3 as sideways.
const QString kLetters = QStringLiteral("PNLR");
const QSize kUpright(80, 134);
const QSize kSideways(134, 80);

// Pads to two digits: 7 becomes 07, and 26 stays 26.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Comparing in one format lets indexed and true-colour images with the same colours compare equal.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The upright picture turned a quarter clockwise, pixel by pixel: its top ends up on the right.
QImage QuarterTurnClockwise(const QImage& upright) {
  // Width and height swap. Turned pixel (x, y) takes upright pixel (y, h - 1 - x): for an 80 by
  // 134 upright picture, turned (133, 0) reads upright (0, 0), so the top row becomes the right
  // column.
  QImage turned(upright.height(), upright.width(), QImage::Format_RGB32);
  for (int y = 0; y < turned.height(); ++y) {
    for (int x = 0; x < turned.width(); ++x) turned.setPixel(x, y, upright.pixel(y, upright.height() - 1 - x));
  }
  return turned;
}

QByteArray PixelHash(const QImage& image) {
  const QImage rgb = Rgb(image);
  // SHA-1 of the RGB32 pixel bytes, so equal hashes mean equal pixels whatever format the files
  // were stored in.
  return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha1);
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, which the tests check for separately.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Card pictures only; the other fields keep their defaults, which the tree test shows write every
// tarot and rune picture.
const PictureSelection kCardsOnly{.tablePictures = false};
// No sets, cards or runes, and tablePictures keeps its default, which writes the 14 table pictures
// checked below.
const PictureSelection kTableOnly{.imageSets = {}, .tarotNumbers = {}, .runeNumbers = {}};

// Every card picture, drawn once for the tests that read it (each test may run in a process of its
// own, so they are drawn only when a test asks for them).
class GeneratedTree : public ::testing::Test {
 protected:
  // Drops the result, then the folder, which deletes the tree from disk.
  static void TearDownTestSuite() {
    result_.reset();
    dir_.reset();
  }

  // The first caller writes the tree and every later caller reuses it.
  static const GenerateResult& result() {
    if (!result_) {
      dir_ = std::make_unique<QTemporaryDir>();
      result_ = std::make_unique<GenerateResult>(GeneratePictures(dir_->path(), kCardsOnly));
    }
    return *result_;
  }
  // Ends in a slash so relative paths can be appended directly; calling result() first makes sure
  // the tree exists.
  static QString root() {
    result();
    return dir_->path() + QLatin1Char('/');
  }
  static QImage picture(const QString& relative) { return QImage(root() + relative); }

 private:
  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<GenerateResult> result_;
};

std::unique_ptr<QTemporaryDir> GeneratedTree::dir_;
std::unique_ptr<GenerateResult> GeneratedTree::result_;

TEST_F(GeneratedTree, EveryPictureTheProgramAsksForLoadsAtItsSize) {
  EXPECT_TRUE(result().failures.isEmpty()) << result().failures.join(QLatin1Char('\n')).toStdString();
  // Four orientations of 79 pictures in five sets, plus four of 26 runes: 1580 + 104 = 1684 files.
  EXPECT_EQ(result().written.size(), 5 * 79 * 4 + 26 * 4);
  const AppDirectory appDir(root());
  for (int deckSet = 0; deckSet < 5; ++deckSet) {
    AppState state;
    // deckSet counts 0 to 4 here, and state.ImageSetFolders then holds one folder per orientation.
    SetImageSetFolders(state, deckSet);
    PictureFiles files;
    for (int o = 0; o < 4; ++o) {
      for (int n = 1; n <= 79; ++n) {
        // Stems have no extension, so LoadPictureInOrder picks the file; for o = 0 and n = 7 the
        // stem ends in CARD_P07.
        const QString stem = QStringLiteral("PICT/") + state.ImageSetFolders[size_t(o)] + QStringLiteral("/CARD_") +
                             kLetters[o] + TwoDigits(n);
        bool loaded = false;
        const QPixmap face = LoadPictureInOrder(files, appDir, stem, QPixmap(), &loaded);
        ASSERT_TRUE(loaded) << stem.toStdString();
        // Upright orientations load at 80 by 134, sideways ones at 134 by 80.
        EXPECT_EQ(face.size(), o < 2 ? kUpright : kSideways) << stem.toStdString();
      }
    }
  }
  PictureFiles files;
  for (int o = 0; o < 4; ++o) {
    for (int n = 1; n <= 26; ++n) {
      // %1 appears twice, so orientation 2 and rune 5 give RUNE/RUNE_L/RUNE_L05.
      const QString stem = QStringLiteral("RUNE/RUNE_%1/RUNE_%1%2").arg(kLetters[o]).arg(TwoDigits(n));
      bool loaded = false;
      const QPixmap face = LoadPictureInOrder(files, appDir, stem, QPixmap(), &loaded);
      ASSERT_TRUE(loaded) << stem.toStdString();
      EXPECT_EQ(face.size(), o < 2 ? kUpright : kSideways) << stem.toStdString();
    }
  }
}

TEST_F(GeneratedTree, ReversedAndSidewaysPicturesAreTheUprightOneTurned) {
  // Each entry holds one picture's four orientation paths, in index order 0 to 3.
  std::vector<std::array<QString, 4>> cards;
  for (int set = 1; set <= 5; ++set) {
    for (int n = 1; n <= 79; ++n) {
      cards.push_back({TarotPicturePath(set, 0, n), TarotPicturePath(set, 1, n), TarotPicturePath(set, 2, n),
                       TarotPicturePath(set, 3, n)});
    }
  }
  for (int n = 1; n <= 26; ++n) {
    cards.push_back({RunePicturePath(0, n), RunePicturePath(1, n), RunePicturePath(2, n), RunePicturePath(3, n)});
  }
  for (const auto& paths : cards) {
    const QImage p = picture(paths[0]);
    const QImage l = picture(paths[2]);
    // Eight bits a pixel keep the tree small.
    EXPECT_EQ(p.format(), QImage::Format_Indexed8) << paths[0].toStdString();
    // Mirroring both ways is a half turn: index 1 is the upright picture upside down, and index 3
    // is the sideways one upside down.
    EXPECT_EQ(Rgb(picture(paths[1])), Rgb(p.mirrored(true, true))) << paths[1].toStdString();
    EXPECT_EQ(Rgb(l), QuarterTurnClockwise(p)) << paths[2].toStdString();
    EXPECT_EQ(Rgb(picture(paths[3])), Rgb(l.mirrored(true, true))) << paths[3].toStdString();
  }
}

TEST_F(GeneratedTree, EveryCardOfASetHasItsOwnPictureAndTheSetsDiffer) {
  // Indexed by set number, so slot 0 stays empty.
  std::vector<std::vector<QByteArray>> hashes(6);
  for (int set = 1; set <= 5; ++set) {
    std::set<QByteArray> distinct;
    for (int n = 1; n <= 79; ++n) {
      hashes[size_t(set)].push_back(PixelHash(picture(TarotPicturePath(set, 0, n))));
      distinct.insert(hashes[size_t(set)].back());
    }
    // Within one set, all 79 pictures, back included, hash differently.
    EXPECT_EQ(distinct.size(), 79u) << "image set " << set;
  }
  for (int n = 1; n <= 79; ++n) {
    std::set<QByteArray> acrossSets;
    for (int set = 1; set <= 5; ++set) acrossSets.insert(hashes[size_t(set)][size_t(n - 1)]);
    // Across sets, each card number gives five different pictures.
    EXPECT_EQ(acrossSets.size(), 5u) << "card " << n;
  }
  std::set<QByteArray> runes;
  // Rune paths take no set, so only the 26 upright runes are compared.
  for (int n = 1; n <= 26; ++n) runes.insert(PixelHash(picture(RunePicturePath(0, n))));
  EXPECT_EQ(runes.size(), 26u);
}

// A face-down card must not tell the reader which way up it lies.
TEST_F(GeneratedTree, BacksLookTheSameEitherWayUpWhileFacesDoNot) {
  struct Case {
    QString upright, reversed;
    bool back;
  };
  std::vector<Case> cases;
  for (int set = 1; set <= 5; ++set) {
    // Card 79 and rune 26 are checked as backs; card 1 and rune 1 as faces.
    cases.push_back({TarotPicturePath(set, 0, 79), TarotPicturePath(set, 1, 79), true});
    cases.push_back({TarotPicturePath(set, 0, 1), TarotPicturePath(set, 1, 1), false});
  }
  cases.push_back({RunePicturePath(0, 26), RunePicturePath(1, 26), true});
  cases.push_back({RunePicturePath(0, 1), RunePicturePath(1, 1), false});
  for (const Case& c : cases) {
    // A back must change by under 2 when reversed and a face by over 8, leaving a wide gap between
    // the two.
    const double difference = MeanDifference(picture(c.upright), picture(c.reversed));
    if (c.back) {
      EXPECT_LT(difference, 2.0) << c.upright.toStdString();
    } else {
      EXPECT_GT(difference, 8.0) << c.upright.toStdString();
    }
  }
}

TEST(GeneratePictures, TablePicturesHaveTheSizesTheTableUsesAndComeOutTheSameEveryTime) {
  QTemporaryDir dir;
  QTemporaryDir again;
  const GenerateResult result = GeneratePictures(dir.path(), kTableOnly);
  EXPECT_TRUE(result.failures.isEmpty());
  // 14 files: WAKU, MENU_BK, ten BACK pictures and the two bar tiles.
  EXPECT_EQ(result.written.size(), 14);
  // A second run into another folder must list the same paths and write identical bytes.
  EXPECT_EQ(GeneratePictures(again.path(), kTableOnly).written, result.written);
  for (const QString& path : result.written) {
    EXPECT_EQ(ReadBytes(again.filePath(path)), ReadBytes(dir.filePath(path))) << path.toStdString();
  }
  auto picture = [&dir](const QString& relative) { return QImage(dir.filePath(relative)); };
  struct Case {
    QString path;
    QSize size;
  };
  std::vector<Case> cases = {{QStringLiteral("PICT/WAKU.BMP"), QSize(400, 300)},
                             {QStringLiteral("PICT/MENU_BK.JPG"), QSize(700, 500)}};
  // BACK01 to BACK10, each 1280 by 800.
  for (int n = 1; n <= 10; ++n)
    cases.push_back({QStringLiteral("PICT/BACK%1.JPG").arg(TwoDigits(n)), QSize(1280, 800)});
  for (const Case& c : cases) EXPECT_EQ(picture(c.path).size(), c.size) << c.path.toStdString();
  for (const QString& bar : {QStringLiteral("PICT/BAR_U.BMP"), QStringLiteral("PICT/BAR_D.BMP")}) {
    const QImage tile = picture(bar);
    // Bars are tiles: fixed height 27, width anywhere from 16 to 80.
    EXPECT_EQ(tile.height(), 27) << bar.toStdString();
    EXPECT_GE(tile.width(), 16) << bar.toStdString();
    EXPECT_LE(tile.width(), 80) << bar.toStdString();
  }
  // The splash is drawn in memory, not read from the tree.
  EXPECT_EQ(DrawSplash().size(), QSize(600, 444));
}

TEST_F(GeneratedTree, ASecondRunOfPartOfTheTreeWritesTheSameBytes) {
  PictureSelection selection;
  // Sets 2 and 5, eight card numbers including 79, and three runes including 26.
  selection.imageSets = {2, 5};
  selection.tarotNumbers = {1, 13, 21, 23, 41, 62, 76, 79};
  selection.runeNumbers = {3, 25, 26};
  selection.tablePictures = false;
  QTemporaryDir again;
  const GenerateResult second = GeneratePictures(again.path(), selection);
  EXPECT_TRUE(second.failures.isEmpty());
  // 2 sets × 8 cards × 4 orientations + 3 runes × 4 = 76 files; the ASSERT stops the test if the
  // count is off.
  ASSERT_EQ(second.written.size(), 2 * 8 * 4 + 3 * 4);
  for (const QString& path : second.written) {
    const QByteArray bytes = ReadBytes(again.path() + QLatin1Char('/') + path);
    EXPECT_FALSE(bytes.isEmpty()) << path.toStdString();
    // root() builds the full tree if no earlier test did, and each file must match it byte for
    // byte.
    EXPECT_EQ(bytes, ReadBytes(root() + path)) << path.toStdString();
  }
}

// ---- converting a user's deck ----

// A picture with its top-left quarter in one colour, so every turn can be told apart.
QImage Marked(const QColor& mark) {
  // At 100 by 160 the source differs from the 80 by 134 output, so conversion must resize it.
  QImage image(100, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).fillRect(QRect(0, 0, 50, 80), mark);
  return image;
}

bool Near(QRgb pixel, const QColor& colour) {
  // Allows up to 39 per channel, for lossy storage and resizing.
  return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
         std::abs(qBlue(pixel) - colour.blue()) < 40;
}

class ConvertDeckTest : public ::testing::Test {
 protected:
  // An ASSERT inside a void helper only ends the helper; the test itself continues.
  void save(const QString& name, const QImage& image) { ASSERT_TRUE(image.save(source.filePath(name))); }
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(source.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QImage written(int set, int orientation, int number) const {
    return QImage(output.filePath(TarotPicturePath(set, orientation, number)));
  }
  // Numbers 1 to 79 without the given ones, in ascending order, as ConvertDeck reports missing
  // cards.
  static QList<int> AllBut(std::initializer_list<int> present) {
    QList<int> numbers;
    for (int n = 1; n <= 79; ++n) {
      if (std::find(present.begin(), present.end(), n) == present.end()) numbers.append(n);
    }
    return numbers;
  }
  // True when any line starts with the given text, so messages are matched by their leading file
  // name or line label.
  static bool Mentions(const QStringList& lines, const QString& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(start); });
  }

  QTemporaryDir source;
  QTemporaryDir output;
};

TEST_F(ConvertDeckTest, WritesFourTurnsOfEachNumberedPictureAndListsTheMissingCards) {
  const QColor red(220, 20, 20);
  save(QStringLiteral("1.png"), Marked(red));
  save(QStringLiteral("02.jpg"), Marked(QColor(20, 20, 220)));
  save(QStringLiteral("79.bmp"), Marked(QColor(20, 160, 20)));
  write(QStringLiteral("5.png"), "not a picture");
  write(QStringLiteral("notes.txt"), "my deck");

  // Pictures are named by card number with or without a leading zero, in PNG, JPEG or BMP; the
  // unreadable 5.png and the text file are skipped without failing.
  const ConvertResult result = ConvertDeck(source.path(), output.path(), 2);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.converted, QList<int>({1, 2, 79}));
  EXPECT_EQ(result.missing, AllBut({1, 2, 79}));
  EXPECT_TRUE(Mentions(result.skipped, QStringLiteral("5.png")));
  EXPECT_TRUE(Mentions(result.skipped, QStringLiteral("notes.txt")));
  // Three cards in four turns each.
  EXPECT_EQ(result.written.size(), 12);
  for (int n : {1, 2, 79}) {
    for (int o = 0; o < 4; ++o) {
      EXPECT_TRUE(result.written.contains(TarotPicturePath(2, o, n)));
      EXPECT_EQ(written(2, o, n).size(), o < 2 ? kUpright : kSideways) << n << " " << o;
    }
  }
  // Set 2 writes into the _A folders.
  EXPECT_TRUE(output.filePath(TarotPicturePath(2, 0, 1)).contains(QStringLiteral("PICT/CARD_P_A/CARD_P01.BMP")));
  // The marked corner: top left upright, bottom right reversed, top right sideways.
  EXPECT_TRUE(Near(written(2, 0, 1).pixel(5, 5), red));
  // Point (5, 5) in each turn: reversed it is (74, 128) on 80 by 134, sideways (128, 5) on 134 by
  // 80, and sideways reversed (5, 74).
  EXPECT_TRUE(Near(written(2, 1, 1).pixel(74, 128), red));
  EXPECT_TRUE(Near(written(2, 2, 1).pixel(128, 5), red));
  EXPECT_TRUE(Near(written(2, 3, 1).pixel(5, 74), red));
  // The upright picture's bottom right is white, so the reversed check really sees the turn.
  EXPECT_FALSE(Near(written(2, 0, 1).pixel(74, 128), red));
  // Only the four orientation folders of set 2 are created, listed in name order.
  EXPECT_TRUE(QDir(output.filePath(QStringLiteral("PICT"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
              QStringList({QStringLiteral("CARD_L_A"), QStringLiteral("CARD_N_A"), QStringLiteral("CARD_P_A"),
                           QStringLiteral("CARD_R_A")}));
}

TEST_F(ConvertDeckTest, AMapFileNamesThePicturesAndItsBadLinesAreReported) {
  save(QStringLiteral("face three.png"), Marked(Qt::red));
  save(QStringLiteral("back.png"), Marked(Qt::blue));
  save(QStringLiteral("7.png"), Marked(Qt::green));
  const QString map = source.filePath(QStringLiteral("deck.txt"));
  QFile file(map);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("# my deck\n3 face three.png\n79 back.png\nnot a line\n80 back.png\n3 back.png\n");
  file.close();

  const ConvertResult result = ConvertDeck(source.path(), output.path(), 5, map);
  EXPECT_TRUE(result.ok());
  // 7.png is in the folder but not in the map, so with a map it is neither converted nor reported.
  EXPECT_EQ(result.converted, QList<int>({3, 79}));
  EXPECT_EQ(result.missing, AllBut({3, 79}));
  EXPECT_EQ(result.skipped.size(), 3);
  // Each bad line is reported by its line number in the map.
  for (int line : {4, 5, 6}) EXPECT_TRUE(Mentions(result.skipped, QStringLiteral("対応表 %1 行目").arg(line))) << line;
  // Card 3 keeps its first mapping, the red picture, not the later back.png.
  EXPECT_TRUE(Near(written(5, 0, 3).pixel(5, 5), Qt::red));
  EXPECT_TRUE(Near(written(5, 0, 79).pixel(5, 5), Qt::blue));
}

TEST_F(ConvertDeckTest, TheFirstOfTwoPicturesOfOneCardByNameIsUsed) {
  save(QStringLiteral("01.png"), Marked(Qt::red));
  save(QStringLiteral("1.png"), Marked(Qt::blue));
  // 01.png sorts before 1.png, so it is used and the other is reported as skipped.
  const ConvertResult result = ConvertDeck(source.path(), output.path(), 1);
  EXPECT_EQ(result.converted, QList<int>({1}));
  EXPECT_TRUE(Near(written(1, 0, 1).pixel(5, 5), Qt::red));
  EXPECT_TRUE(Mentions(result.skipped, QStringLiteral("1.png")));
}

TEST_F(ConvertDeckTest, NothingToConvertIsAFailure) {
  // An absent folder is an error with a message, and nothing is written.
  const ConvertResult missingFolder = ConvertDeck(source.filePath(QStringLiteral("absent")), output.path(), 2);
  EXPECT_FALSE(missingFolder.ok());
  EXPECT_FALSE(missingFolder.error.isEmpty());
  EXPECT_TRUE(missingFolder.written.isEmpty());

  // An empty folder fails without an error message, with all 79 cards reported missing.
  const ConvertResult emptyFolder = ConvertDeck(source.path(), output.path(), 2);
  EXPECT_FALSE(emptyFolder.ok());
  EXPECT_TRUE(emptyFolder.error.isEmpty());
  EXPECT_EQ(emptyFolder.missing.size(), 79);

  save(QStringLiteral("1.png"), Marked(Qt::red));
  // Sets 0 and 6 are rejected with an error even with a picture present, and so is a map file that
  // does not exist.
  for (int set : {0, 6}) EXPECT_FALSE(ConvertDeck(source.path(), output.path(), set).error.isEmpty()) << set;
  EXPECT_FALSE(ConvertDeck(source.path(), output.path(), 2, source.filePath(QStringLiteral("no-map.txt"))).ok());
  // None of these runs created the output tree.
  EXPECT_FALSE(QDir(output.filePath(QStringLiteral("PICT"))).exists());
}

// ---- the command line ----

TEST(PixomatCommand, TheExitStatusTellsWhetherTheWorkWasDone) {
  QTemporaryDir dir;
  const QString withCard = dir.filePath(QStringLiteral("deck"));
  const QString empty = dir.filePath(QStringLiteral("empty"));
  QDir().mkpath(withCard);
  QDir().mkpath(empty);
  ASSERT_TRUE(Marked(Qt::red).save(withCard + QStringLiteral("/1.png")));
  const QString out = dir.filePath(QStringLiteral("out"));
  const QString splash = dir.filePath(QStringLiteral("splash.png"));

  struct Case {
    QStringList arguments;
    int status;
    QString output;
  };
  // Status 0 means the work was done, 1 that the source gave nothing to convert, 2 a missing --set
  // or an unknown command; an empty expected output matches any output.
  const std::vector<Case> cases = {
      {{QStringLiteral("convert"), withCard, out, QStringLiteral("--set"), QStringLiteral("3")},
       0,
       QStringLiteral("画像の無いカード番号: 2 3 4")},
      {{QStringLiteral("convert"), empty, out, QStringLiteral("--set"), QStringLiteral("3")}, 1, QString()},
      {{QStringLiteral("convert"), dir.filePath(QStringLiteral("absent")), out, QStringLiteral("--set"),
        QStringLiteral("3")},
       1,
       QString()},
      {{QStringLiteral("convert"), withCard, out}, 2, QString()},
      {{QStringLiteral("paint"), out}, 2, QString()},
      {{QStringLiteral("splash"), splash}, 0, QString()},
  };
  for (const Case& c : cases) {
    QProcess process;
    process.start(QStringLiteral(PIXOMAT_BINARY), c.arguments);
    // One minute at most per run.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(c.output))
        << c.arguments.join(QLatin1Char(' ')).toStdString();
  }
  // Card 1 of set 3 in the R orientation lies under CARD_R_B.
  EXPECT_TRUE(QFile::exists(out + QStringLiteral("/PICT/CARD_R_B/CARD_R01.BMP")));
  // The splash command writes a 600 by 444 picture.
  EXPECT_EQ(QImage(splash).size(), QSize(600, 444));
}

}  // namespace
}  // namespace quillory::pixomat
