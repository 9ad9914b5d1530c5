/*
 * Tests the card-motion pacing. GlidePoint's easing curve is checked directly. The fixture then
 * lays 78 card boxes in a row and runs CardPace coroutines whose beat, glide and land awaits are
 * stepped by the fixture's scripted pacing clock. The tests check how long a whole-deck gather
 * takes per tempo, that glides overlap, and that the frame setting bounds the drawn in-between
 * places. They also check that finishing early lands every card, while stopping all runs leaves
 * unlanded cards where they are. Each test watches or interrupts the motion through
 * pacing->onStep, which runs at every step.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "display/card_pace.h"
#include "session/motion_control.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// GlidePoint takes start, target, elapsed time and total length. An elapsed time at or past the
// length, or a zero length, must give the target itself.
TEST(GlidePoint, LeavesBrisklySettlesGentlyAndEndsExactlyOnTheTarget) {
  const QPoint from(100, 400);
  const QPoint to(700, 100);
  const milliseconds length(200);
  EXPECT_EQ(GlidePoint(from, to, milliseconds(0), length), from);
  EXPECT_EQ(GlidePoint(from, to, length, length), to);
  EXPECT_EQ(GlidePoint(from, to, milliseconds(500), length), to);
  EXPECT_EQ(GlidePoint(from, to, milliseconds(50), milliseconds(0)), to) << "no time: put there at once";
  // Each step lies further on, and the first half covers more of the way than the second.
  int lastX = from.x();
  // x rises from 100 to 700 and y falls from 400 to 100, so no sample may fall back on x or rise
  // above the start on y.
  for (int ms = 10; ms <= 200; ms += 10) {
    const QPoint at = GlidePoint(from, to, milliseconds(ms), length);
    EXPECT_GE(at.x(), lastX) << ms;
    EXPECT_LE(at.y(), from.y()) << ms;
    lastX = at.x();
  }
  // At half the time (100 of 200 ms) the card must already be past x = 400, the midpoint of 100
  // and 700, which only a curve that slows towards the end gives.
  EXPECT_GT(GlidePoint(from, to, milliseconds(100), length).x() - from.x(), (to.x() - from.x()) / 2);
}

class CardPaceTest : public testing::TableFixture {
 protected:
  CardPaceTest() {
    context.settings.CardMoveFrames = 26;
    context.settings.CardMotionDelay = 300000;
    // Card k starts at (10k, 500), for example card 5 at (50, 500). A card at neither that place
    // nor (400, 100) is therefore mid-flight.
    for (int k = 1; k <= 78; ++k) {
      table.cardBox(k)->setPicture(table.backImages()[0]);
      table.cardBox(k)->moveTo(10 * k, 500);
      table.cardBox(k)->show();
    }
  }
  // The second Preferences field is the reduce flag; with it set, the frame-count test expects no
  // place drawn on the way.
  void useTempo(Tempo tempo, bool reduce = false) { context.motion.setPreferences(Preferences{tempo, reduce}); }

  // All 78 cards glide to (400, 100), one beat apart; the order they landed in.
  std::vector<int> gatherDeck() {
    std::vector<int> landed;
    // Each card waits one beat before its glide starts, and land waits for every glide still under
    // way.
    auto run = [&]() -> QCoro::Task<> {
      CardPace pace(context, table, 78);
      for (int k = 1; k <= 78; ++k) {
        co_await pace.beat();
        // The callback runs when card k lands, so landed holds the landing order.
        co_await pace.glide(k, QPoint(400, 100), [&landed, k] { landed.push_back(k); });
      }
      co_await pace.land();
    };
    auto task = run();
    // The task must already be done when run() returns, so the scripted pacing has to carry every
    // await through to its end.
    EXPECT_TRUE(task.isReady());
    return landed;
  }
};

TEST_F(CardPaceTest, AWholeDeckGlidesWithinTheTemposTimeAndLandsInOrder) {
  for (const Tempo tempo : {Tempo::Fast, Tempo::Standard}) {
    useTempo(tempo);
    for (int k = 1; k <= 78; ++k) table.cardBox(k)->moveTo(10 * k, 500);
    // Time is read from the scripted clock, not the wall clock.
    const nanoseconds began = pacing->clock;
    std::vector<int> expected(78);
    for (int k = 1; k <= 78; ++k) expected[size_t(k - 1)] = k;
    EXPECT_EQ(gatherDeck(), expected);
    const nanoseconds took = pacing->clock - began;
    // Allowed window: from one frame under the tempo's deckTime to two frames over it.
    EXPECT_LE(took, nanoseconds(TimesOf(tempo).deckTime) + 2 * testing::ScriptedPacing::kFrame);
    EXPECT_GE(took, nanoseconds(TimesOf(tempo).deckTime) - testing::ScriptedPacing::kFrame);
    for (int k = 1; k <= 78; ++k) EXPECT_EQ(table.cardBox(k)->pos(), QPointF(400, 100)) << k;
    // The last card to start lies on top.
    EXPECT_GT(table.cardBox(78)->zValue(), table.cardBox(1)->zValue());
    EXPECT_FALSE(context.motion.underWay());
  }
}

TEST_F(CardPaceTest, GlidesOverlap) {
  useTempo(Tempo::Fast);
  int inFlightAtOnce = 0;
  // At each step, count the cards at neither their home nor the target, and keep the largest count
  // seen.
  pacing->onStep = [&] {
    int moving = 0;
    for (int k = 1; k <= 78; ++k) {
      const QPointF at = table.cardBox(k)->pos();
      moving += at != QPointF(10 * k, 500) && at != QPointF(400, 100) ? 1 : 0;
    }
    inFlightAtOnce = std::max(inFlightAtOnce, moving);
  };
  gatherDeck();
  // More than five in flight at once means later glides begin before earlier ones land.
  EXPECT_GT(inFlightAtOnce, 5);
}

TEST_F(CardPaceTest, TheFrameCountBoundsTheStepsAGlideIsDrawnIn) {
  struct Case {
    int frames;
    bool reduce;
    size_t mostPlaces;  // on the way, the start and the target not counted
  };
  // Two frames allow at most one in-between place and 26 allow at most 26. A frame count of zero,
  // or reduce with 26 frames, must draw none, so the card jumps.
  for (const Case c : {Case{2, false, 1}, Case{26, false, 26}, Case{0, false, 0}, Case{26, true, 0}}) {
    useTempo(Tempo::Fast, c.reduce);
    context.settings.CardMoveFrames = static_cast<qint16>(c.frames);
    PictureBox* box = table.cardBox(5);
    box->moveTo(0, 0);
    // The set holds each distinct place once, so a card drawn twice at the same spot counts once.
    std::set<std::pair<qreal, qreal>> places;
    pacing->onStep = [&] { places.insert({box->left(), box->top()}); };
    auto run = [&]() -> QCoro::Task<> {
      CardPace pace(context, table, 1);
      co_await pace.glide(5, QPoint(600, 300));
      co_await pace.land();
    };
    auto task = run();
    ASSERT_TRUE(task.isReady());
    places.erase({0, 0});
    places.erase({600, 300});
    EXPECT_LE(places.size(), c.mostPlaces) << c.frames << (c.reduce ? " reduced" : "");
    // Where places are allowed, at least one must actually be seen.
    if (c.mostPlaces > 0) {
      EXPECT_GT(places.size(), 0u) << "the card is seen on its way";
    }
    EXPECT_EQ(box->pos(), QPointF(600, 300));
  }
}

TEST_F(CardPaceTest, FinishingLandsEveryGlideAtOnceInTheOrderTheyBegan) {
  for (const Tempo tempo : {Tempo::Fast, Tempo::Written}) {
    useTempo(tempo);
    for (int k = 1; k <= 78; ++k) table.cardBox(k)->moveTo(10 * k, 500);
    int steps = 0;
    pacing->onStep = [&] {
      // A click in the middle of the motion.
      if (++steps == 10) {
        // finishNow reports true while a motion is under way; from here on the rest completes
        // without drawn frames.
        EXPECT_TRUE(context.motion.finishNow(*pacing));
      }
    };
    const nanoseconds began = pacing->clock;
    std::vector<int> expected(78);
    for (int k = 1; k <= 78; ++k) expected[size_t(k - 1)] = k;
    EXPECT_EQ(gatherDeck(), expected);
    for (int k = 1; k <= 78; ++k) EXPECT_EQ(table.cardBox(k)->pos(), QPointF(400, 100)) << k;
    // The rest ran without drawing its steps: no frames, only the beats of the written pace.
    EXPECT_LT(steps, tempo == Tempo::Fast ? 12 : 10 + 4 * 78);
    if (tempo == Tempo::Fast) {
      EXPECT_LT(pacing->clock - began, nanoseconds(milliseconds(300)));
    }
    // After the hurried finish the pacing must go back to drawing frames.
    EXPECT_FALSE(pacing->hurried()) << "the next motion is drawn again";
    EXPECT_FALSE(context.motion.finishNow(*pacing)) << "no motion under way: a click is a command again";
  }
}

TEST_F(CardPaceTest, AStopLeavesTheCardsWhereTheyAre) {
  useTempo(Tempo::Fast);
  int steps = 0;
  pacing->onStep = [&] {
    // Stopping all runs at the 20th step halts the gathering coroutine before every card has
    // glided.
    if (++steps == 20) StopAllRuns(context.run, *pacing);
  };
  const std::vector<int> landed = gatherDeck();
  EXPECT_LT(landed.size(), 78u);
  int onTarget = 0;
  for (int k = 1; k <= 78; ++k) onTarget += table.cardBox(k)->pos() == QPointF(400, 100) ? 1 : 0;
  // Exactly the cards whose callback ran are on the target; the rest stayed at home or where the
  // stop caught them.
  EXPECT_EQ(onTarget, int(landed.size()));
  EXPECT_FALSE(context.motion.underWay());
}

}  // namespace
}  // namespace quillory
