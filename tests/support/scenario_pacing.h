#pragma once

#include <coroutine>
#include <map>

#include <functional>

#include "platform/pacing.h"

namespace quillory::testing {

// Pacing for whole readings: delays and yields pass at once, but a wait for the user really
// suspends the run, as the event loop would, until the test acts and settles. A run that keeps
// going without waiting (a program that loops) pauses after a budget of steps, so the test gets
// control back.
class ScenarioPacing : public Pacing {
 public:
  // Steps a run may take between two settles before it pauses.
  int stepBudget = 2000;

  QCoro::Task<> yield() override;
  QCoro::Task<> nextFrame() override;
  QCoro::Task<> busyWait(qint64 count) override;
  QCoro::Task<> sleep(std::chrono::milliseconds length) override;
  QCoro::Task<> waitForUser() override;
  // Time of its own: delays, sleeps and frames move it on, so timed motions play the same each run.
  std::chrono::nanoseconds now() const override { return clock; }
  std::chrono::nanoseconds clock{0};
  static constexpr std::chrono::nanoseconds kFrame{16'666'667};
  void wake() override;
  void interrupt() override;
  void startTicks(std::chrono::milliseconds interval, std::function<void()> tick) override {
    tickInterval = interval;
    tick_ = std::move(tick);
    ticking = true;
  }
  void stopTicks() override { ticking = false; }
  // One tick of the timer, as time passes, while it runs.
  void tick() {
    if (ticking && tick_) tick_();
  }
  bool ticking = false;
  std::chrono::milliseconds tickInterval{0};

  void closeDown() override;

  // Lets the runs go on as the event loop would after a click: every run that is due (woken,
  // interrupted, or paused by the budget) resumes, until each waits for the user or pauses again.
  void settle();

  int waitingForUser() const;
  int paused() const;

  int yields = 0;
  int frames = 0;
  int delays = 0;
  qint64 delayTotal = 0;
  std::chrono::milliseconds slept{0};
  int waits = 0;

 private:
  std::function<void()> tick_;
  struct Waiter {
    std::coroutine_handle<> handle;
    bool forUser = false;
    bool due = false;
  };
  class Park;

  QCoro::Task<> step();

  std::map<quint64, Waiter> waiters_;
  quint64 nextId_ = 1;
  int stepsSinceSettle_ = 0;
  bool closing_ = false;
};

}  // namespace quillory::testing
