/*
 * Tests for dealing the deck row, its card-by-card reveal, a stop during the reveal, smooth
 * single-card moves and raising a card out of the row. showRow sets the spread kind and card
 * count, runs ShowDeckRow and asserts the returned run has already finished. pacing->onStep is
 * called at each paced step, so tests can record what is shown mid-motion or call StopAllRuns
 * partway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "deck/deck_row.h"
#include "display/card_pace.h"
#include "session/run_control.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

class DeckRowTest : public TableFixture {
 protected:
  void showRow(int kind, int cards) {
    context.spread.Kind = static_cast<qint16>(kind);
    context.spread.DeckCount = static_cast<qint16>(cards);
    auto run = ShowDeckRow(context, table);
    ASSERT_TRUE(run.isReady());
  }
  std::vector<int> shownBoxes() const {
    std::vector<int> shown;
    // All 78 boxes are scanned whatever the deck size, so any box shown beyond the deck would be
    // counted.
    for (int k = 1; k <= 78; ++k) {
      if (table.cardBox(k)->isVisible()) shown.push_back(k);
    }
    return shown;
  }
};

TEST_F(DeckRowTest, DealsTheWholeDeckLeftToRightWithEachCardOverItsRightNeighbour) {
  // Table centre (408, 306) from the outer size 816 × 612; the tarot back is 40 × 60.
  struct Case {
    int kind;
    int cards;
    int firstLeft;
    int lastLeft;
    int top;
  };
  // top is the centre less half the back height: 306 − 60 / 2 = 276 for tarot, 306 − 50 / 2 = 281
  // for runes.
  const Case cases[] = {
      {0, 78, 37, 730, 276},   // anchor 408 + (702 − 40) / 2 = 739; span 9 · 77 = 693
      {1, 25, 281, 497, 281},  // anchor 408 + (225 − 30) / 2 = 505.5 → 506; span 216; rune back 30 × 50
      {0, 1, 383, 383, 276},   // anchor 408 + (9 − 40) / 2 = 392.5 → 392
  };
  for (const Case& c : cases) {
    showRow(c.kind, c.cards);
    EXPECT_EQ(table.cardBox(1)->left(), c.firstLeft) << c.cards;
    EXPECT_EQ(table.cardBox(c.cards)->left(), c.lastLeft) << c.cards;
    EXPECT_EQ(table.cardBox(c.cards)->top(), c.top) << c.cards;
    EXPECT_EQ(shownBoxes().size(), static_cast<size_t>(c.cards)) << c.cards;
    // The back's top-left pixel tells which back was used: blue for kind 1, red otherwise.
    EXPECT_EQ(table.cardBox(1)->picture().toImage().pixelColor(0, 0), c.kind == 1 ? QColor(Qt::blue) : QColor(Qt::red));
    for (int k = 1; k < c.cards; ++k) {
      // A higher zValue draws box k over box k + 1, and consecutive boxes stand 9 pixels apart.
      ASSERT_GT(table.cardBox(k)->zValue(), table.cardBox(k + 1)->zValue()) << "box " << k << " of " << c.cards;
      ASSERT_EQ(table.cardBox(k + 1)->left() - table.cardBox(k)->left(), 9);
    }
    EXPECT_FALSE(context.run.MotionBusy);
  }
}

TEST_F(DeckRowTest, RevealsFromTheRightEndWithOneSoundPerCard) {
  context.settings.ShowCardMotion = 1;
  context.settings.CardMotionDelay = 500;
  // A sound file at this path lets the reveal play a sound for each card.
  dir.writeBytes(QStringLiteral("WAV/EF01.WAV"), QByteArray("RIFF"));
  std::vector<std::vector<int>> seen;
  pacing->onStep = [&] {
    EXPECT_TRUE(context.run.MotionBusy) << "a motion is under way";
    seen.push_back(shownBoxes());
  };
  showRow(0, 5);
  ASSERT_FALSE(seen.empty());
  // The cards appear one after another from box 5 down to box 1.
  std::vector<int> order;
  for (const auto& shown : seen) {
    // The reveal runs from the right, so the newest box is the lowest-numbered one shown; front()
    // is taken each time the count grows.
    if (shown.size() > order.size()) order.push_back(shown.front());
  }
  // No step is seen after box 1 appears, so it is missing here but shown in the final check.
  EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 2}));
  EXPECT_EQ(shownBoxes(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sounds->played.size(), 5);
  // One delay of 500 per card: 5 × 500 = 2500.
  EXPECT_EQ(pacing->delayTotal, 5 * 500);
}

TEST_F(DeckRowTest, AStopLeavesTheCardsNotYetRevealedHiddenAndTheMotionOver) {
  int steps = 0;
  pacing->onStep = [&] {
    // Stopping at the eighth step catches the ten-card reveal partway.
    if (++steps == 8) StopAllRuns(context.run, *pacing);
  };
  showRow(0, 10);
  const std::vector<int> shown = shownBoxes();
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 10u);
  EXPECT_EQ(shown.back(), 10) << "the row is revealed from its right end";
  EXPECT_FALSE(context.run.MotionBusy);
}

TEST_F(DeckRowTest, ASmoothMoveStepsByTheFloorOfEachShareAndTheCallerFinishesIt) {
  struct Case {
    int fromX;
    int toX;
    int frames;
    std::vector<int> steps;
  };
  // 7 in 2 frames: the first share of 3.5 floors to 3, then the second frame lands on 7.
  const Case cases[] = {
      {100, 90, 3, {96, 93, 90}},      // −10 in 3: −4, −7, −10
      {100, 110, 3, {103, 106, 110}},  // +10 in 3: 3, 6, 10
      {100, 107, 2, {103, 107}},
      {100, 50, 0, {}},  // no frames: the box stays for the caller to place
  };
  for (const Case& c : cases) {
    PictureBox* box = table.cardBox(4);
    box->setPicture(table.backImages()[0]);
    box->moveTo(c.fromX, 200);
    std::vector<int> steps;
    pacing->onStep = [&] {
      // A left is recorded only when it changes, so frames that leave the box where it was are not
      // counted.
      if (steps.empty() ? box->left() != c.fromX : box->left() != steps.back()) steps.push_back(int(box->left()));
    };
    auto move = MoveCardSmoothly(context, table, 4, c.toX, 200, c.frames);
    ASSERT_TRUE(move.isReady());
    EXPECT_EQ(steps, c.steps) << c.fromX << " → " << c.toX << " in " << c.frames;
    EXPECT_EQ(box->top(), 200);
  }
}

TEST_F(DeckRowTest, ASmoothMoveStoppedHalfWayLeavesTheCardWhereItIs) {
  PictureBox* box = table.cardBox(2);
  box->moveTo(0, 0);
  int yields = 0;
  pacing->onStep = [&] {
    if (++yields == 6) StopAllRuns(context.run, *pacing);
  };
  auto move = MoveCardSmoothly(context, table, 2, 480, 0, 48);
  ASSERT_TRUE(move.isReady());
  EXPECT_GT(box->left(), 0);
  EXPECT_LT(box->left(), 480);
  // 480 / 48 = 10 pixels per frame, so 20 is two frames' share.
  EXPECT_EQ(box->left(), std::floor(480.0 / 48 * 2));
}

// IsInRow and IsRaised compare the box's top with the row top given: 276 is in the row, 266 is
// raised.
TEST_F(DeckRowTest, ARaisedCardStandsTenPixelsAboveTheRowUntilLowered) {
  PictureBox* box = table.cardBox(7);
  box->moveTo(50, 276);
  EXPECT_TRUE(IsInRow(table, 7, 276));
  RaiseCard(table, 7, 276);
  EXPECT_EQ(box->top(), 266);
  EXPECT_EQ(box->left(), 50);
  EXPECT_TRUE(IsRaised(table, 7, 276));
  EXPECT_FALSE(IsInRow(table, 7, 276));
  RaiseCard(table, 7, 276);
  EXPECT_EQ(box->top(), 266) << "a raised card is not raised further";
  LowerCard(table, 7, 276);
  EXPECT_EQ(box->top(), 276);
  EXPECT_FALSE(IsRaised(table, 7, 276));
}

}  // namespace
}  // namespace quillory
