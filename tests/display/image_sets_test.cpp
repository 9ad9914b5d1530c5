/*
 * Tests how card pictures, card backs and image sets are loaded onto the table. Each test builds a
 * fresh `Table`: a temporary application folder, scripted message boxes, an `AppContext` and a
 * `TableScene`. It writes pictures into the folder, runs `LoadSlotImage`, `LoadBackImages` or
 * `SelectImageSet`, and reads back which palette colour each box shows. GIF files are built by
 * hand, because Qt can only read that format. The other formats go through `QImage::save`. Boxes
 * are often pre-filled with grey first, so that "kept its picture" and "got a new picture" can be
 * told apart.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <ostream>

#include "display/image_sets.h"
#include "display/table_scene.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

// Failures show the text, not its bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Every expected message line ends in CR LF, including the last one.
const QString kNewLine = QStringLiteral("\r\n");

const QString kStartUpMessage =
    QStringLiteral("カード画像ファイルの存在を確認して下さい。") + kNewLine +
    QStringLiteral("ファイルが無い場合は　PIXOMAT.EXE　にてカード画像ファイルを生成して下さい。") + kNewLine +
    QStringLiteral("ヘルプのインストールの項目を確認して下さい。") + kNewLine;

const QString kRefusedMessage =
    QStringLiteral("デッキが不完全です。カード画像ファイルの存在を確認して下さい。") + kNewLine +
    QStringLiteral("ファイルが無い場合は　PIXOMAT.EXE　にてカード画像ファイルを生成して下さい。") + kNewLine;

// `shownNumber` is the number put in the text; the tests pass the zero-based set index plus one.
QString LoadedMessage(int shownNumber) {
  return QStringLiteral("デッキ %1 のカードを読込みました。").arg(shownNumber) + kNewLine +
         QStringLiteral("スプレッドを再読込みしてください。") + kNewLine;
}

// Qt reads GIF but cannot write it: a one-colour GIF, a clear code before every pixel so the
// codes stay three bits wide.
QByteArray SolidGif(QColor colour, QSize size) {
  // Logical screen header: width and height as little-endian 16-bit words, through the `word`
  // lambda.
  QByteArray gif("GIF89a");
  const auto word = [&gif](int value) {
    gif.append(char(value & 0xFF));
    gif.append(char((value >> 8) & 0xFF));
  };
  word(size.width());
  word(size.height());
  // Flag 0x80 turns on a global colour table, and its size field of 0 means two entries. Entry 0
  // is the wanted colour and entry 1 is black. The two zero bytes after it are the background
  // index and the aspect byte.
  gif.append(char(0x80));  // global table of two colours
  gif.append(char(0));
  gif.append(char(0));
  for (int c : {colour.red(), colour.green(), colour.blue(), 0, 0, 0}) gif.append(char(c));
  // Image descriptor at offset 0,0, covering the whole screen, with no local table.
  gif.append(char(0x2C));
  word(0);
  word(0);
  word(size.width());
  word(size.height());
  gif.append(char(0));
  // With a minimum code size of 2, the clear code is 4, the end code is 5 and codes start 3 bits
  // wide.
  gif.append(char(2));  // minimum code size

  QByteArray data;
  quint32 bits = 0;
  int bitCount = 0;
  // Packs each 3-bit code least-significant bit first, and writes out whole bytes as soon as 8
  // bits are ready.
  const auto code = [&](quint32 value) {
    bits |= value << bitCount;
    bitCount += 3;
    while (bitCount >= 8) {
      data.append(char(bits & 0xFF));
      bits >>= 8;
      bitCount -= 8;
    }
  };
  // A clear code before each pixel index 0 resets the decoder's table, so no entry is ever added
  // and the width stays 3. For the default 8 x 12 this gives 96 × 6 = 576 bits; the end code
  // brings it to 579 bits, which is 73 bytes.
  for (int i = 0; i < size.width() * size.height(); ++i) {
    code(4);
    code(0);
  }
  code(5);
  if (bitCount > 0) data.append(char(bits & 0xFF));
  // Image data goes in sub-blocks of at most 255 bytes, each preceded by its length; the 73 bytes
  // of the default size fit in one block.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif.append(char(block.size()));
    gif.append(block);
  }
  // A zero-length block ends the image data, and 0x3B ends the file.
  gif.append(char(0));
  gif.append(char(0x3B));
  return gif;
}

// A solid picture in the format its extension names.
void WritePicture(const TempAppDir& dir, const QString& relative, QColor colour, QSize size = {8, 12}) {
  // The text after the last dot, in upper case, picks the writer. For example, "Card_L09.bmp"
  // gives "BMP", so lower-case names still get a valid file.
  const QString format = relative.section(QLatin1Char('.'), -1).toUpper();
  if (format == QLatin1String("GIF")) {
    dir.writeBytes(relative, SolidGif(colour, size));
    return;
  }
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // `ASSERT_TRUE` in a void helper only leaves this function; the calling test carries on and
  // fails later on the missing picture.
  ASSERT_TRUE(image.save(&buffer, format.toLatin1().constData())) << relative.toStdString();
  dir.writeBytes(relative, bytes);
}

QPixmap Solid(QColor colour) {
  QPixmap picture(4, 4);
  picture.fill(colour);
  return picture;
}

// The name of the palette colour a picture shows (JPEG shifts colours a little), "null" for no
// picture and "?" for none of them.
const std::map<QString, QColor> kPalette = {
    {"red", QColor(220, 0, 0)},      {"green", QColor(0, 200, 0)},     {"blue", QColor(0, 0, 220)},
    {"yellow", QColor(230, 230, 0)}, {"cyan", QColor(0, 210, 210)},    {"magenta", QColor(210, 0, 210)},
    {"grey", QColor(128, 128, 128)}, {"white", QColor(255, 255, 255)}, {"orange", QColor(240, 140, 0)},
};

QString ColourOf(const QPixmap& picture) {
  if (picture.isNull()) return QStringLiteral("null");
  const QImage image = picture.toImage();
  // Only the centre pixel is sampled; every picture written here is one solid colour.
  const QColor shown = image.pixelColor(image.width() / 2, image.height() / 2);
  // A colour matches when each channel is within 29 of a palette entry. Entries are tried in the
  // map's alphabetical order, and the first match is returned.
  for (const auto& [name, colour] : kPalette) {
    if (std::abs(shown.red() - colour.red()) < 30 && std::abs(shown.green() - colour.green()) < 30 &&
        std::abs(shown.blue() - colour.blue()) < 30) {
      return name;
    }
  }
  return QStringLiteral("?");
}

// `at` throws for a name that is not in the palette, so a typo in a test aborts that test.
QColor C(const char* name) { return kPalette.at(QString::fromLatin1(name)); }

// One independent table per test case. Members are built in declaration order, so `dir` and
// `messages` exist before `context` takes them. The constructor then selects image set 0.
struct Table {
  Table() { SetImageSetFolders(context.state, 0); }

  // The card in a slot with its position's reading mode and placement.
  void putCard(int slot, int card, int orientation = 0, int readingMode = 0, int placement = 0) {
    // `slot` indexes the deck and spread arrays directly, with no range check here.
    context.deck.SlotCard[size_t(slot)] = qint16(card);
    context.deck.SlotOrientation[size_t(slot)] = qint16(orientation);
    context.spread.Positions[size_t(slot)].ReadingMode = qint16(readingMode);
    context.spread.Positions[size_t(slot)].Placement = qint16(placement);
  }

  // The four tarot backs of a folder suffix ("", "_A" …), in the colours given (nullptr: none).
  void writeTarotBacks(const QString& suffix, std::initializer_list<const char*> colours,
                       const QString& extension = QStringLiteral(".GIF")) {
    int i = 0;
    for (const char* colour : colours) {
      // The letter comes from the position in `colours`, not from the colour. A `nullptr` still
      // uses up its letter, so {"cyan", nullptr, …} leaves only the N back missing.
      const QString letter = QString(QStringLiteral("PNLR")[i++]);
      if (!colour) continue;
      // The folder name carries the set suffix but the file name does not. For example, suffix
      // "_A" gives PICT/CARD_P_A/CARD_P79.GIF.
      WritePicture(dir,
                   QStringLiteral("PICT/CARD_") + letter + suffix + QStringLiteral("/CARD_") + letter +
                       QStringLiteral("79") + extension,
                   C(colour));
    }
  }

  std::array<QString, 4> tarotBackColours() const {
    std::array<QString, 4> names;
    // Only the first four back images are read; these are the tarot backs in P, N, L, R order.
    for (int i = 0; i < 4; ++i) names[size_t(i)] = ColourOf(table.backImages()[size_t(i)]);
    return names;
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
};

// Sets 0 to 4 map to the plain folders and the suffixes _A to _D. Any other number, here 5 and -1,
// falls back to set 0 and also stores index 0.
TEST(ImageSetFolders, EachSetHasItsFourFoldersAndOtherNumbersMeanTheFirst) {
  using Folders = std::array<QString, 4>;
  const std::vector<std::pair<int, Folders>> cases = {
      {0, {"CARD_P", "CARD_N", "CARD_L", "CARD_R"}},         {1, {"CARD_P_A", "CARD_N_A", "CARD_L_A", "CARD_R_A"}},
      {2, {"CARD_P_B", "CARD_N_B", "CARD_L_B", "CARD_R_B"}}, {3, {"CARD_P_C", "CARD_N_C", "CARD_L_C", "CARD_R_C"}},
      {4, {"CARD_P_D", "CARD_N_D", "CARD_L_D", "CARD_R_D"}}, {5, {"CARD_P", "CARD_N", "CARD_L", "CARD_R"}},
      {-1, {"CARD_P", "CARD_N", "CARD_L", "CARD_R"}},
  };
  for (const auto& [set, folders] : cases) {
    EXPECT_EQ(ImageSetFolderNames(set), folders) << set;
    AppState state;
    // The index is preset to 3 to show that `SetImageSetFolders` overwrites it even when it falls
    // back.
    state.ImageSetIndex = 3;
    SetImageSetFolders(state, set);
    EXPECT_EQ(state.ImageSetFolders, folders) << set;
    EXPECT_EQ(state.ImageSetIndex, set >= 0 && set <= 4 ? set : 0) << set;
  }
}

// The extensions are tried as GIF, then JPG, then BMP, and each picture that decodes replaces the
// previous one. A corrupt file is skipped without a message. When none decodes, the box keeps its
// grey.
TEST(LoadSlotImage, TheLastFormatThatLoadsWins) {
  struct Case {
    std::map<QString, const char*> files;  // extension -> colour, or "corrupt"
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{{".GIF", "red"}}, "red"},
      {{{".JPG", "green"}}, "green"},
      {{{".BMP", "blue"}}, "blue"},
      {{{".GIF", "red"}, {".BMP", "blue"}}, "blue"},
      {{{".GIF", "red"}, {".JPG", "green"}}, "green"},
      {{{".GIF", "red"}, {".JPG", "green"}, {".BMP", "blue"}}, "blue"},
      {{{".GIF", "red"}, {".BMP", "corrupt"}}, "red"},
      {{{".GIF", "corrupt"}, {".JPG", "corrupt"}}, "grey"},
      {{}, "grey"},
  };
  for (const Case& c : cases) {
    Table t;
    // `std::map` visits ".BMP", ".GIF", ".JPG" in that order, so the order in which files are
    // written plays no part in the result.
    for (const auto& [extension, colour] : c.files) {
      const QString path = QStringLiteral("PICT/CARD_P/CARD_P05") + extension;
      if (QLatin1String(colour) == QLatin1String("corrupt")) {
        t.dir.writeBytes(path, "not a picture at all");
      } else {
        WritePicture(t.dir, path, C(colour));
      }
    }
    t.putCard(5, 5);
    t.table.slotHolder(5)->setPicture(Solid(C("grey")));
    LoadSlotImage(t.context, t.table, 5);
    EXPECT_EQ(ColourOf(t.table.slotHolder(5)->picture()), QLatin1String(c.expected))
        << "files: " << c.files.size() << ", expected " << c.expected;
    EXPECT_TRUE(t.messages.shown.isEmpty());
  }
}

// Reading mode 0 takes both placement (P/N or L/R) and orientation (upright or reversed). Mode 1
// ignores orientation, so even orientation 7 shows upright. Mode 2 always shows the reversed
// folder. An unknown mode, placement or orientation leaves the picture alone.
TEST(LoadSlotImage, ReadingModePlacementAndOrientationPickThePicture) {
  struct Case {
    int readingMode, placement, orientation;
    const char* expected;  // colour of P red, N green, L blue, R yellow; grey: kept
  };
  const std::vector<Case> cases = {
      {0, 0, 0, "red"},  {0, 0, 1, "green"}, {0, 1, 0, "blue"},  {0, 1, 1, "yellow"}, {1, 0, 1, "red"},
      {1, 1, 1, "blue"}, {1, 0, 7, "red"},   {2, 0, 0, "green"}, {2, 1, 0, "yellow"}, {3, 0, 0, "grey"},
      {0, 2, 0, "grey"}, {0, 0, 2, "grey"},  {-1, 1, 0, "grey"},
  };
  for (const Case& c : cases) {
    Table t;
    WritePicture(t.dir, QStringLiteral("PICT/CARD_P/CARD_P33.GIF"), C("red"));
    WritePicture(t.dir, QStringLiteral("PICT/CARD_N/CARD_N33.GIF"), C("green"));
    WritePicture(t.dir, QStringLiteral("PICT/CARD_L/CARD_L33.GIF"), C("blue"));
    WritePicture(t.dir, QStringLiteral("PICT/CARD_R/CARD_R33.GIF"), C("yellow"));
    t.putCard(12, 33, c.orientation, c.readingMode, c.placement);
    t.table.slotHolder(12)->setPicture(Solid(C("grey")));
    LoadSlotImage(t.context, t.table, 12);
    EXPECT_EQ(ColourOf(t.table.slotHolder(12)->picture()), QLatin1String(c.expected))
        << "mode " << c.readingMode << " placement " << c.placement << " orientation " << c.orientation;
  }
}

// Set 1 reads faces from the _A folders but keeps the plain file name. That is why CARD_R07 inside
// CARD_R_A (green) is chosen over both the set 0 file and the suffixed file name.
TEST(LoadSlotImage, TarotFacesComeFromTheFoldersOfTheImageSet) {
  Table t;
  WritePicture(t.dir, QStringLiteral("PICT/CARD_R/CARD_R07.GIF"), C("red"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_R_A/CARD_R07.GIF"), C("green"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_R_A/CARD_R_A07.GIF"), C("blue"));
  SetImageSetFolders(t.context.state, 1);
  t.putCard(3, 7, 1, 0, 1);
  LoadSlotImage(t.context, t.table, 3);
  EXPECT_EQ(ColourOf(t.table.cardBox(3)->picture()), QLatin1String("green"));
}

// Spread kind 1 reads from RUNE/RUNE_<letter>. The selected image set 3 plays no part, so the red
// files in the tarot folders are never used.
TEST(LoadSlotImage, ARuneSpreadIgnoresTheImageSet) {
  Table t;
  WritePicture(t.dir, QStringLiteral("RUNE/RUNE_N/RUNE_N07.JPG"), C("cyan"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_N_C/CARD_N07.GIF"), C("red"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_N/CARD_N07.GIF"), C("red"));
  SetImageSetFolders(t.context.state, 3);
  t.context.spread.Kind = 1;
  t.putCard(2, 7, 1);
  LoadSlotImage(t.context, t.table, 2);
  EXPECT_EQ(ColourOf(t.table.cardBox(2)->picture()), QLatin1String("cyan"));
}

TEST(LoadSlotImage, AnEmptySlotOrASlotOutsideTheTableKeepsItsPicture) {
  Table t;
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P/CARD_P01.GIF"), C("red"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P/CARD_P79.GIF"), C("red"));
  // Card 0 in slot 80 counts as empty: the grey stays.
  t.putCard(80, 0);
  t.table.slotHolder(80)->setPicture(Solid(C("grey")));
  LoadSlotImage(t.context, t.table, 80);
  EXPECT_EQ(ColourOf(t.table.slotHolder(80)->picture()), QLatin1String("grey"));

  // Slots 0 and 82 lie outside the table. Together with the empty slot, they make no decode at
  // all, even though the card 01 and 79 files exist.
  LoadSlotImage(t.context, t.table, 0);
  LoadSlotImage(t.context, t.table, 82);
  EXPECT_EQ(t.context.pictures.decodeCount(), 0);
}

// Flags at indices 1 to 3 belong to slots 79 to 81, and only the value 1 copies the slot's picture
// into that special box. A copied box takes the full 14-pixel width, but its position, visibility
// and stacking order do not change.
TEST(LoadSlotImage, BoxCopyFlagsAlsoFillTheirSpecialBoxesAndNothingMoves) {
  struct Case {
    std::array<qint16, 3> flags;  // slots 79, 80, 81
  };
  const std::vector<Case> cases = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}, {{1, 0, 1}}, {{4, 5, 6}}};
  for (const Case& c : cases) {
    Table t;
    WritePicture(t.dir, QStringLiteral("PICT/CARD_L/CARD_L40.BMP"), C("magenta"), {14, 9});
    t.putCard(79, 40, 0, 0, 1);
    // Index 0 of `SpecialBoxFlags` is not set in this test.
    for (int i = 0; i < 3; ++i) t.context.spread.SpecialBoxFlags[size_t(i + 1)] = c.flags[size_t(i)];
    for (int slot = 79; slot <= 81; ++slot) {
      PictureBox* box = t.table.specialBox(slot);
      box->setPicture(Solid(C("grey")));
      box->moveTo(100 + slot, 50);
      box->setVisible(slot != 80);
      box->setZValue(slot);
    }

    LoadSlotImage(t.context, t.table, 79);
    EXPECT_EQ(ColourOf(t.table.slotHolder(79)->picture()), QLatin1String("magenta"));
    for (int slot = 79; slot <= 81; ++slot) {
      const PictureBox* box = t.table.specialBox(slot);
      const bool copied = c.flags[size_t(slot - 79)] == 1;
      EXPECT_EQ(ColourOf(box->picture()), QLatin1String(copied ? "magenta" : "grey")) << slot;
      EXPECT_EQ(box->width(), copied ? 14 : 4) << slot;
      EXPECT_EQ(box->pos(), QPointF(100 + slot, 50)) << slot;
      EXPECT_EQ(box->isVisible(), slot != 80) << slot;
      EXPECT_EQ(box->zValue(), slot) << slot;
    }
  }
}

TEST(LoadSlotImage, LowerCaseNamesCopiedFromWindowsStillLoad) {
  Table t;
  // The upper-case folders are removed so that only the mixed-case copies can satisfy the lookups.
  QDir(t.dir.path(QStringLiteral("PICT"))).removeRecursively();
  QDir(t.dir.path(QStringLiteral("RUNE"))).removeRecursively();
  WritePicture(t.dir, QStringLiteral("pict/card_l_b/Card_L09.bmp"), C("orange"));
  WritePicture(t.dir, QStringLiteral("rune/Rune_P/rune_p03.gif"), C("cyan"));
  SetImageSetFolders(t.context.state, 2);
  t.putCard(1, 9, 0, 0, 1);
  LoadSlotImage(t.context, t.table, 1);
  EXPECT_EQ(ColourOf(t.table.cardBox(1)->picture()), QLatin1String("orange"));

  t.context.spread.Kind = 1;
  t.putCard(2, 3);
  LoadSlotImage(t.context, t.table, 2);
  EXPECT_EQ(ColourOf(t.table.cardBox(2)->picture()), QLatin1String("cyan"));
}

// The first load decodes both the GIF and the BMP, which makes 2. Reloading slot 5, and loading
// the same card into slot 6, adds no decodes. Slot 6 still gets the BMP picture, the one that
// wins.
TEST(LoadSlotImage, TheSameCardShownAgainIsNotDecodedAgain) {
  Table t;
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P/CARD_P05.GIF"), C("red"));
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P/CARD_P05.BMP"), C("blue"));
  t.putCard(5, 5);
  t.putCard(6, 5);
  t.context.spread.SpecialBoxFlags[1] = 1;
  LoadSlotImage(t.context, t.table, 5);
  const int decoded = t.context.pictures.decodeCount();
  EXPECT_EQ(decoded, 2);
  LoadSlotImage(t.context, t.table, 5);
  LoadSlotImage(t.context, t.table, 6);
  EXPECT_EQ(t.context.pictures.decodeCount(), decoded);
  EXPECT_EQ(ColourOf(t.table.cardBox(6)->picture()), QLatin1String("blue"));
}

TEST(CardBacks, BacksByKindAndPlacement) {
  Table t;
  const std::array<const char*, 8> colours = {"red", "green", "blue", "yellow", "cyan", "magenta", "orange", "white"};
  // `backImages` holds eight pictures: indices 0 to 3 for spread kind 0 and 4 to 7 for kind 1.
  for (int i = 0; i < 8; ++i) t.table.backImages()[size_t(i)] = Solid(C(colours[size_t(i)]));
  // Placement 0 takes the kind's first back and placement 1 the back two further on. For example,
  // kind 1, placement 1 gives 4 + 2 = 6 (orange).
  const std::vector<std::tuple<int, int, const char*>> cases = {
      {0, 0, "red"}, {0, 1, "blue"}, {1, 0, "cyan"}, {1, 1, "orange"}};
  for (const auto& [kind, placement, expected] : cases) {
    const std::optional<QPixmap> back = BackForPlacement(t.table, kind, placement);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ColourOf(*back), QLatin1String(expected)) << kind << " " << placement;
  }
  // Placements other than 0 and 1 give no back.
  EXPECT_FALSE(BackForPlacement(t.table, 0, 2).has_value());
  EXPECT_FALSE(BackForPlacement(t.table, 1, -1).has_value());
  EXPECT_EQ(ColourOf(UprightBack(t.table, 0)), QLatin1String("red"));
  EXPECT_EQ(ColourOf(UprightBack(t.table, 1)), QLatin1String("cyan"));
}

// Settings ask for set 2, so the tarot backs come from the _B folders, and the set 0 whites are
// ignored. The rune backs use card 26 in RUNE_P, RUNE_N and RUNE_L. There is no RUNE_R file, so
// index 7 stays null, and this is not reported. For RUNE_L both GIF and BMP exist, and the BMP
// (grey) wins.
TEST(LoadBackImages, FillsTheCacheTheBoxesAndTheHalfCardSize) {
  Table t;
  t.context.settings.ImageSet = 2;
  t.writeTarotBacks(QStringLiteral("_B"), {"red", "green", "blue", "yellow"});
  // 9 x 15: halves 4.5 and 7.5 round to the even 4 and 8.
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P_B/CARD_P79.BMP"), C("orange"), {9, 15});
  t.writeTarotBacks(QString(), {"white", "white", "white", "white"});
  WritePicture(t.dir, QStringLiteral("RUNE/RUNE_P/RUNE_P26.GIF"), C("cyan"));
  WritePicture(t.dir, QStringLiteral("RUNE/RUNE_N/RUNE_N26.JPG"), C("magenta"));
  WritePicture(t.dir, QStringLiteral("RUNE/RUNE_L/RUNE_L26.GIF"), C("red"));
  WritePicture(t.dir, QStringLiteral("RUNE/RUNE_L/RUNE_L26.BMP"), C("grey"));

  LoadBackImages(t.context, t.table);
  EXPECT_TRUE(t.messages.shown.isEmpty());
  EXPECT_EQ(t.context.state.ImageSetIndex, 2);
  EXPECT_EQ(t.context.state.ImageSetFolders, ImageSetFolderNames(2));
  const std::array<QString, 8> expected = {"orange", "green", "blue", "yellow", "cyan", "magenta", "grey", "null"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ColourOf(t.table.backImages()[size_t(i)]), expected[size_t(i)]) << i;
  // The three pile boxes show the L back (index 2); special boxes 79 to 81 show the P back (index
  // 0).
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ColourOf(t.table.pileBox(i)->picture()), QLatin1String("blue")) << i;
  for (int slot = 79; slot <= 81; ++slot) {
    EXPECT_EQ(ColourOf(t.table.specialBox(slot)->picture()), QLatin1String("orange")) << slot;
  }
  EXPECT_EQ(t.table.metrics().halfCardWidth, 4);
  EXPECT_EQ(t.table.metrics().halfCardHeight, 8);
}

// If any of the four tarot backs of the current set is missing, one start-up message is shown and
// the other backs still load. The missing one stays null.
TEST(LoadBackImages, AMissingTarotBackIsReportedAndStartUpGoesOn) {
  struct Case {
    std::vector<QString> backs;  // below PICT/, each in its own colour
    bool reported;
  };
  const std::vector<Case> cases = {
      {{"CARD_P/CARD_P79.GIF", "CARD_N/CARD_N79.GIF", "CARD_L/CARD_L79.GIF", "CARD_R/CARD_R79.GIF"}, false},
      {{"CARD_P/CARD_P79.JPG", "CARD_N/CARD_N79.BMP", "CARD_L/CARD_L79.GIF", "CARD_R/CARD_R79.GIF"}, false},
      {{"CARD_P/CARD_P79.GIF", "CARD_N/CARD_N79.GIF", "CARD_L/CARD_L79.GIF"}, true},
      {{"CARD_P/CARD_P79.GIF", "CARD_L/CARD_L79.BMP"}, true},
      {{"CARD_P/CARD_P79.GIF", "CARD_N/CARD_N79.GIF", "CARD_L/CARD_L79.GIF", "CARD_R_A/CARD_R79.GIF"}, true},
      {{}, true},
  };
  const std::map<QChar, const char*> colours = {{'P', "red"}, {'N', "green"}, {'L', "blue"}, {'R', "yellow"}};
  for (const Case& c : cases) {
    Table t;
    std::array<QString, 4> expected = {"null", "null", "null", "null"};
    for (const QString& file : c.backs) {
      // Index 5 of "CARD_X…" is the letter. A '/' at index 6 marks a set 0 folder; "CARD_R_A/…"
      // fails this check, so its picture is expected not to load.
      const QChar letter = file.at(5);
      WritePicture(t.dir, QStringLiteral("PICT/") + file, C(colours.at(letter)));
      if (file.at(6) == QLatin1Char('/')) {
        expected[size_t(QStringLiteral("PNLR").indexOf(letter))] = QLatin1String(colours.at(letter));
      }
    }
    LoadBackImages(t.context, t.table);
    EXPECT_EQ(t.messages.shown, c.reported ? QStringList{kStartUpMessage} : QStringList()) << c.backs.size();
    EXPECT_EQ(t.tarotBackColours(), expected);
    // Pile box 0 mirrors the L back and special box 81 the P back, null included.
    EXPECT_EQ(ColourOf(t.table.pileBox(0)->picture()), expected[2]);
    EXPECT_EQ(ColourOf(t.table.specialBox(81)->picture()), expected[0]);
  }
}

// Set 0 complete and loaded, as after a normal start.
void StartWithFirstSet(Table& t) {
  t.writeTarotBacks(QString(), {"red", "green", "blue", "yellow"});
  LoadBackImages(t.context, t.table);
  // The assertion only stops this helper; the calling test goes on.
  ASSERT_TRUE(t.messages.shown.isEmpty());
  t.messages.shown.clear();
}

TEST(SelectImageSet, ACompleteSetIsTakenAndTheSpecialBoxesReloaded) {
  // Set 0 is tried as well, to show that choosing the current set still reloads and reports.
  for (const int set : {3, 0}) {
    Table t;
    StartWithFirstSet(t);
    t.writeTarotBacks(QStringLiteral("_C"), {"cyan", "magenta", "orange", "white"}, QStringLiteral(".JPG"));
    const std::array<QString, 4> folders = ImageSetFolderNames(set);
    WritePicture(t.dir, QStringLiteral("PICT/") + folders[0] + QStringLiteral("/CARD_P12.GIF"), C("orange"));
    WritePicture(t.dir, QStringLiteral("PICT/") + folders[1] + QStringLiteral("/CARD_N03.GIF"), C("magenta"));
    // Slot 79 holds card 12 upright (P folder) and slot 80 holds card 3 reversed (N folder). Both
    // are read from the chosen set's folders.
    t.putCard(79, 12);
    t.putCard(80, 3, 1);
    t.table.specialBox(81)->setPicture(Solid(C("grey")));
    t.table.cardBox(1)->setPicture(Solid(C("grey")));

    SelectImageSet(t.context, t.table, set);
    // The message shows the one-based set number.
    EXPECT_EQ(t.messages.shown, QStringList{LoadedMessage(set + 1)});
    EXPECT_EQ(t.context.state.ImageSetIndex, set);
    EXPECT_EQ(t.context.state.ImageSetFolders, ImageSetFolderNames(set));
    const std::array<QString, 4> backs = set == 0 ? std::array<QString, 4>{"red", "green", "blue", "yellow"}
                                                  : std::array<QString, 4>{"cyan", "magenta", "orange", "white"};
    EXPECT_EQ(t.tarotBackColours(), backs);
    EXPECT_EQ(ColourOf(t.table.specialBox(79)->picture()), QLatin1String("orange"));
    EXPECT_EQ(ColourOf(t.table.specialBox(80)->picture()), QLatin1String("magenta"));
    // Special box 81 has no card and card box 1 is not touched by the switch, so both keep grey.
    EXPECT_EQ(ColourOf(t.table.specialBox(81)->picture()), QLatin1String("grey"));
    EXPECT_EQ(ColourOf(t.table.cardBox(1)->picture()), QLatin1String("grey"));
  }
}

// One missing back in _A refuses the whole set. The index, folders and backs stay as before, and
// special box 79 is not reloaded from CARD_P_A.
TEST(SelectImageSet, AnIncompleteSetIsRefusedAndThePreviousOneStaysInFull) {
  Table t;
  StartWithFirstSet(t);
  t.writeTarotBacks(QStringLiteral("_A"), {"cyan", nullptr, "orange", "white"});
  t.putCard(79, 12);
  WritePicture(t.dir, QStringLiteral("PICT/CARD_P_A/CARD_P12.GIF"), C("orange"));
  t.table.specialBox(79)->setPicture(Solid(C("grey")));

  SelectImageSet(t.context, t.table, 1);
  EXPECT_EQ(t.messages.shown, QStringList{kRefusedMessage});
  EXPECT_EQ(t.context.state.ImageSetIndex, 0);
  EXPECT_EQ(t.context.state.ImageSetFolders, ImageSetFolderNames(0));
  EXPECT_EQ(t.tarotBackColours(), (std::array<QString, 4>{"red", "green", "blue", "yellow"}));
  EXPECT_EQ(ColourOf(t.table.specialBox(79)->picture()), QLatin1String("grey"));
}

// Start-up with an incomplete set 4 reports the gap but keeps set 4. Refusing set 2 afterwards
// must not fill the empty R back with the white one from _B.
TEST(SelectImageSet, ABackThePreviousSetLackedIsNotTakenFromTheRefusedSet) {
  Table t;
  t.context.settings.ImageSet = 4;
  t.writeTarotBacks(QStringLiteral("_D"), {"red", "green", "blue", nullptr});
  LoadBackImages(t.context, t.table);
  EXPECT_EQ(t.messages.shown, QStringList{kStartUpMessage});
  t.messages.shown.clear();
  t.writeTarotBacks(QStringLiteral("_B"), {"cyan", nullptr, "orange", "white"});

  SelectImageSet(t.context, t.table, 2);
  EXPECT_EQ(t.messages.shown, QStringList{kRefusedMessage});
  EXPECT_EQ(t.context.state.ImageSetIndex, 4);
  EXPECT_EQ(t.context.state.ImageSetFolders, ImageSetFolderNames(4));
  EXPECT_EQ(t.tarotBackColours(), (std::array<QString, 4>{"red", "green", "blue", "null"}));
}

}  // namespace
}  // namespace quillory
