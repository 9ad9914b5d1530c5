#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <map>

#include "platform/pacing.h"

namespace quillory {

// Pacing by the event loop's timers. A suspended run costs no CPU: it sleeps until its timer fires
// or a handler wakes it.
class QtPacing : public QObject, public Pacing {
 public:
  // Nanoseconds one busy-wait count stands for; the only place motion speed is turned into time.
  static constexpr qint64 kNanosecondsPerCount = 10;

  QtPacing() = default;
  ~QtPacing() override;

  QCoro::Task<> yield() override;
  QCoro::Task<> nextFrame() override;
  QCoro::Task<> busyWait(qint64 count) override;
  QCoro::Task<> sleep(std::chrono::milliseconds length) override;
  QCoro::Task<> waitForUser() override;
  void wake() override;
  void interrupt() override;
  void startTicks(std::chrono::milliseconds interval, std::function<void()> tick) override;
  void stopTicks() override;

  void closeDown() override;
  void setHurried(bool hurried) override;

  int suspendedCount() const { return static_cast<int>(waiters_.size()); }
  // Every run is suspended in a wait for the user and none is about to resume: the program is
  // waiting for the user, or has nothing to do.
  bool waitsForUserOnly() const;

 private:
  enum class WaitKind { Timed, User };
  struct Waiter {
    std::coroutine_handle<> handle;
    WaitKind kind;
  };
  class Suspension;

  void park(std::coroutine_handle<> handle, WaitKind kind, int milliseconds);
  void resumeLater(quint64 id);
  void resume(quint64 id);

  std::map<quint64, Waiter> waiters_;
  QTimer ticks_;
  std::function<void()> tick_;
  bool closing_ = false;
  quint64 nextId_ = 1;
  int dueNow_ = 0;  // resumptions posted and not yet run
  std::chrono::steady_clock::time_point motionClock_{};
  std::chrono::steady_clock::time_point frameClock_{};
};

}  // namespace quillory
