/*
 * Paces the cards of a deal or cut on the table. A CardPace, made for a number of cards, splits
 * the tempo's deck time into a glide time and a gap between cards. beat() waits for the next
 * card's slot, glide() starts a card towards its target, and land() waits until every started
 * glide has ended. Glides move only while beat, land or glideBox is running, because drawUntil
 * advances them frame by frame. In written mode each card is instead moved by MoveCardSmoothly
 * after a busy wait. A stopped run ticket ends all of these early.
 */
#include "display/card_pace.h"

#include <algorithm>
#include <cmath>

#include "display/table_scene.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TempoTimes TimesOf(Tempo tempo) {
  switch (tempo) {
    case Tempo::Standard: return {milliseconds(350), milliseconds(1200), milliseconds(100)};
    case Tempo::Fast:
    case Tempo::Written: break;
  }
  // A cut moves the deck three times (up, away, dealt again) for one click: each is kept short.
  return {milliseconds(200), milliseconds(550), milliseconds(60)};
}

QPoint GlidePoint(QPoint from, QPoint to, nanoseconds elapsed, nanoseconds length) {
  if (length.count() <= 0 || elapsed >= length) return to;
  if (elapsed.count() <= 0) return from;
  const double t = double(elapsed.count()) / double(length.count());
  // The motion eases out: at t = 0.5 the eased value is 1 - 0.125 = 0.875, so halfway through the
  // time the card has covered 87.5% of the way.
  const double eased = 1.0 - std::pow(1.0 - t, 3);
  return QPoint(static_cast<int>(std::lround(from.x() + (to.x() - from.x()) * eased)),
                static_cast<int>(std::lround(from.y() + (to.y() - from.y()) * eased)));
}

CardPace::CardPace(AppContext& context, TableScene& table, int cards)
    : context_(context),
      table_(table),
      ticket_(context.run),
      scope_(context.motion, context.pacing()),
      written_(context.motion.written()) {
  const TempoTimes times = TimesOf(context.motion.tempo());
  // The frame count bounds the steps a glide is drawn in; none means the card is simply put there.
  steps_ = std::max(0, int(context.settings.CardMoveFrames));
  // A zero glide time makes every glide land on the first advance.
  glideTime_ = context.motion.reduceMotion() || steps_ == 0 ? nanoseconds(0) : nanoseconds(times.glide);
  const nanoseconds spread = nanoseconds(times.deckTime) - glideTime_;
  // The glides share what is left of the deck time, capped at the longest gap. For example, 1000
  // ms of deck time less a 200 ms glide over 5 cards gives 200 ms gaps unless the cap is lower; a
  // single card just gets the longest gap.
  gap_ = cards > 1 ? std::min<nanoseconds>(times.longestGap, spread / (cards - 1)) : nanoseconds(times.longestGap);
  begun_ = context.pacing().now();
}

QCoro::Task<> CardPace::beat() {
  if (written_) {
    co_await context_.pacing().busyWait(context_.settings.CardMotionDelay);
    co_return;
  }
  ++beats_;
  // Each beat waits for a fixed time counted from the start, not from the last beat, so slow
  // frames do not push later cards back.
  co_await drawUntil(begun_ + gap_ * beats_);
}

QCoro::Task<> CardPace::glide(int k, QPoint target, std::function<void()> landed) {
  if (k < 1 || k > kTarotCards || ticket_.stopped()) co_return;
  PictureBox* box = table_.cardBox(k);
  if (written_) {
    co_await MoveCardSmoothly(context_, table_, k, target.x(), target.y(),
                              context_.motion.reduceMotion() ? 0 : context_.settings.CardMoveFrames);
    if (ticket_.stopped()) co_return;
    // The card is put exactly on its target, since MoveCardSmoothly can return early when
    // finishing or leave floor-rounded steps.
    box->moveTo(target.x(), target.y());
    if (landed) landed();
    co_return;
  }
  table_.bringToFront(box);
  // Not awaited: the glide runs alongside the following beats and is advanced by them.
  glideBox(box, target, std::move(landed));
}

void CardPace::glideBox(PictureBox* box, QPoint target, std::function<void()> landed) {
  if (ticket_.stopped()) return;
  const QPoint from(RoundHalfEven(box->left()), RoundHalfEven(box->top()));
  glides_.push_back(Glide{box, from, target, context_.pacing().now(), std::move(landed), false});
  // Advanced at once, so a zero-time glide lands and calls its callback before this returns.
  advance();
}

QCoro::Task<> CardPace::land() {
  if (written_) co_return;
  nanoseconds last = begun_;
  // The end is the latest glide end, or begun_ when nothing was started.
  for (const Glide& glide : glides_) last = std::max(last, glide.start + glideTime_);
  co_await drawUntil(last);
}

void CardPace::advance() {
  if (ticket_.stopped()) return;
  const nanoseconds now = context_.pacing().now();
  const bool atOnce = context_.motion.finishing();
  for (Glide& glide : glides_) {
    if (glide.done) continue;
    // When finishing, each glide counts as fully elapsed, so every card jumps to its target and
    // lands.
    const nanoseconds elapsed = atOnce ? glideTime_ : now - glide.start;
    const QPoint at = GlidePoint(glide.from, glide.to, shownStep(elapsed), glideTime_);
    glide.box->moveTo(at.x(), at.y());
    if (elapsed >= glideTime_) {
      // done ensures landed runs only once per glide.
      glide.done = true;
      if (glide.landed) glide.landed();
    }
  }
}

nanoseconds CardPace::shownStep(nanoseconds elapsed) const {
  if (elapsed >= glideTime_ || elapsed.count() <= 0) return elapsed;
  // Time is cut into steps_ equal steps, so a card shows at most steps_ positions. With a 200 ms
  // glide and 10 steps, 55 ms gives step 2, shown as 40 ms. steps_ is never 0 here, because a zero
  // frame count makes glideTime_ 0 and the early return catches it.
  const qint64 step = elapsed.count() * steps_ / glideTime_.count();
  return glideTime_ * step / steps_;
}

QCoro::Task<> CardPace::drawUntil(nanoseconds due) {
  Pacing& pacing = context_.pacing();
  for (;;) {
    if (ticket_.stopped()) co_return;
    advance();
    // Returns once the due time has passed or the motion is finishing, after a last advance.
    if (context_.motion.finishing() || pacing.now() >= due) co_return;
    co_await pacing.nextFrame();
  }
}

QCoro::Task<> MoveCardSmoothly(AppContext& context, TableScene& table, int k, int tx, int ty, int frames) {
  if (k < 1 || k > kTarotCards) co_return;
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  PictureBox* box = table.cardBox(k);
  const int x0 = RoundHalfEven(box->left());
  const int y0 = RoundHalfEven(box->top());
  // The delay comes first; with frames at 0 only the delay happens.
  co_await pacing.busyWait(context.settings.CardMotionDelay);
  for (int i = 1; i <= frames; ++i) {
    if (ticket.stopped()) co_return;
    // Finished by the user: the caller puts the card on its target.
    if (context.motion.finishing()) co_return;
    table.bringToFront(box);
    // Other code runs during the yield and may stop the run, so the ticket is checked again
    // afterwards.
    co_await pacing.yield();
    if (ticket.stopped()) co_return;
    // Each frame's offset is floored from the start point, not added up: for 10 pixels over 3
    // frames the card moves to 3, 6, then 10.
    const double dx = std::floor(static_cast<double>(tx - x0) / frames * i);
    const double dy = std::floor(static_cast<double>(ty - y0) / frames * i);
    box->moveTo(x0 + dx, y0 + dy);
    co_await pacing.nextFrame();
  }
}

}  // namespace quillory
