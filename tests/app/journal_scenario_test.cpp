/*
 * Runs one reading through the scenario fixture with a journal recorder attached. It checks that
 * the stored reading keeps the spread's name and slot, each drawn card with its orientation and
 * the result text. It also checks the link from the history slot and a decodable PNG of the table.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "support/scenario.h"

namespace quillory {
namespace {

class JournalScenarioTest : public testing::ScenarioFixture {
 protected:
  // Built on the fixture's context and table, so the recorder sees the very run the test drives.
  JournalRecorder recorder{context, table};
};

TEST_F(JournalScenarioTest, AReadingMadeAtTheTableIsKeptWithTheCardsItDrewAndItsOpenTable) {
  ASSERT_TRUE(recorder.open());
  table.metrics().halfCardWidth = 20;
  table.metrics().halfCardHeight = 30;
  pacing->stepBudget = 1'000'000;
  // Shuffle inside, draw at intervals from a chosen card, lay the cards out, open all.
  writeSpread(1, testing::ScenarioSpread(QStringLiteral("12230827")));
  pickSpread(1);
  pressStart();
  settleUntilItWaits();
  clickCard(3);
  settleUntilItWaits();
  // settle must succeed before the store is read, or the reading may not be written yet.
  ASSERT_TRUE(recorder.settle());
  ASSERT_NE(recorder.newestReading(), 0);
  JournalReading kept;
  ASSERT_TRUE(recorder.store()->reading(recorder.newestReading(), kept));
  EXPECT_EQ(kept.spreadName, QStringLiteral("スプレッド1"));
  EXPECT_EQ(kept.spreadSlot, 1);
  ASSERT_EQ(kept.positions.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    // positions is zero-based while SlotCard and SlotOrientation start at 1. An orientation of 1
    // is stored as reversed.
    EXPECT_EQ(kept.positions[size_t(i - 1)].cardNo, context.deck.SlotCard[i]) << i;
    EXPECT_EQ(kept.positions[size_t(i - 1)].reversed, context.deck.SlotOrientation[i] == 1) << i;
  }
  EXPECT_EQ(kept.resultText, context.history.ResultText);
  EXPECT_EQ(recorder.readingOfSlot(context.history.HistoryIndex), kept.id);
  EXPECT_FALSE(QImage::fromData(kept.tablePng, "PNG").isNull());
}

}  // namespace
}  // namespace quillory
