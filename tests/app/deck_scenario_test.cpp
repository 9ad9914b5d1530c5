#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include "decks/open_deck.h"
#include "display/card_faces.h"
#include "display/image_sets.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "platform/text_files.h"
#include "results/result_html.h"
#include "results/result_image.h"
#include "support/open_deck_fixture.h"
#include "support/scenario.h"

namespace quillory {
namespace {

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
         std::abs(a.blue() - b.blue()) <= 24;
}

class DeckScenarioTest : public testing::ScenarioFixture {
 protected:
  JournalRecorder recorder{context, table};
  QTemporaryDir decks;
};

// A whole reading with a chosen deck: the deck's back on the pile, its faces turned face up in their
// places with their names for a screen reader, in the journal's picture and in the page.
TEST_F(DeckScenarioTest, AWholeReadingIsReadWithTheChosenDecksPictures) {
  ASSERT_TRUE(recorder.open());
  OpenDeckRead read = ReadOpenDeck(test::WriteOpenDeckFixture(decks.filePath(QStringLiteral("deck"))));
  ASSERT_TRUE(read.deck.has_value()) << read.error.toStdString();
  const OpenDeck deck = *read.deck;
  context.decks.choose(std::move(read.deck));
  CheckImageSet(context, table);
  for (int i = 1; i <= 78; ++i) context.cards.Tarot[size_t(i)].Name = QStringLiteral("札%1").arg(i);
  pacing->stepBudget = 1'000'000;
  // Shuffle inside, draw at intervals from a chosen card, lay the cards out, open all.
  writeSpread(1, testing::ScenarioSpread(QStringLiteral("12230827")));
  pickSpread(1);
  pressStart();
  settleUntilItWaits();
  clickCard(3);
  settleUntilItWaits();

  const QImage picture = TablePicture(table, false);
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const int card = context.deck.SlotCard[size_t(slot)];
    const bool reversed = context.deck.SlotOrientation[size_t(slot)] == 1;
    PictureBox* box = table.cardBox(slot);
    const QImage face = box->picture().toImage();
    // The card's colour lies in the upper half upright, in the lower half reversed.
    const QPoint upper(face.width() / 2, face.height() / 4);
    const QPoint lower(face.width() / 2, face.height() * 3 / 4);
    EXPECT_TRUE(Near(face.pixelColor(reversed ? lower : upper), test::FixtureCardColour(card)));
    EXPECT_EQ(box->spokenName(),
              reversed ? QStringLiteral("札%1（逆位置）").arg(card) : QStringLiteral("札%1").arg(card));
    EXPECT_EQ(box->spokenDescription(), deck.cardAltText(card, {QStringLiteral("ja")}));
    // The saved picture of the table shows the same face where the box lies.
    const QPointF at = box->scenePos() + QPointF(box->width() / 2.0, box->height() * (reversed ? 0.75 : 0.25));
    EXPECT_TRUE(
        Near(picture.pixelColor(at.toPoint() - QPoint(0, TableScene::kBarHeight)), test::FixtureCardColour(card)) ||
        Near(picture.pixelColor(at.toPoint()), test::FixtureCardColour(card)));
  }

  ASSERT_TRUE(recorder.settle());
  ASSERT_NE(recorder.newestReading(), 0);
  JournalReading kept;
  ASSERT_TRUE(recorder.store()->reading(recorder.newestReading(), kept));
  EXPECT_FALSE(QImage::fromData(kept.tablePng, "PNG").isNull());

  ASSERT_TRUE(WriteResultHtml(context, table));
  const QString page = ReadTextFile(dir.path(QStringLiteral("結果.HTM")));
  EXPECT_GE(page.count(QStringLiteral("data:image/png;base64,")), 3);
  EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("CARD_[PNLR]\\d\\d\\.BMP"))));
}

}  // namespace
}  // namespace quillory
