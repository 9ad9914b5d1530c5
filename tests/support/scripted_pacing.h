#pragma once

#include <QStringList>

#include <functional>

#include "app/app_state.h"
#include "platform/pacing.h"
#include "platform/sound_player.h"

namespace quillory::testing {

// Pacing for tests: every delay and wait completes at once, and a scripted user may act at each
// of them. A run that keeps waiting for a user who never acts is ended and reported.
class ScriptedPacing : public Pacing {
 public:
  explicit ScriptedPacing(AppState& state) : state_(state) {}

  QCoro::Task<> yield() override;
  QCoro::Task<> busyWait(qint64 count) override;
  QCoro::Task<> sleep(std::chrono::milliseconds length) override;
  QCoro::Task<> waitForUser() override;
  void wake() override { ++wakes; idleWaits_ = 0; }
  void interrupt() override { ++interrupts; }
  void closeDown() override {}

  // Called at every yield, delay and sleep, and at every wait for the user.
  std::function<void()> onStep;
  std::function<void()> user;

  int yields = 0;
  int delays = 0;
  qint64 delayTotal = 0;  // sum of busy-wait counts
  std::chrono::milliseconds slept{0};
  int waits = 0;
  int wakes = 0;
  int interrupts = 0;
  bool userNeverCame = false;

 private:
  AppState& state_;
  int idleWaits_ = 0;
};

// Sounds for tests: what would have been played, in order.
class RecordingSounds : public SoundPlayer {
 public:
  void play(const QString& path) override { played.append(path); }
  QStringList played;
};

}  // namespace quillory::testing
