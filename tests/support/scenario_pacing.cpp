/*
 * Gives each paced run a fake clock, a step budget and real suspension. yield, nextFrame, busyWait
 * and sleep count the call and move the clock on, then pass through step, which parks the run once
 * the budget since the last settle is spent; waitForUser always parks. Parked runs sit in waiters_
 * under rising ids, so settle and closeDown resume them oldest first. wake marks user waits due
 * and interrupt marks every wait due, but only settle and closeDown actually resume anything.
 */
#include "support/scenario_pacing.h"

namespace quillory::testing {

class ScenarioPacing::Park {
 public:
  Park(ScenarioPacing& pacing, bool forUser) : pacing_(pacing), forUser_(forUser) {}
  // Once closing_ is set, a park completes at once, so runs resumed by closeDown finish instead of
  // parking again.
  bool await_ready() const noexcept { return pacing_.closing_; }
  void await_suspend(std::coroutine_handle<> handle) {
    // due starts false, so a parked run resumes only after wake, interrupt or settle marks it.
    pacing_.waiters_.emplace(pacing_.nextId_++, Waiter{handle, forUser_, false});
  }
  void await_resume() const noexcept {}

 private:
  ScenarioPacing& pacing_;
  bool forUser_;
};

QCoro::Task<> ScenarioPacing::step() {
  // A motion the user finishes runs through to its end, as the program's own pacing lets it.
  if (hurried()) co_return;
  // Example: with stepBudget 2000, the 2001st step after a settle parks as a pause, not as a user
  // wait.
  if (++stepsSinceSettle_ > stepBudget) co_await Park(*this, false);
}

QCoro::Task<> ScenarioPacing::yield() {
  ++yields;
  co_await step();
}

QCoro::Task<> ScenarioPacing::nextFrame() {
  ++frames;
  clock += kFrame;
  co_await yield();
}

QCoro::Task<> ScenarioPacing::busyWait(qint64 count) {
  ++delays;
  delayTotal += count;
  // Each busy-wait count stands for 10 ns of clock, so a count of 100 adds 1000 ns.
  clock += std::chrono::nanoseconds(count * 10);
  co_await step();
}

QCoro::Task<> ScenarioPacing::sleep(std::chrono::milliseconds length) {
  slept += length;
  clock += length;
  co_await step();
}

QCoro::Task<> ScenarioPacing::waitForUser() {
  ++waits;
  co_await Park(*this, true);
}

void ScenarioPacing::wake() {
  for (auto& entry : waiters_) {
    if (entry.second.forUser) entry.second.due = true;
  }
}

void ScenarioPacing::interrupt() {
  for (auto& entry : waiters_) entry.second.due = true;
}

void ScenarioPacing::closeDown() {
  closing_ = true;
  while (!waiters_.empty()) {
    const std::coroutine_handle<> handle = waiters_.begin()->second.handle;
    // The entry is erased before the resume because the resumed run can add waiters while it runs.
    waiters_.erase(waiters_.begin());
    handle.resume();
  }
}

void ScenarioPacing::settle() {
  stepsSinceSettle_ = 0;
  // Time passes for the runs that paused.
  for (auto& entry : waiters_) {
    if (!entry.second.forUser) entry.second.due = true;
  }
  // Each round rescans from the oldest entry. A run that spends its budget again during this
  // settle parks with due false, so the loop ends instead of spinning.
  for (;;) {
    auto due = waiters_.begin();
    while (due != waiters_.end() && !due->second.due) ++due;
    if (due == waiters_.end()) return;
    const std::coroutine_handle<> handle = due->second.handle;
    waiters_.erase(due);
    handle.resume();
  }
}

int ScenarioPacing::waitingForUser() const {
  int count = 0;
  for (const auto& entry : waiters_) count += entry.second.forUser ? 1 : 0;
  return count;
}

int ScenarioPacing::paused() const { return static_cast<int>(waiters_.size()) - waitingForUser(); }

}  // namespace quillory::testing
