// How a card flight looks on screen: for the motion delay 0 and the shipped one, the painted frames
// of a flight, the interval between them and the longest work done for one frame (a motion step
// plus the paint it leads to). Run on a display, real or virtual:
//   cmake --build build-bench --target motion_bench
//   xvfb-run -a -s "-screen 0 1280x800x24" build-bench/bench/motion_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "display/card_pace.h"
#include "display/table_scene.h"
#include "platform/message_boxes.h"
#include "platform/qt_pacing.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

// The program's pacing, timing the work a run does between two of its suspensions.
class TimedPacing : public Pacing {
 public:
  explicit TimedPacing(QElapsedTimer& clock) : clock_(clock) {}
  QCoro::Task<> yield() override {
    // Each suspension that ends a step closes the step, hands over to QtPacing, and marks the
    // moment the run resumes. A step is therefore the time from resuming to the next yield,
    // nextFrame or busyWait.
    stepEnded();
    co_await inner_.yield();
    resumedAt_ = clock_.nsecsElapsed();
  }
  QCoro::Task<> nextFrame() override {
    stepEnded();
    co_await inner_.nextFrame();
    resumedAt_ = clock_.nsecsElapsed();
  }
  QCoro::Task<> busyWait(qint64 count) override {
    stepEnded();
    co_await inner_.busyWait(count);
    resumedAt_ = clock_.nsecsElapsed();
  }
  // sleep and waitForUser neither end nor start a step: resumedAt_ stays as it was. A step that
  // spans one of them is measured at the next yield, nextFrame or busyWait, with the sleep
  // included.
  QCoro::Task<> sleep(std::chrono::milliseconds length) override { co_await inner_.sleep(length); }
  QCoro::Task<> waitForUser() override { co_await inner_.waitForUser(); }
  void wake() override { inner_.wake(); }
  void interrupt() override { inner_.interrupt(); }
  void startTicks(std::chrono::milliseconds interval, std::function<void()> tick) override {
    inner_.startTicks(interval, std::move(tick));
  }
  void stopTicks() override { inner_.stopTicks(); }
  void closeDown() override { inner_.closeDown(); }

  // Filled only by stepEnded and read after the flights through the raw pointer kept in Flights.
  std::vector<qint64> steps;  // ns of work between a resumption and the next suspension

 private:
  // A step is recorded only after a resumption has been seen. resumedAt_ starts at -1, so the
  // first suspension adds nothing. Resetting to -1 keeps one resumption from being counted twice.
  void stepEnded() {
    if (resumedAt_ >= 0) steps.push_back(clock_.nsecsElapsed() - resumedAt_);
    resumedAt_ = -1;
  }
  QElapsedTimer& clock_;
  QtPacing inner_;
  qint64 resumedAt_ = -1;
};

// Start and end of every paint of the view.
class PaintTimes : public QObject {
 public:
  PaintTimes(QWidget* viewport, QElapsedTimer& clock) : clock_(clock) { viewport->installEventFilter(this); }
  // To time the paint itself, the filter takes itself off, delivers the same event with sendEvent,
  // and installs itself again. Without the removal, sendEvent would re-enter this filter.
  // Returning true keeps Qt from painting a second time.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const qint64 start = clock_.nsecsElapsed();
    static_cast<QWidget*>(watched)->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    watched->installEventFilter(this);
    starts.push_back(start);
    works.push_back(clock_.nsecsElapsed() - start);
    return true;
  }
  // Parallel vectors in ns: element i of starts and of works belong to the same paint.
  std::vector<qint64> starts;
  std::vector<qint64> works;

 private:
  QElapsedTimer& clock_;
};

double Ms(qint64 ns) { return double(ns) / 1e6; }

// Takes the vector by value, so sorting leaves the caller's data alone. The index is p times the
// size, clamped to the last element: with 10 values, p 0.5 picks index 5 and p 0.95 picks index 9
// (from 9.5). The result is in ms.
double Percentile(std::vector<qint64> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return Ms(v[std::min(v.size() - 1, static_cast<size_t>(p * double(v.size())))]);
}

// One row of figures: ten flights of card 1 back and forth with the given motion delay and frame
// count. The program folder is an empty temporary one.
void Flights(qint64 delay, int frames) {
  QTemporaryDir dir;
  SilentMessages messages;
  AppContext context(dir.path() + QLatin1Char('/'), messages);
  QElapsedTimer clock;
  clock.start();
  auto pacing = std::make_unique<TimedPacing>(clock);
  TimedPacing* timed = pacing.get();
  // usePacing takes ownership; timed stays a plain pointer to read the steps afterwards.
  context.usePacing(std::move(pacing));
  context.settings.CardMotionDelay = static_cast<qint32>(delay);

  TableScene table;
  table.setTableSize(QSize(1264, 746), QSize(1280, 800));
  QGraphicsView view(&table);
  view.setFrameShape(QFrame::NoFrame);
  view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view.resize(1264, 746);
  view.show();
  QPixmap face(71, 120);
  face.fill(Qt::darkBlue);
  PictureBox* card = table.cardBox(1);
  card->setPicture(face);
  card->moveTo(100, 100);
  card->show();
  // Lets the first show and its paints finish before PaintTimes is installed, so they stay out of
  // the figures.
  QEventLoop settle;
  QTimer::singleShot(300, &settle, &QEventLoop::quit);
  settle.exec();

  PaintTimes paints(view.viewport(), clock);
  constexpr int kFlights = 10;
  const qint64 began = clock.nsecsElapsed();
  for (int f = 0; f < kFlights; ++f) {
    // Even flights go to (1000, 560), odd ones back to (100, 100), so each flight starts where the
    // last one left the card.
    const int tx = f % 2 == 0 ? 1000 : 100;
    const int ty = f % 2 == 0 ? 560 : 100;
    bool done = false;
    auto flight = [&]() -> QCoro::Task<> {
      co_await MoveCardSmoothly(context, table, 1, tx, ty, frames);
      card->moveTo(tx, ty);
      done = true;
    };
    // The task is never awaited. This loop drives it by handling events until the coroutine sets
    // done, blocking while there are none.
    [[maybe_unused]] auto task = flight();
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // A further 100 ms lets the last flight's paints land before the total is taken.
  QTimer::singleShot(100, &settle, &QEventLoop::quit);
  settle.exec();
  const qint64 total = clock.nsecsElapsed() - began;

  // Intervals between consecutive paint starts: n paints give n - 1 intervals, and none when fewer
  // than two paints happened.
  std::vector<qint64> intervals;
  for (size_t i = 1; i < paints.starts.size(); ++i) intervals.push_back(paints.starts[i] - paints.starts[i - 1]);
  const double mean =
      intervals.empty() ? 0
                        : Ms(std::accumulate(intervals.begin(), intervals.end(), qint64{0})) / double(intervals.size());
  // Population deviation: the sum of squares is divided by the count, not by count - 1.
  double variance = 0;
  for (qint64 i : intervals) variance += (Ms(i) - mean) * (Ms(i) - mean);
  const double deviation = intervals.empty() ? 0 : std::sqrt(variance / double(intervals.size()));
  const qint64 longestStep = timed->steps.empty() ? 0 : *std::max_element(timed->steps.begin(), timed->steps.end());
  const qint64 longestPaint = paints.works.empty() ? 0 : *std::max_element(paints.works.begin(), paints.works.end());
  std::printf(
      "delay %9lld, %d frames: flight %.1f ms, painted frames per flight %.1f, interval mean %.2f ms "
      "(sd %.2f, median %.2f, max %.2f), step work median %.3f longest %.3f ms, paint median %.3f p95 %.3f "
      "longest %.3f ms\n",
      static_cast<long long>(delay), frames, Ms(total) / kFlights, double(paints.starts.size()) / kFlights, mean,
      deviation, Percentile(intervals, 0.5),
      intervals.empty() ? 0 : Ms(*std::max_element(intervals.begin(), intervals.end())), Percentile(timed->steps, 0.5),
      Ms(longestStep), Percentile(paints.works, 0.5), Percentile(paints.works, 0.95), Ms(longestPaint));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The shipped settings: 26 frames a flight and a card motion delay of 300000.
  Flights(0, 26);
  Flights(300000, 26);
  Flights(0, 100);
  return 0;
}
