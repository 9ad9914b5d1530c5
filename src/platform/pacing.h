#pragma once

#include <QtGlobal>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace quillory {

// Every yield, wait and delay of a running spread goes through one pacing object, so the program
// can be run against the clock by the window system or at once by a test.
class Pacing {
 public:
  virtual ~Pacing() = default;

  // Lets the event loop run once: clicks are handled and the table is painted.
  virtual QCoro::Task<> yield() = 0;

  // The end of one painted step of a motion: the run goes on when the screen shows its next frame,
  // so every step of a glide is seen. Without a screen to follow it is a plain yield.
  virtual QCoro::Task<> nextFrame() { co_await yield(); }

  // The motion delay between two steps of a card motion: count × 10 ns, so 100000000 is one
  // second. Consecutive delays keep their sum even where one alone is shorter than a timer tick.
  virtual QCoro::Task<> busyWait(qint64 count) = 0;

  // A plain wait of the given length (a sound played to its end).
  virtual QCoro::Task<> sleep(std::chrono::milliseconds length) = 0;

  // The clock motions are timed by. A test's pacing keeps time of its own, moved on by its delays
  // and frames, so a timed motion plays out the same on every run.
  virtual std::chrono::nanoseconds now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

  // The user asked to finish the motion under way: while this holds, every delay, frame and sleep
  // passes at once, so the motion reaches its end state without being painted on the way. A wait
  // for the user still waits.
  virtual void setHurried(bool hurried) { hurried_ = hurried; }
  bool hurried() const { return hurried_; }

  // Waits until a handler reports that the user acted (wake) or every run is ended (interrupt).
  virtual QCoro::Task<> waitForUser() = 0;

  // The user acted: every waitForUser resumes at the next turn of the event loop.
  virtual void wake() = 0;

  // Every run is to end: every pending wait and delay resumes at the next turn of the event loop.
  virtual void interrupt() = 0;

  // The shuffle's timer: tick runs every interval until stopped; a new start replaces the old.
  virtual void startTicks(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
  virtual void stopTicks() = 0;

  // The program is closing: every suspended wait resumes now and none suspends again, so runs told
  // to stop finish while the objects they use still exist.
  virtual void closeDown() = 0;

 private:
  bool hurried_ = false;
};

}  // namespace quillory
