/*
 * Checks the decks pixomat ships and exports, end to end. The ShippedDecks fixture generates the
 * shipped decks once into a temporary folder and reads them back as open decks. Their names,
 * description texts and SVG faces are then compared with the program's own tables and with
 * pictures drawn directly. The compaction tests render generator output and its compacted form
 * side by side. The export tests build a classic image set with GeneratePictures, export it as an
 * open deck through the library call or the pixomat command, and read the result back with
 * ReadOpenDeck.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>

#include "datafiles/card_meaning_files.h"
#include "decks/face_pictures.h"
#include "decks/image_set_export.h"
#include "decks/open_deck.h"
#include "pixomat/card_list.h"
#include "pixomat/card_painter.h"
#include "pixomat/deck_style.h"
#include "pixomat/drawing_kit.h"
#include "pixomat/picture_descriptions.h"
#include "pixomat/picture_generator.h"
#include "pixomat/picture_writer.h"
#include "pixomat/shipped_decks.h"
#include "pixomat/svg_compaction.h"
#include "platform/app_directory.h"

#include "support/picture_difference.h"

namespace quillory::pixomat {
namespace {

using ::quillory::testing::MeanDifference;

// Language list handed to cardName and cardAltText, so every text lookup in this file asks for the
// Japanese texts.
const QStringList kJapanese = {QStringLiteral("ja")};

// Paints on white first, so areas the drawing leaves transparent come out white in both images
// that MeanDifference compares; the renderer scales the document to fill the requested size.
QImage Render(const QByteArray& svg, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// What the SVG generator writes for a card before it is made compact.
QByteArray GeneratorOutput(int imageSet, int card) {
  // Paints the card in the image set's style into an SVG recorder of kCardSize, giving the
  // document as written before any compaction, which the compaction test measures against.
  return RecordSvg(kCardSize, QString(),
                   [&](QPainter& painter) { PaintTarotPicture(painter, StyleOfImageSet(imageSet), card); });
}

// The five shipped decks, written once for the tests that read them.
class ShippedDecks : public ::testing::Test {
 protected:
  // Drops the result before the folder; deleting the QTemporaryDir removes the generated deck
  // files from disk.
  static void TearDownTestSuite() {
    result_.reset();
    dir_.reset();
  }
  // Generates lazily, so a test of this suite that runs alone still finds the decks, and the work
  // is done at most once per process; later calls return the same result.
  static const GenerateResult& result() {
    if (!result_) {
      dir_ = std::make_unique<QTemporaryDir>();
      result_ = std::make_unique<GenerateResult>(GenerateShippedDecks(dir_->path(), NumbersUpTo(5)));
    }
    return *result_;
  }
  // Calls result() first so the folder exists. A failed read records a non-fatal failure with the
  // reader's error and returns an empty OpenDeck, so the calling test goes on and reports its own
  // mismatches.
  static OpenDeck deck(int imageSet) {
    result();
    const OpenDeckRead read = ReadOpenDeck(dir_->filePath(QStringLiteral("DECKS/") + ShippedDeckId(imageSet)));
    EXPECT_TRUE(read.deck) << read.error.toStdString();
    return read.deck.value_or(OpenDeck());
  }

 private:
  // Shared by every test of the suite; both stay null until result() first runs.
  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<GenerateResult> result_;
};

std::unique_ptr<QTemporaryDir> ShippedDecks::dir_;
std::unique_ptr<GenerateResult> ShippedDecks::result_;

TEST_F(ShippedDecks, EachSetIsADeckOfSeventyEightSvgFacesABackAndTheProgramsNames) {
  // Any generation failures are printed one per line.
  EXPECT_TRUE(result().failures.isEmpty()) << result().failures.join(QLatin1Char('\n')).toStdString();
  for (int set = 1; set <= 5; ++set) {
    const OpenDeck d = deck(set);
    EXPECT_EQ(d.id, ShippedDeckId(set));
    // 0xFF10 is the Unicode full-width digit zero, so set 3 ends the name in the full-width 3.
    EXPECT_EQ(d.name, QStringLiteral("Quillory デッキ") + QChar(0xFF10 + set));
    EXPECT_EQ(d.author, QStringLiteral("Quillory"));
    EXPECT_FALSE(d.attribution.isEmpty());
    // Width over height of an 80 by 134 card.
    EXPECT_NEAR(d.aspectRatio, 80.0 / 134.0, 1e-6);
    EXPECT_TRUE(d.missingCards().isEmpty()) << set;
    EXPECT_TRUE(d.backFile.endsWith(QLatin1String(".svg"))) << d.backFile.toStdString();
    for (int card = 1; card <= kTarotFaceCount; ++card) {
      // Faces are stored from index 0, so card n is at n - 1; the ASSERT below ends the whole test
      // at the first face that is not SVG.
      const OpenDeck::FaceFiles& files = d.faces[size_t(card - 1)];
      // Shipped faces carry only the scalable file, no raster copies.
      EXPECT_TRUE(files.rasters.isEmpty()) << card;
      ASSERT_TRUE(files.scalable.endsWith(QLatin1String(".svg"))) << set << " " << card;
      EXPECT_EQ(d.cardName(card, kJapanese), TarotCardAt(card).name) << card;
      // The picture's description says what the face shows: its numeral and name, then the art.
      const QString alt = d.cardAltText(card, kJapanese);
      EXPECT_EQ(alt, ShippedPictureDescription(card)) << card;
      EXPECT_TRUE(alt.contains(TarotCardAt(card).name)) << card;
      EXPECT_TRUE(alt.contains(TarotCardAt(card).numeral)) << card;
    }
  }
}

TEST_F(ShippedDecks, AFaceDrawnFromItsSvgMatchesTheClassicPicture) {
  for (int set = 1; set <= 5; ++set) {
    const OpenDeck d = deck(set);
    const DeckStyle& style = StyleOfImageSet(set);
    // A sample across the deck plus the back, which goes through DecodeDeckBack instead of
    // DecodeDeckFace.
    for (const int card : {1, 12, 21, 23, 47, 62, 78, kTarotBack}) {
      const QImage drawn = card == kTarotBack ? DecodeDeckBack(d, kCardSize) : DecodeDeckFace(d, card, kCardSize);
      ASSERT_EQ(drawn.size(), kCardSize) << set << " " << card;
      // Close to its own picture, far from its neighbour's: the same painting, not merely a card.
      const double own = MeanDifference(drawn, DrawTarotPicture(style, card));
      // Card 1 has no predecessor, so it is compared with card 2; every other card, the back
      // included, with the one numbered just below it.
      const double other = MeanDifference(drawn, DrawTarotPicture(style, card == 1 ? 2 : card - 1));
      EXPECT_LT(own, 4.0) << "set " << set << " card " << card;
      // A clear margin is required: with own at 1.5 the neighbour must differ by more than 4.5.
      EXPECT_GT(other, 3 * own) << "set " << set << " card " << card;
    }
  }
}

TEST(SvgCompaction, TheCompactDocumentDrawsWhatTheGeneratorWroteInLessThanTwoThirdsOfItsSize) {
  // Each pair is an image set and a card number, covering all five styles.
  for (const auto& [set, card] : std::vector<std::pair<int, int>>{{1, 1}, {2, 12}, {3, 79}, {4, 79}, {5, 62}}) {
    const QByteArray written = GeneratorOutput(set, card);
    const QByteArray compact = CompactSvg(written, kCardSize);
    // Integer arithmetic: a 9000-byte document must compact to under 6000 bytes.
    EXPECT_LT(compact.size(), written.size() * 2 / 3) << set << " " << card;
    // The compacted document keeps the card size as its default size.
    EXPECT_EQ(QSvgRenderer(compact).defaultSize(), kCardSize);
    // A hundredth of a unit is a sixteenth of a pixel here, and no rounding adds up along a path.
    EXPECT_LT(MeanDifference(Render(compact, QSize(460, 770)), Render(written, QSize(460, 770))), 0.5)
        << set << " " << card;
  }
  // Text is written as outlines, so a viewer without the program's fonts shows the names too.
  const QByteArray face = DrawTarotSvg(StyleOfImageSet(1), 1);
  EXPECT_FALSE(face.contains("<text"));
  EXPECT_FALSE(face.contains("font-family"));
}

TEST(SvgCompaction, ADocumentItCannotReadIsLeftAsItIs) {
  // A truncated start tag, text that is not SVG and an empty array each come back byte for byte.
  for (const QByteArray& odd : {QByteArray("<svg width=\"1\""), QByteArray("not svg <"), QByteArray()}) {
    EXPECT_EQ(CompactSvg(odd, kCardSize), odd);
  }
}

// A classic image set as the program keeps it, exported: the deck's faces are the BMPs' pixels.
TEST(ExportClassicImageSet, AShippedSetReadsBackWithTheSamePixels) {
  // Builds only image set 3's tarot pictures, with tarotNumbers left at its default and no runes
  // or table pictures.
  QTemporaryDir data;
  PictureSelection selection;
  selection.imageSets = {3};
  selection.runeNumbers = {};
  selection.tablePictures = false;
  ASSERT_TRUE(GeneratePictures(data.path(), selection).failures.isEmpty());
  ExportedDeckInfo info;
  info.id = QStringLiteral("set-three");
  info.name = QStringLiteral("デッキ３");
  QTemporaryDir out;
  const ImageSetExportResult result =
      ExportClassicImageSet(data.path(), 2, info, out.filePath(QStringLiteral("set-three")));
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_TRUE(result.missingCards.isEmpty());
  const OpenDeckRead read = ReadOpenDeck(out.filePath(QStringLiteral("set-three")));
  ASSERT_TRUE(read.deck) << read.error.toStdString();
  // Runs through kTarotBack so the back is compared too; exact equality after converting both to
  // RGB32 means the export kept every pixel.
  for (int card = 1; card <= kTarotBack; ++card) {
    const QImage bmp(data.filePath(TarotPicturePath(3, 0, card)));
    const QImage face =
        card == kTarotBack ? DecodeDeckBack(*read.deck, kCardSize) : DecodeDeckFace(*read.deck, card, kCardSize);
    EXPECT_EQ(face.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32)) << card;
  }
}

// Outcome of one pixomat run; status stays -1 when the process times out or does not exit
// normally.
struct CommandRun {
  int status = -1;
  QString out;
  QString err;
};

CommandRun Pixomat(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(PIXOMAT_BINARY), arguments);
  CommandRun run;
  // Two minutes at most; on timeout the empty run is returned with nothing read.
  if (!process.waitForFinished(120000)) return run;
  // A crash is reported as -1, so it never matches an expected exit code.
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

TEST(PixomatCommand, ExportDeckWritesADeckOrSaysWhyNotAndFails) {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("data"));
  PictureSelection selection;
  selection.imageSets = {2};
  // Only cards 1, 2 and the back get pictures, so the export must report the cards in between as
  // missing.
  selection.tarotNumbers = {1, 2, kTarotBack};
  selection.runeNumbers = {};
  selection.tablePictures = false;
  ASSERT_TRUE(GeneratePictures(data, selection).failures.isEmpty());
  // The data folder's own card texts name the cards and describe them.
  ASSERT_TRUE(QDir(data).mkpath(QStringLiteral("DATA")));
  const AppDirectory appDir(data);
  QString version;
  // Value-initialised tables: only card 1's entries are set, and the checks at the end show card 2
  // keeping the program's own name.
  TarotMeaningTable names{};
  TarotMeaningTable common{};
  names[1].Name = QStringLiteral("わたしの魔術師");
  // Two lines separated by CRLF; the exported description keeps only the first, as the final
  // checks show.
  common[1].Common = QStringLiteral("机の前の若者です。\r\n創造を表します。");
  ASSERT_TRUE(WriteTarotMeanings({appDir, version}, CardTextKind::Name, names));
  ASSERT_TRUE(WriteTarotMeanings({appDir, version}, CardTextKind::Common, common));
  const QString out = dir.filePath(QStringLiteral("decks"));
  // The folder the first export creates; its name ends with the set number.
  const QString exported = out + QStringLiteral("/quillory-export-set-2");

  // In order: later lines read what earlier ones wrote.
  struct Case {
    QStringList arguments;
    int status;
    QString said;  // in what the command printed
  };
  // The first export succeeds and lists the missing cards from 3 on. Repeating it fails and names
  // the existing folder. Re-exporting that deck under a new id and name succeeds, but with --set
  // it fails. Set 6, set 0 and a non-number fail naming the bad value, as do a missing --set and
  // an absent data folder. A missing output folder and a generate run with an absent card list end
  // with status 2.
  const std::vector<Case> cases = {
      {{QStringLiteral("export-deck"), data, out, QStringLiteral("--set"), QStringLiteral("2")},
       0,
       QStringLiteral("絵の無いカード番号: 3 4 5")},
      {{QStringLiteral("export-deck"), data, out, QStringLiteral("--set"), QStringLiteral("2")}, 1, exported},
      {{QStringLiteral("export-deck"), exported, out, QStringLiteral("--id"), QStringLiteral("again"),
        QStringLiteral("--name"), QStringLiteral("もう一度")},
       0,
       QStringLiteral("もう一度")},
      {{QStringLiteral("export-deck"), exported, out, QStringLiteral("--set"), QStringLiteral("2")}, 1, exported},
      {{QStringLiteral("export-deck"), data, out, QStringLiteral("--set"), QStringLiteral("6")},
       1,
       QStringLiteral("6")},
      {{QStringLiteral("export-deck"), data, out, QStringLiteral("--set"), QStringLiteral("0")},
       1,
       QStringLiteral("0")},
      {{QStringLiteral("export-deck"), data, out, QStringLiteral("--set"), QStringLiteral("two")},
       1,
       QStringLiteral("two")},
      {{QStringLiteral("export-deck"), data, out}, 1, QStringLiteral("--set")},
      {{QStringLiteral("export-deck"), dir.filePath(QStringLiteral("absent")), out, QStringLiteral("--set"),
        QStringLiteral("2")},
       1,
       QStringLiteral("absent")},
      {{QStringLiteral("export-deck"), data}, 2, QStringLiteral("export-deck")},
      {{QStringLiteral("generate"), dir.filePath(QStringLiteral("gen")), QStringLiteral("--cards"),
        dir.filePath(QStringLiteral("no-cards.txt"))},
       2,
       QStringLiteral("generate")},
  };
  for (const Case& c : cases) {
    const CommandRun run = Pixomat(c.arguments);
    // The command line is printed with each failure.
    const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(run.status, c.status) << line << "\n" << run.err.toStdString();
    // Output and error are searched together; native separators let path expectations match on
    // every platform.
    EXPECT_TRUE((run.out + run.err).contains(QDir::toNativeSeparators(c.said))) << line << "\n"
                                                                                << run.err.toStdString();
  }
  // The rejected generate run must leave no folder behind.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gen"))));

  const OpenDeckRead first = ReadOpenDeck(exported);
  ASSERT_TRUE(first.deck) << first.error.toStdString();
  // Card 1 takes its name from the data folder's text, while card 2 keeps the program's default.
  EXPECT_EQ(first.deck->cardName(1, kJapanese), QStringLiteral("わたしの魔術師"));
  EXPECT_EQ(first.deck->cardName(2, kJapanese), TarotCardAt(2).name);
  EXPECT_EQ(first.deck->cardAltText(1, kJapanese), QStringLiteral("机の前の若者です。"));
  const OpenDeckRead again = ReadOpenDeck(out + QStringLiteral("/again"));
  ASSERT_TRUE(again.deck) << again.error.toStdString();
  EXPECT_EQ(again.deck->id, QStringLiteral("again"));
  EXPECT_EQ(again.deck->name, QStringLiteral("もう一度"));
  // The re-export keeps the same missing cards and identical face pixels.
  EXPECT_EQ(again.deck->missingCards(), first.deck->missingCards());
  EXPECT_EQ(DecodeDeckFace(*again.deck, 2, kCardSize), DecodeDeckFace(*first.deck, 2, kCardSize));
}

}  // namespace
}  // namespace quillory::pixomat
