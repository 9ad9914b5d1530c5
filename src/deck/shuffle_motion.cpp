/*
 * Runs the animated shuffles. Each one waits for the user to start, stacks the deck in the table
 * centre, moves cards along random orbits and gathers them back, then reorders the deck from the
 * times the animation began and ended. ShuffleAutomatic repeats OrbitFrame until ShuffleTimerTick,
 * fed by the pacing ticks, clears ShuffleTimeRunning. ShuffleManual calls OrbitStep once for each
 * turn in which the pointer moved. The DeckModes flags are shared with the handlers that end a
 * shuffle, and each coroutine holds a RunTicket so that a superseded run leaves those flags to the
 * newer one.
 */
#include "deck/shuffle_motion.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "deck/deck_row.h"
#include "deck/proceed.h"
#include "deck/shuffle.h"
#include "display/bar_buttons.h"
#include "display/card_faces.h"
#include "display/card_pace.h"
#include "display/colour_settings.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_scene.h"
#include "platform/clock.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// When startTicks calls back once per ShuffleEndTime milliseconds, the automatic shuffle lasts
// about ten intervals, so 500 gives about five seconds.
constexpr int kTicksPerShuffle = 10;
// The user's wait before the shuffle moves the generator on by one value per millisecond, as a
// loop drawing a value at every turn would.
constexpr qint64 kMostValuesDrawnWhileWaiting = 10'000'000;
constexpr auto kWaitForSound = static_cast<int>(SoundMode::Wait);

void BringBarsToFront(TableScene& table) {
  table.bringToFront(table.strip());
  table.bringToFront(table.menuBar());
}

// One card back alone in the table centre: the deck waits to be shuffled.
void PrepareShuffleTable(AppContext& context, TableScene& table) {
  ClearTable(context, table);
  ComputeTableMetrics(table);
  PictureBox* box = table.cardBox(1);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  box->setPicture(back);
  box->moveTo(table.metrics().centreX - RoundHalfEven(ShownSize(back).width() / 2.0),
              table.metrics().centreY - RoundHalfEven(ShownSize(back).height() / 2.0));
  table.bringToFront(box);
  box->show();
}

// Steps 1 to 4 shared by both shuffles: false when the run stopped while waiting to start.
QCoro::Task<bool> WaitForShuffleStart(AppContext& context, TableScene& table, RunTicket ticket) {
  PrepareShuffleTable(context, table);
  SetStartCaption(table, QCoreApplication::translate("DeckOperations", "シャッフルスタート"));
  ShowButtonNormal(context, *table.menuButton(kStartButtonIndex));
  QElapsedTimer waited;
  waited.start();
  // A stop during the wait returns before the generator is advanced and before ShuffleRunning is
  // set.
  const bool started = co_await WaitForProceed(context, ticket);
  if (!started) co_return false;
  // The count is in elapsed milliseconds and is capped: a wait of 2.5 s draws 2,500 values, while
  // a wait over 10,000 s draws only the cap.
  const qint64 values = std::min(waited.elapsed(), kMostValuesDrawnWhileWaiting);
  for (qint64 i = 0; i < values; ++i) context.random.next();
  SetStartCaption(table, QString());
  ShowStartButtonReady(context, table);
  SetStartCaption(table, QCoreApplication::translate("DeckOperations", "シャッフルストップ"));
  context.state.ShuffleRunning = true;
  co_return true;
}

// Moves box i one step along its orbit round the table centre.
void StepAlongOrbit(AppContext& context, TableScene& table, int i) {
  RandomGenerator& random = context.random;
  OrbitState& orbit = context.modes.Orbits[i];
  const auto draw = [&random](double n, double offset) {
    return static_cast<int>(std::floor(n * random.next() + offset));
  };
  const int kind = context.spread.Kind;
  // Each step shows one of two back placements at random, and the box keeps its picture when
  // BackForPlacement gives nothing.
  const auto back = BackForPlacement(table, kind, draw(2, 0) == 0 ? 1 : 0);
  PictureBox* box = table.cardBox(i);
  if (back) box->setPicture(*back);
  // Step sizes are drawn afresh every time. For a next() value of 0.5 the radius step is
  // floor(105.5·2) = 211 and the angle step is floor(105.5·4) = 422 degrees.
  orbit.radiusStep = static_cast<int>(std::floor((151 * random.next() + 30) * 2));
  orbit.angleStep = static_cast<qint16>(std::floor((151 * random.next() + 30) * 4));
  orbit.angle += orbit.angleStep;
  orbit.radius += orbit.direction == 0 ? orbit.radiusStep : -orbit.radiusStep;
  // The radius grows until it passes 300, then shrinks until it falls below 0, then grows again. A
  // negative radius puts the card on the opposite side of the centre.
  if (orbit.radius > 300 && orbit.direction == 0) {
    orbit.direction = 1;
  } else if (orbit.radius < 0 && orbit.direction == 1) {
    orbit.direction = 0;
  }
  const double radians = orbit.angle * std::numbers::pi / 180.0;
  const TableMetrics& metrics = table.metrics();
  // The orbit centre is the table centre less half a card, so the card itself stays centred on the
  // table centre while its top-left corner circles.
  orbit.x = RoundHalfEven(std::cos(radians) * orbit.radius + (metrics.centreX - metrics.halfCardWidth));
  orbit.y = RoundHalfEven(std::sin(radians) * orbit.radius + (metrics.centreY - metrics.halfCardHeight));
  box->moveTo(orbit.x, orbit.y);
  table.sendToBack(box);
  box->show();
}

// The animation has ended: the cards gather on the pile (or simply go), and the shuffle's flags,
// timer and button are put back.
QCoro::Task<> EndAnimation(AppContext& context, TableScene& table, RunTicket ticket) {
  // A stopped run skips the gathering but still goes on to reset the flags below.
  if (!ticket.stopped()) {
    if (context.settings.ShowCardMotion == 1) {
      co_await GatherDeck(context, table);
    } else {
      CardPace pace(context, table, WorkingDeckSize(context.spread));
      for (int i = 1; i <= WorkingDeckSize(context.spread) && !ticket.stopped(); ++i) {
        table.cardBox(i)->hide();
        co_await pace.beat();
      }
    }
  }
  // After a supersede, the flags, the ticks and the button belong to the newer run and are left
  // alone.
  if (ticket.superseded()) co_return;
  DeckModes& m = context.modes;
  m.AnimationEnd = false;
  m.ShuffleTimeRunning = false;
  m.CardStepBusy = false;
  m.ManualShuffleEnd = false;
  m.ManualShuffleActive = false;
  context.state.ShuffleRunning = false;
  context.pacing().stopTicks();
  DrawMenuButton(context, table, kStartButtonIndex, false);
}

// The new order from the times the animation began and ended.
void ShuffleFromTimes(AppContext& context, float t0, float t1) {
  ReseedFromTimes(context.random, t0, t1);
  ShuffleDeckList(context.run, context.random, context.deck, context.spread);
  ShuffleOrientations(context.run, context.random, context.deck, context.spread);
}

}  // namespace

void ShuffleTimerTick(AppContext& context) {
  DeckModes& m = context.modes;
  m.ShuffleTicks = static_cast<qint16>(m.ShuffleTicks + 1);
  // Ticks one to nine only count. The tenth ends the time and restarts the count at 0.
  if (m.ShuffleTicks >= kTicksPerShuffle) {
    m.ShuffleTimeRunning = false;
    m.ShuffleTicks = 0;
  }
}

QCoro::Task<bool> ShuffleAutomatic(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  const bool started = co_await WaitForShuffleStart(context, table, ticket);
  if (!started) co_return false;
  co_await StackDeck(context, table);
  DeckModes& m = context.modes;
  m.ShuffleTimeRunning = true;
  m.ShuffleTicks = 0;
  // The tick callback keeps a raw pointer to the context, so the context must outlive the ticks,
  // which EndAnimation stops.
  AppContext* owner = &context;
  // A negative ShuffleEndTime is treated as 0.
  context.pacing().startTicks(std::chrono::milliseconds(std::max(0, context.settings.ShuffleEndTime)),
                              [owner] { ShuffleTimerTick(*owner); });
  // t0 is read after the deck is stacked and the timer started, so the stacking is not part of the
  // measured time.
  const float t0 = SecondsSinceMidnight();
  // The loop ends once OrbitFrame sets AnimationEnd, or on a stop. The stop is checked on each
  // side of the yield so no frame starts after one.
  while (!m.AnimationEnd) {
    if (ticket.stopped()) break;
    co_await context.pacing().yield();
    if (ticket.stopped()) break;
    co_await OrbitFrame(context, table);
  }
  co_await EndAnimation(context, table, ticket);
  // t1 is read after the gathering, so its length is part of the time that seeds the new order.
  const float t1 = SecondsSinceMidnight();
  // A stopped run leaves the deck alone; a newer spread's deck is not this run's to shuffle.
  if (!ticket.stopped()) ShuffleFromTimes(context, t0, t1);
  co_return true;
}

QCoro::Task<bool> ShuffleManual(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  const bool started = co_await WaitForShuffleStart(context, table, ticket);
  if (!started) co_return false;
  // Unlike the automatic shuffle, t0 is read here before the deck is stacked.
  const float t0 = SecondsSinceMidnight();
  co_await StackDeck(context, table);
  DeckModes& m = context.modes;
  m.ManualShuffleEnd = false;
  m.CardStepBusy = false;
  m.ManualShuffleCard = 1;
  m.PointerMoves = 0;
  m.ManualShuffleActive = true;
  // The loop ends when ManualShuffleEnd is set or the run stops. There is no time limit and no
  // tick timer.
  while (!m.ManualShuffleEnd && !ticket.stopped()) {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) break;
    // A card moves for each time the mouse is seen to have moved; a resting mouse moves none.
    if (m.PointerMoves > 0 && !m.CardStepBusy && !m.ManualShuffleEnd) {
      // After the last card the round starts again at card 1, so with 22 cards, card 23 becomes 1.
      if (m.ManualShuffleCard == WorkingDeckSize(context.spread) + 1) m.ManualShuffleCard = 1;
      OrbitStep(context, table);
      m.ManualShuffleCard = static_cast<qint16>(m.ManualShuffleCard + 1);
    }
    // Moves seen during one turn make a single step, however many there were.
    m.PointerMoves = 0;
  }
  m.ManualShuffleActive = false;
  co_await EndAnimation(context, table, ticket);
  const float t1 = SecondsSinceMidnight();
  if (!ticket.stopped()) ShuffleFromTimes(context, t0, t1);
  co_return true;
}

QCoro::Task<> StackDeck(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& m = context.modes;
  // Every orbit restarts from a value-initialised OrbitState, so each shuffle begins at radius and
  // angle zero state rather than where the last one ended.
  m.Orbits.fill(OrbitState{});
  ClearTable(context, table);
  ComputeTableMetrics(table);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  const int bx = RoundHalfEven(table.metrics().centreX - ShownSize(back).width() / 2.0);
  const int by = RoundHalfEven(table.metrics().centreY - ShownSize(back).height() / 2.0);
  const int n = WorkingDeckSize(context.spread);
  for (int i = 1; i <= n; ++i) {
    // A stop here leaves the pile partly placed. Unless the run was superseded, the shuffle flags
    // are cleared and the ticks stopped.
    if (ticket.stopped()) {
      if (!ticket.superseded()) {
        m.ManualShuffleEnd = false;
        m.CardStepBusy = false;
        context.state.ShuffleRunning = false;
        context.pacing().stopTicks();
      }
      co_return;
    }
    table.cardBox(i)->moveTo(bx, by);
    // At step i card n+1−i is raised, so cards rise in the order n, n−1, …, 1 and card 1 ends on
    // top. With three cards the order is 3, 2, 1.
    table.bringToFront(table.cardBox(n + 1 - i));
    table.cardBox(i)->show();
  }
  // The bars are raised after the pile so the cards never cover them.
  BringBarsToFront(table);
  m.AnimationEnd = false;
}

QCoro::Task<> OrbitFrame(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& m = context.modes;
  // When the time is up this frame still runs, and the AnimationEnd set here ends the caller's
  // loop after it.
  if (!m.ShuffleTimeRunning) {
    // Time is up: this frame is the last.
    m.CardStepBusy = false;
    m.AnimationEnd = true;
    context.pacing().stopTicks();
  }
  m.CardStepBusy = true;
  for (int i = 1; i <= WorkingDeckSize(context.spread); ++i) {
    if (ticket.stopped()) {
      if (!ticket.superseded()) {
        m.CardStepBusy = false;
        m.AnimationEnd = true;
      }
      co_return;
    }
    co_await context.pacing().yield();
    co_await context.pacing().busyWait(context.settings.ShuffleMotionDelay);
    // After a stop the loop moves to the next card, whose stop check returns.
    if (ticket.stopped()) continue;
    // Stopped by the user: the cards gather from where they are; the rest of the round would only
    // keep them waiting (the new order comes from the times, not from the orbits).
    if (m.AnimationEnd && !context.motion.written()) break;
    table.cardBox(i)->hide();
    StepAlongOrbit(context, table, i);
  }
  m.CardStepBusy = false;
}

void OrbitStep(AppContext& context, TableScene& table) {
  DeckModes& m = context.modes;
  const int i = m.ManualShuffleCard;
  // A card number outside the working deck does nothing.
  if (i < 1 || i > WorkingDeckSize(context.spread)) return;
  m.CardStepBusy = true;
  table.cardBox(i)->hide();
  StepAlongOrbit(context, table, i);
  m.CardStepBusy = false;
}

QCoro::Task<> GatherDeck(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  AppState& state = context.state;
  Pacing& pacing = context.pacing();
  context.run.MotionBusy = true;
  const QPixmap back = UprightBack(table, context.spread.Kind);
  const int hw = RoundHalfEven(ShownSize(back).width() / 2.0);
  const int hh = RoundHalfEven(ShownSize(back).height() / 2.0);
  ComputeTableMetrics(table);
  const int px = table.metrics().centreX - hw;
  const int py = table.metrics().centreY - hh;
  const int n = WorkingDeckSize(context.spread);
  // Offsets are indexed by card number from 1, so the working deck may not exceed kTarotCards
  // cards.
  std::array<int, kTarotCards + 1> dx{};
  std::array<int, kTarotCards + 1> dy{};
  // Every card's offset from the pile is taken from where its orbit left it, before any card
  // moves.
  for (int i = 1; i <= n; ++i) {
    dx[i] = px - RoundHalfEven(table.cardBox(i)->left());
    dy[i] = py - RoundHalfEven(table.cardBox(i)->top());
  }
  // Reduced motion means no intermediate frames, so each card jumps straight to the pile.
  const int frames = context.motion.reduceMotion() ? 0 : context.settings.CardMoveFrames;
  CardPace pace(context, table, n);
  // The CardPace glide path runs only while pace.written() is false. The frame-by-frame path below
  // runs only while it is true.
  for (int i = 1; i <= n && !pace.written(); ++i) {
    if (ticket.stopped()) break;
    co_await pace.beat();
    if (ticket.stopped()) break;
    table.cardBox(i)->setPicture(back);
    co_await pace.glide(i, QPoint(px, py));
    BringBarsToFront(table);
    co_await PlayEffectSound(context, 2, kWaitForSound);
  }
  co_await pace.land();
  for (int i = 1; i <= n && pace.written(); ++i) {
    if (ticket.stopped()) break;
    co_await pacing.busyWait(context.settings.CardMotionDelay);
    PictureBox* box = table.cardBox(i);
    box->setPicture(back);
    table.bringToFront(box);
    BringBarsToFront(table);
    // With dx = 100 and four frames, the card is placed 75, 50, 25 and then 0 pixels short of the
    // pile.
    for (int j = 1; j <= frames && !context.motion.finishing(); ++j) {
      if (ticket.stopped()) break;
      co_await pacing.busyWait(context.settings.ShuffleMotionDelay);
      // Each frame is measured back from the pile, so the last one lands on it.
      box->moveTo(px - std::floor(double(dx[i]) / frames * (frames - j)),
                  py - std::floor(double(dy[i]) / frames * (frames - j)));
      co_await pacing.yield();
    }
    if (ticket.stopped()) break;
    // This final placement also covers zero frames and a motion that is finishing early.
    box->moveTo(px, py);
    co_await PlayEffectSound(context, 2, kWaitForSound);
  }
  // A superseded run leaves MotionBusy and the flags to the newer run. A stopped run clears only
  // MotionBusy.
  if (ticket.superseded()) co_return;
  context.run.MotionBusy = false;
  if (ticket.stopped()) co_return;
  table.bringToFront(table.upperBar());
  table.bringToFront(table.lowerBar());
  BringBarsToFront(table);
  table.update();
  context.modes.AnimationEnd = false;
  context.modes.ShuffleTimeRunning = false;
  state.ShuffleRunning = false;
  pacing.stopTicks();
  DrawMenuButton(context, table, kStartButtonIndex, false);
}

}  // namespace quillory
