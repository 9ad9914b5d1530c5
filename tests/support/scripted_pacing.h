#pragma once

#include <QStringList>

#include <functional>

#include <functional>
#include "session/run_control.h"

#include "platform/pacing.h"
#include "platform/sound_player.h"

namespace quillory::testing {

// Pacing for tests: every delay and wait completes at once, and a scripted user may act at each
// of them. A run that keeps waiting for a user who never acts is ended and reported.
class ScriptedPacing : public Pacing {
 public:
  explicit ScriptedPacing(RunControl& run) : run_(run) {}

  QCoro::Task<> yield() override;
  QCoro::Task<> nextFrame() override;
  QCoro::Task<> busyWait(qint64 count) override;
  QCoro::Task<> sleep(std::chrono::milliseconds length) override;
  QCoro::Task<> waitForUser() override;
  // Time of its own: delays, sleeps and frames move it on, so timed motions play the same each run.
  std::chrono::nanoseconds now() const override { return clock; }
  std::chrono::nanoseconds clock{0};
  static constexpr std::chrono::nanoseconds kFrame{16'666'667};
  void wake() override {
    ++wakes;
    idleWaits_ = 0;
  }
  void interrupt() override { ++interrupts; }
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

  void closeDown() override {}

  // Called at every yield, delay and sleep, and at every wait for the user.
  std::function<void()> onStep;
  std::function<void()> user;

  int yields = 0;
  int frames = 0;
  int delays = 0;
  qint64 delayTotal = 0;  // sum of busy-wait counts
  std::chrono::milliseconds slept{0};
  int waits = 0;
  int wakes = 0;
  int interrupts = 0;
  bool userNeverCame = false;

 private:
  std::function<void()> tick_;
  RunControl& run_;
  int idleWaits_ = 0;
};

// Sounds for tests: what would have been played, in order.
class RecordingSounds : public SoundPlayer {
 public:
  void play(const QString& path) override { played.append(path); }
  QStringList played;
};

}  // namespace quillory::testing
