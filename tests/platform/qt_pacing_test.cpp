/*
 * Drives QtPacing by starting coroutines that suspend on one of its waits and checking when each
 * resumes. WaitOnce sets its flag only after its wait has ended, and TurnEventLoop processes
 * pending events so that resumptions scheduled on the loop can run. Yield resumes on a later loop
 * turn. A wait for the user ends only on wake, and a busy wait ends on interrupt but not on wake.
 * closeDown resumes every suspended coroutine at once, and after it no wait suspends at all.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt_pacing.h"

namespace quillory {
namespace {

// kind picks the wait: 0 yields, 1 busy-waits, 2 waits for the user. The flag is set only once
// that wait is over, so a false flag means the coroutine is still suspended.
QCoro::Task<> WaitOnce(Pacing& pacing, int kind, bool& done) {
  if (kind == 0) co_await pacing.yield();
  if (kind == 1) co_await pacing.busyWait(1'000'000'000'000LL);  // far longer than any test runs
  if (kind == 2) co_await pacing.waitForUser();
  done = true;
}

// Several turns give a resumption queued during one turn a later turn in which to run.
void TurnEventLoop(int turns = 5) {
  for (int i = 0; i < turns; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TEST(QtPacingTest, YieldResumesOnTheNextTurnOfTheEventLoopNotBefore) {
  QtPacing pacing;
  bool done = false;
  auto task = WaitOnce(pacing, 0, done);
  EXPECT_FALSE(done);
  // Creating the task runs it up to its first suspension, so the yield is already counted before
  // the loop turns.
  EXPECT_EQ(pacing.suspendedCount(), 1);
  TurnEventLoop();
  EXPECT_TRUE(done);
  EXPECT_EQ(pacing.suspendedCount(), 0);
}

TEST(QtPacingTest, WaitForUserSleepsUntilWoken) {
  QtPacing pacing;
  bool done = false;
  auto task = WaitOnce(pacing, 2, done);
  TurnEventLoop();
  EXPECT_FALSE(done) << "nothing but a wake ends the wait";
  pacing.wake();
  // wake only schedules the resumption, so the flag stays false until the event loop turns again.
  EXPECT_FALSE(done) << "the waiter resumes from the event loop, not inside the handler that woke it";
  TurnEventLoop();
  EXPECT_TRUE(done);
}

TEST(QtPacingTest, WakeLeavesMotionDelaysAloneAndInterruptEndsThem) {
  QtPacing pacing;
  bool delayed = false;
  bool waiting = false;
  auto delay = WaitOnce(pacing, 1, delayed);
  auto wait = WaitOnce(pacing, 2, waiting);
  pacing.wake();
  TurnEventLoop();
  EXPECT_TRUE(waiting);
  // A wake ends only the wait for the user; the busy wait is still pending until interrupt.
  EXPECT_FALSE(delayed);
  pacing.interrupt();
  TurnEventLoop();
  EXPECT_TRUE(delayed);
}

TEST(QtPacingTest, ClosingDownResumesEveryWaitAndNoneSuspendsAgain) {
  QtPacing pacing;
  bool waiting = false;
  bool delayed = false;
  auto wait = WaitOnce(pacing, 2, waiting);
  auto delay = WaitOnce(pacing, 1, delayed);
  pacing.closeDown();
  // closeDown resumes both coroutines inside the call itself, with no loop turn needed in between.
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(delayed);
  bool later = false;
  // After closeDown a new wait does not suspend, so the flag is already set once the task is
  // created.
  auto after = WaitOnce(pacing, 2, later);
  EXPECT_TRUE(later);
  EXPECT_EQ(pacing.suspendedCount(), 0);
}

}  // namespace
}  // namespace quillory
