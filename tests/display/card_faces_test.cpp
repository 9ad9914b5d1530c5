/*
 * Checks how card faces are drawn once an open deck is chosen. LoadCardFace and LoadCardFaceToFit
 * take faces from the chosen deck, turn them for the four orientations and take any missing card
 * from the classic BMP set; for large views they pick a source raster tall enough for the device
 * pixels. The Table fixture sets up a data folder holding blue classic backs (card 79) for each
 * orientation, a temporary folder for decks, scripted message boxes and a TableScene. Its choose
 * method reads a generated deck and makes it current. Further tests cover the shipped deck's
 * fingerprint list, and keeping the choice in the ini while the deck's folder goes away and comes
 * back.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "datafiles/preferences_file.h"
#include "decks/open_deck.h"
#include "display/card_faces.h"
#include "display/deck_selection.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "session/app_context.h"
#include "support/open_deck_fixture.h"
#include "support/picture_difference.h"
#include "support/scoped_environment.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using ::quillory::testing::MeanDifference;

using test::FixtureCardColour;
using test::OpenDeckFixtureOptions;
using test::WriteOpenDeckFixture;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Each colour channel may differ by up to the tolerance, which absorbs smoothing from scaling;
// alpha is ignored. For example (0,200,0) and (10,190,5) are near.
bool Near(const QColor& a, const QColor& b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The BMP is encoded in memory and written through the TempAppDir; the default 80x134 is the
// upright card size that the tests expect on the table.
void WriteSolidBmp(const TempAppDir& dir, const QString& relative, QColor colour, QSize size = {80, 134}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "BMP"));
  dir.writeBytes(relative, bytes);
}

// Hidden files are included and the list is sorted, so two listings taken before and after a call
// compare equal only if nothing was added or changed.
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next());
  files.sort();
  return files;
}

struct Table {
  Table() {
    // Image set 0's folders carry no suffix, which the classic card paths below rely on.
    SetImageSetFolders(context.state, 0);
    // The classic back fixes the card size every deck's cards take on the table.
    for (const char* letter : {"P", "N"}) {
      WriteSolidBmp(dir, QStringLiteral("PICT/CARD_%1/CARD_%1%2.BMP").arg(QLatin1String(letter)).arg(79), Qt::blue);
    }
    // Sideways orientations get a 134x80 back, the upright size turned on its side.
    for (const char* letter : {"L", "R"}) {
      WriteSolidBmp(dir, QStringLiteral("PICT/CARD_%1/CARD_%1%2.BMP").arg(QLatin1String(letter)).arg(79), Qt::blue,
                    {134, 80});
    }
  }

  const OpenDeck& choose(const OpenDeckFixtureOptions& options = {}) {
    // The deck's file is named by options.id inside the decks folder; a read failure puts the
    // reader's error into the test output.
    OpenDeckRead read = ReadOpenDeck(WriteOpenDeckFixture(decks.filePath(options.id), options));
    EXPECT_TRUE(read.deck.has_value()) << read.error.toStdString();
    context.decks.choose(std::move(read.deck));
    // CheckImageSet runs after the choice so the table's back images follow the chosen deck.
    CheckImageSet(context, table);
    return *context.decks.chosen();
  }

  TempAppDir dir;
  QTemporaryDir decks;
  ScriptedMessageBoxes messages;
  // Members are initialised in declaration order, so dir must stay above context, which takes its
  // root.
  AppContext context{dir.root(), messages};
  TableScene table;
};

TEST(DeckFaces, TheChosenDecksFacesLieOnTheTableInAllFourOrientationsTurnedInMemory) {
  Table t;
  const OpenDeck& deck = t.choose();
  const QStringList deckFiles = FilesBelow(deck.folder);
  const QStringList dataFiles = FilesBelow(t.dir.root());
  // Face widths are in device pixels: at a ratio of 2 an 80-wide shown face is 160 pixels wide.
  const qreal ratio = ScreenPixelRatio();
  const QColor colour = FixtureCardColour(5);

  struct Case {
    char letter;
    QSize shown;
    QPointF upperHalf;  // where the upright face's upper half lands, as fractions of the box
  };
  // The fixture's card colour fills only the upright picture's upper half, so P finds it at a
  // quarter of the height and N, turned over, at three quarters; L and R use -1 to ask for the
  // left-and-right check instead.
  for (const Case c : {Case{'P', {80, 134}, {0.5, 0.25}}, Case{'N', {80, 134}, {0.5, 0.75}},
                       Case{'L', {134, 80}, {-1, 0.5}}, Case{'R', {134, 80}, {-1, 0.5}}}) {
    SCOPED_TRACE(c.letter);
    const std::optional<QPixmap> face = LoadCardFace(t.context, 0, QLatin1Char(c.letter), 5);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(ShownSize(*face), c.shown);
    EXPECT_EQ(face->width(), std::lround(c.shown.width() * ratio));
    const QImage image = face->toImage();
    if (c.upperHalf.x() >= 0) {
      EXPECT_TRUE(
          Near(image.pixelColor(int(image.width() * c.upperHalf.x()), int(image.height() * c.upperHalf.y())), colour));
      EXPECT_FALSE(Near(
          image.pixelColor(int(image.width() * c.upperHalf.x()), int(image.height() * (1 - c.upperHalf.y()))), colour));
    } else {
      // Sideways, the card's colour lies in one horizontal half and not the other.
      const bool left = Near(image.pixelColor(image.width() / 4, image.height() / 2), colour);
      const bool right = Near(image.pixelColor(image.width() * 3 / 4, image.height() / 2), colour);
      EXPECT_NE(left, right);
    }
  }
  // L and R are turned opposite ways.
  const QImage l = LoadCardFace(t.context, 0, QLatin1Char('L'), 5)->toImage();
  const QImage r = LoadCardFace(t.context, 0, QLatin1Char('R'), 5)->toImage();
  // The same left-quarter sample gives opposite results for L and R, which shows they were turned
  // in opposite directions.
  EXPECT_NE(Near(l.pixelColor(l.width() / 4, l.height() / 2), colour),
            Near(r.pixelColor(r.width() / 4, r.height() / 2), colour));

  // The deck's back replaced the classic one in every orientation: its colour on one side of the middle.
  for (int i = 0; i < 4; ++i) {
    const QImage back = t.table.backImages()[size_t(i)].toImage();
    const int w = back.width();
    const int h = back.height();
    bool found = false;
    for (const QPoint at :
         {QPoint(w / 2, h / 4), QPoint(w / 2, h * 3 / 4), QPoint(w / 4, h / 2), QPoint(w * 3 / 4, h / 2)}) {
      // The deck's back colour is looked for at four points, since which half holds it depends on
      // the orientation.
      found = found || Near(back.pixelColor(at), FixtureCardColour(79));
    }
    EXPECT_TRUE(found) << i;
    // The centre must not be the classic blue, so the deck's back really replaced the classic one.
    EXPECT_FALSE(Near(back.pixelColor(w / 2, h / 2), Qt::blue)) << i;
  }
  // Nothing was written, in the deck or in the data folder.
  EXPECT_EQ(FilesBelow(deck.folder), deckFiles);
  EXPECT_EQ(FilesBelow(t.dir.root()), dataFiles);
}

TEST(DeckFaces, ALargeViewIsDrawnFromTheSourceTallEnoughForItsDevicePixels) {
  Table t;
  OpenDeckFixtureOptions options;
  // Two rasters are offered. A 380-high view needs 380, 570 and 760 device rows at ratios 1, 1.5
  // and 2, so only the last needs the 1200 source.
  options.rasterHeights = {750, 1200};
  const OpenDeck& deck = t.choose(options);
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QSize view(230, 380);
    const std::optional<QPixmap> face = LoadCardFaceToFit(t.context, 0, QLatin1Char('P'), 5, view, ratio);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->devicePixelRatio(), ratio);
    const QSize device = face->size();
    // Scaling may round the device height down by one row.
    EXPECT_GE(device.height(), std::lround(view.height() * ratio) - 1);
    const QString source = deck.folder +
                           (ratio * view.height() > 750 ? QStringLiteral("/h1200") : QStringLiteral("/h750")) +
                           QStringLiteral("/major_arcana/05.png");
    // Both references are scaled to the same device size: one straight from the expected source,
    // the other after first shrinking to the 80x134 table size, so blur from enlarging a small
    // face tells the two apart.
    const QImage large = QImage(source).scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage small = QImage(deck.folder + QStringLiteral("/h750/major_arcana/05.png"))
                             .scaled(80, 134, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             .scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The face is centred in its box; compare the picture part.
    const QImage drawn = face->toImage().copy(QRect(QPoint((device.width() - large.width()) / 2, 0), large.size()));
    const double fromLarge = MeanDifference(drawn, large);
    EXPECT_LT(fromLarge, 3.0);
    // The drawn face must be at least 3 closer to the direct scale than to the enlarged table-size
    // face.
    EXPECT_GT(MeanDifference(drawn, small.copy(QRect(QPoint(), large.size()))), fromLarge + 3.0);
  }
}

TEST(DeckFaces, ACardTheDeckLacksComesFromTheClassicSet) {
  Table t;
  WriteSolidBmp(t.dir, QStringLiteral("PICT/CARD_P/CARD_P21.BMP"), QColor(0, 200, 0));
  OpenDeckFixtureOptions options;
  // Card 21 is left out of the deck, so its face must come from the green classic BMP while card 1
  // still comes from the deck.
  options.leaveOut = {21};
  t.choose(options);
  const std::optional<QPixmap> fool = LoadCardFace(t.context, 0, QLatin1Char('P'), 21);
  ASSERT_TRUE(fool.has_value());
  // (40,67) is the centre of an 80x134 face.
  EXPECT_TRUE(Near(fool->toImage().pixelColor(40, 67), QColor(0, 200, 0)));
  const std::optional<QPixmap> magician = LoadCardFace(t.context, 0, QLatin1Char('P'), 1);
  ASSERT_TRUE(magician.has_value());
  EXPECT_TRUE(
      Near(magician->toImage().pixelColor(magician->width() / 2, magician->height() / 4), FixtureCardColour(1)));
}

TEST(DeckFaces, TheShippedDeckDrawsAClassicPictureLargerOnlyWhileItIsTheShippedOne) {
  Table t;
  const QString bmp = QStringLiteral("PICT/CARD_P/CARD_P05.BMP");
  WriteSolidBmp(t.dir, bmp, QColor(0, 200, 0));
  OpenDeckFixtureOptions options;
  // The fixture goes under the data folder's DECKS with the shipped deck's id, and LoadChosenDeck
  // below makes it the chosen deck.
  options.id = ShippedDeckId(0);
  const QString folder = WriteOpenDeckFixture(t.dir.path(QStringLiteral("DECKS/") + options.id), options);
  QFile file(t.dir.path(bmp));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray md5 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
  file.close();
  QFile list(folder + QLatin1Char('/') + QLatin1String(kClassicFingerprintsFile));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  // Each line of the list holds an upper-cased data-folder path, a space and the file's MD5 in
  // hex.
  list.write(bmp.toUpper().toUtf8() + ' ' + md5 + '\n');
  list.close();
  LoadChosenDeck(t.context);

  // At its own size the classic picture itself is drawn.
  const std::optional<QPixmap> own = LoadCardFaceToFit(t.context, 0, QLatin1Char('P'), 5, QSize(80, 134), 1.0);
  ASSERT_TRUE(own.has_value());
  EXPECT_TRUE(Near(own->toImage().pixelColor(40, 30), QColor(0, 200, 0)));
  // Larger, the shipped deck's picture of the same card.
  const std::optional<QPixmap> large = LoadCardFaceToFit(t.context, 0, QLatin1Char('P'), 5, QSize(230, 380), 2.0);
  ASSERT_TRUE(large.has_value());
  EXPECT_GT(large->height(), 700);
  EXPECT_TRUE(Near(large->toImage().pixelColor(large->width() / 2, large->height() / 4), FixtureCardColour(5)));

  // The user's own picture is theirs at every size.
  WriteSolidBmp(t.dir, bmp, QColor(220, 0, 0), {81, 134});
  const std::optional<QPixmap> edited = LoadCardFaceToFit(t.context, 0, QLatin1Char('P'), 5, QSize(230, 380), 2.0);
  ASSERT_TRUE(edited.has_value());
  EXPECT_TRUE(Near(edited->toImage().pixelColor(40, 30), QColor(220, 0, 0)));
}

TEST(DeckFaces, TheChoiceIsKeptInTheIniAndADeckThatIsGoneIsToldOnce) {
  Table t;
  QTemporaryDir home;
  // The fixture deck is written under this data home, from which LoadChosenDeck finds it by id.
  const testing::ScopedEnvironment dataHome("XDG_DATA_HOME", home.path().toUtf8());
  const QString folder = WriteOpenDeckFixture(home.path() + QStringLiteral("/tarot/decks/test-deck"));
  ASSERT_TRUE(ReadOpenDeck(folder).deck.has_value());

  ASSERT_TRUE(UseOpenDeck(t.context, t.table, ReadOpenDeck(folder).deck));
  EXPECT_EQ(ChosenDeckId(t.context.appDir), QStringLiteral("test-deck"));
  t.context.decks.choose(std::nullopt);
  // Messages are cleared so that the later count of one covers only the message about the missing
  // deck.
  t.messages.shown.clear();
  LoadChosenDeck(t.context);
  ASSERT_NE(t.context.decks.chosen(), nullptr);
  EXPECT_EQ(t.context.decks.chosen()->id, QStringLiteral("test-deck"));
  EXPECT_TRUE(t.messages.shown.isEmpty());

  // Gone: told once, the classic set draws, and the choice waits for the deck.
  ASSERT_TRUE(QDir().rename(folder, home.path() + QStringLiteral("/elsewhere")));
  // The image set kept in the settings is the one the message names.
  t.context.settings.ImageSet = 2;
  t.context.decks.choose(std::nullopt);
  LoadChosenDeck(t.context);
  EXPECT_EQ(t.context.decks.chosen(), nullptr);
  ASSERT_EQ(t.messages.shown.size(), 1);
  EXPECT_TRUE(t.messages.shown[0].contains(QStringLiteral("test-deck")));
  // It names the image set TAROT.DAT keeps, which draws the cards now.
  EXPECT_TRUE(t.messages.shown[0].contains(QStringLiteral("デッキ３"))) << t.messages.shown[0].toStdString();
  // A second load while the deck is still missing adds no message, and the stored id is kept so
  // the deck comes back once its folder does.
  LoadChosenDeck(t.context);
  EXPECT_EQ(t.messages.shown.size(), 1);
  EXPECT_EQ(ChosenDeckId(t.context.appDir), QStringLiteral("test-deck"));

  ASSERT_TRUE(QDir().rename(home.path() + QStringLiteral("/elsewhere"), folder));
  LoadChosenDeck(t.context);
  EXPECT_NE(t.context.decks.chosen(), nullptr);

  // A classic set chosen by its button leaves the deck.
  for (int set = 0; set < 5; ++set) {
    for (const char* letter : {"P", "N", "L", "R"}) {
      const QString suffix = set == 0 ? QString() : QStringLiteral("_") + QChar('A' + set - 1);
      WriteSolidBmp(t.dir, QStringLiteral("PICT/CARD_%1%2/CARD_%1%3.BMP").arg(QLatin1String(letter), suffix).arg(79),
                    Qt::blue);
    }
  }
  // Choosing a classic set drops the chosen deck and clears the id kept in the ini.
  SelectImageSet(t.context, t.table, 2);
  EXPECT_EQ(t.context.decks.chosen(), nullptr);
  EXPECT_TRUE(ChosenDeckId(t.context.appDir).isEmpty());
}

}  // namespace
}  // namespace quillory
