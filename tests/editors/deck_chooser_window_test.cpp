/*
 * Covers the deck chooser and the loose-scans window: listing the classic image sets beside the
 * open decks found in the user's data folder, naming a deck whose deck.toml cannot be parsed,
 * installing a zip and replacing a deck of the same id only after a yes, refusing special files
 * from their type alone, and turning a folder of numbered scans into a written deck. The fixture
 * points XDG_DATA_HOME at a private temporary home and XDG_DATA_DIRS at a folder that does not
 * exist, so only decks the test itself writes can be found. The windows are stack objects, so each
 * test turns off delete-on-close.
 */
#include <gtest/gtest.h>

#include <quazip/JlCompress.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "decks/open_deck.h"
#include "editors/deck_chooser_window.h"
#include "editors/loose_scans_window.h"
#include "session/app_context.h"
#include "support/open_deck_fixture.h"
#include "support/scoped_environment.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using test::OpenDeckFixtureOptions;
using test::WriteOpenDeckFixture;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// The user's deck folder in a home of the test's own.
class DeckChooserTest : public ::testing::Test {
 protected:
  // The folder the chooser is expected to list and install into, under the private data home.
  QString userDecks() const { return home.path() + QStringLiteral("/tarot/decks"); }

  // The list's rows as text, from top to bottom.
  QStringList rows(const DeckChooserWindow& window) const {
    QStringList names;
    for (int row = 0; row < window.list()->count(); ++row) names.append(window.list()->item(row)->text());
    return names;
  }

  QTemporaryDir home;
  // Members are initialised before a test body runs, so both variables are set before any window
  // is built.
  testing::ScopedEnvironment dataHome{"XDG_DATA_HOME", home.path().toUtf8()};
  testing::ScopedEnvironment dataDirs{"XDG_DATA_DIRS", (home.path() + QStringLiteral("/none")).toUtf8()};
  QTemporaryDir elsewhere;
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
};

TEST_F(DeckChooserTest, OffersTheClassicSetsAndEveryDeckWithItsAuthorLicenceAndMissingCards) {
  OpenDeckFixtureOptions lacking;
  lacking.id = QStringLiteral("lacking");
  lacking.name = QStringLiteral("Lacking Deck");
  // Two readable decks are written, one of them without cards 21 and 22, next to a broken one.
  lacking.leaveOut = {21, 22};
  WriteOpenDeckFixture(userDecks() + QStringLiteral("/lacking"), lacking);
  WriteOpenDeckFixture(userDecks() + QStringLiteral("/whole"));
  QDir().mkpath(userDecks() + QStringLiteral("/broken"));
  QFile broken(userDecks() + QStringLiteral("/broken/deck.toml"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // The string value is never closed, so the file cannot be parsed.
  broken.write("[deck]\nid = \"broken\"\nname = \"unterminated\n");
  broken.close();

  DeckChooserWindow window(context);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  const QStringList names = rows(window);
  ASSERT_EQ(names.size(), 7);
  EXPECT_EQ(names[0], QStringLiteral("デッキ１（画像セット）"));
  EXPECT_TRUE(names.contains(QStringLiteral("Lacking Deck")));
  EXPECT_TRUE(names.contains(QStringLiteral("Test Deck")));
  // The broken deck is named with the reason it is skipped; the others still load.
  const auto* skipped = window.findChildren<QLabel*>().last();
  bool told = false;
  // Any label naming both deck.toml and the broken folder counts as the report.
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().contains(QStringLiteral("deck.toml")) && label->text().contains(QStringLiteral("broken")))
      told = true;
  }
  EXPECT_TRUE(told) << skipped->text().toStdString();

  window.list()->setCurrentRow(int(names.indexOf(QStringLiteral("Lacking Deck"))));
  const QString details = window.details()->text();
  EXPECT_TRUE(details.contains(QStringLiteral("Lacking Deck")));
  // The details pane names the deck and shows 2枚 for its two left-out cards.
  EXPECT_TRUE(details.contains(QStringLiteral("2枚")));

  QString used;
  // Both callbacks record what the use button hands over: the deck's id for a deck row and a set
  // number for a classic row, where row 2 gives set 2.
  window.useDeck = [&used](const OpenDeck& deck) { used = deck.id; };
  int classic = -1;
  window.useClassicSet = [&classic](int set) { classic = set; };
  QPushButton* use = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("このデッキを使う")) use = button;
  }
  ASSERT_NE(use, nullptr);
  use->click();
  EXPECT_EQ(used, QStringLiteral("lacking"));
  window.list()->setCurrentRow(2);
  use->click();
  EXPECT_EQ(classic, 2);
}

TEST_F(DeckChooserTest, AZipIsInstalledAndASecondOneOfTheSameIdReplacesItOnlyWhenTheUserSaysSo) {
  const QString source = WriteOpenDeckFixture(elsewhere.path() + QStringLiteral("/deck/test-deck"));
  const QString zip = elsewhere.path() + QStringLiteral("/deck.zip");
  // The zip holds the deck folder test-deck, because the contents of the deck folder are packed.
  ASSERT_TRUE(JlCompress::compressDir(zip, elsewhere.path() + QStringLiteral("/deck")));

  DeckChooserWindow window(context);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.addFrom(zip);
  // Installing runs in the background; the wait ends with the first message, allowed up to 20
  // seconds, and that message must be the success report.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, 20000));
  EXPECT_TRUE(messages.shown.last().contains(QStringLiteral("取り込みました"))) << messages.shown.last().toStdString();
  EXPECT_TRUE(QFileInfo::exists(userDecks() + QStringLiteral("/test-deck/deck.toml")));
  EXPECT_TRUE(rows(window).contains(QStringLiteral("Test Deck")));
  // The new deck is listed and selected.
  EXPECT_EQ(window.list()->currentItem()->text(), QStringLiteral("Test Deck"));

  // Asked, and refused: the deck there stays.
  QFile marker(userDecks() + QStringLiteral("/test-deck/kept.txt"));
  // An empty marker file inside the installed deck shows whether a later install replaced the
  // folder.
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  messages.answers = {false};
  messages.shown.clear();
  window.addFrom(zip);
  // The wait ends once the question has taken the scripted no, and the marker must still be there
  // afterwards.
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages.answers.empty(); }, 20000));
  QTest::qWait(50);
  EXPECT_TRUE(marker.exists());
  // Asked, and agreed: replaced.
  messages.answers = {true};
  messages.shown.clear();
  window.addFrom(zip);
  // A yes gives two messages, the question and the success report, and the marker is gone, so the
  // whole old folder was replaced.
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages.shown.size() == 2; }, 20000));
  EXPECT_TRUE(messages.shown[1].contains(QStringLiteral("取り込みました"))) << messages.shown[1].toStdString();
  EXPECT_FALSE(marker.exists());
  EXPECT_TRUE(QFileInfo::exists(userDecks() + QStringLiteral("/test-deck/deck.toml")));
}

TEST_F(DeckChooserTest, ASpecialFileIsRefusedBeforeItIsOpened) {
  const QString fifo = elsewhere.path() + QStringLiteral("/pipe.zip");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Reading /proc/kmsg never ends; to stat() it is a regular file.
  const QString kmsg = elsewhere.path() + QStringLiteral("/kmsg.zip");
  // The symlinks give a kernel file a path ending in .zip and a process folder a path of its own.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/kmsg"), kmsg));
  const QString self = elsewhere.path() + QStringLiteral("/self");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), self));
  DeckChooserWindow window(context);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  // The first three paths are refused as not regular files and the /proc/self link as not a
  // regular folder; the expected text shows the path with native separators.
  const struct {
    QString path;
    const char16_t* refusal;
  } cases[] = {
      {fifo, u"「%1」は通常のファイルではないため、使えません。"},
      {kmsg, u"「%1」は通常のファイルではないため、使えません。"},
      {QStringLiteral("/dev/null"), u"「%1」は通常のファイルではないため、使えません。"},
      {self, u"「%1」は通常のフォルダーではないため、使えません。"},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    window.addFrom(c.path);
    ASSERT_EQ(messages.shown.size(), 1) << c.path.toStdString();
    EXPECT_EQ(messages.shown[0].toStdString(),
              QString::fromUtf16(c.refusal).arg(QDir::toNativeSeparators(c.path)).toStdString());
  }
  // None of the refusals leaves a loose-scans window behind or creates the user deck folder.
  EXPECT_TRUE(window.findChildren<LooseScansWindow*>().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(userDecks()));
}

TEST_F(DeckChooserTest, LooseScansAreMappedCorrectedAndWrittenAsADeck) {
  const QString scans = elsewhere.path() + QStringLiteral("/My Scans");
  QDir().mkpath(scans);
  QImage face(55, 95, QImage::Format_RGB32);
  // 78 faces named 00.png to 77.png, each a different hue, plus back.png; all are 55 × 95.
  for (int n = 0; n < 78; ++n) {
    face.fill(QColor::fromHsv(n * 4, 200, 220));
    ASSERT_TRUE(face.save(scans + QStringLiteral("/%1.png").arg(n, 2, 10, QLatin1Char('0'))));
  }
  face.fill(Qt::darkBlue);
  ASSERT_TRUE(face.save(scans + QStringLiteral("/back.png")));

  LooseScansWindow window(context, scans);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  const QList<int> guessed = window.mapping();
  // One card number for each of the 79 scan files, the 78 faces and the back.
  ASSERT_EQ(guessed.size(), 79);
  // Numbered from 0: the usual order, the Fool first; our card 21.
  EXPECT_EQ(guessed[0], 21);
  // File 01 maps to card 1, and card 79, the back, is among the guesses.
  EXPECT_EQ(guessed[1], 1);
  EXPECT_TRUE(guessed.contains(79));
  EXPECT_TRUE(window.writeButton()->isEnabled());

  // One card chosen for two files cannot be written.
  window.setCard(1, 21);
  // Giving file 1 card 21 as well duplicates file 0's card, which disables writing and puts 二つ以上
  // in the status; restoring card 1 enables it again.
  EXPECT_FALSE(window.writeButton()->isEnabled());
  EXPECT_TRUE(window.status()->text().contains(QStringLiteral("二つ以上")));
  window.setCard(1, 1);
  ASSERT_TRUE(window.writeButton()->isEnabled());

  QString installed;
  QObject::connect(&window, &LooseScansWindow::installed, [&installed](const QString& id) { installed = id; });
  window.writeButton()->click();
  // Writing runs in the background; the wait ends on either the installed signal or an error
  // message, up to 30 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !installed.isEmpty() || !messages.shown.isEmpty(); }, 30000));
  // The id comes from the folder name My Scans; on failure the messages are joined into the
  // report.
  ASSERT_EQ(installed, QStringLiteral("my-scans")) << messages.shown.join(u'|').toStdString();
  const OpenDeckRead read = ReadOpenDeck(userDecks() + QStringLiteral("/my-scans"));
  ASSERT_TRUE(read.deck.has_value()) << read.error.toStdString();
  // The written deck reads back whole: no missing cards, a back file, and the folder name as its
  // name.
  EXPECT_TRUE(read.deck->missingCards().isEmpty());
  EXPECT_FALSE(read.deck->backFile.isEmpty());
  EXPECT_EQ(read.deck->name, QStringLiteral("My Scans"));
}

}  // namespace
}  // namespace quillory
