/*
 * Completes every pacing call at once, counting it and moving the clock on, with a test hook at
 * each: onStep at yields, delays and sleeps, and user at each wait for the user.
 */
#include "support/scripted_pacing.h"

#include <gtest/gtest.h>

#include "session/run_control.h"

namespace quillory::testing {
namespace {
constexpr int kMostIdleWaits = 10000;
}

QCoro::Task<> ScriptedPacing::yield() {
  ++yields;
  if (onStep) onStep();
  co_return;
}

QCoro::Task<> ScriptedPacing::nextFrame() {
  ++frames;
  clock += kFrame;
  co_await yield();
}

QCoro::Task<> ScriptedPacing::busyWait(qint64 count) {
  ++delays;
  delayTotal += count;
  clock += std::chrono::nanoseconds(count * 10);
  if (onStep) onStep();
  co_return;
}

QCoro::Task<> ScriptedPacing::sleep(std::chrono::milliseconds length) {
  slept += length;
  clock += length;
  if (onStep) onStep();
  co_return;
}

QCoro::Task<> ScriptedPacing::waitForUser() {
  ++waits;
  if (user) user();
  // Only wake resets idleWaits_, so more than 10000 waits with no wake between them fail the test
  // once and stop all runs.
  if (++idleWaits_ > kMostIdleWaits && !userNeverCame) {
    userNeverCame = true;
    ADD_FAILURE() << "a run kept waiting for a user who never acted";
    StopAllRuns(run_, *this);
  }
  co_return;
}

}  // namespace quillory::testing
