#include "platform/clock.h"

#include <chrono>

namespace quillory {

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

float SecondsSinceMidnight(QTime time) { return static_cast<float>(time.msecsSinceStartOfDay()) / 1000.0f; }

float SecondsSinceMidnight() { return SecondsSinceMidnight(QTime::currentTime()); }

double PreciseSecondsSinceMidnight() {
  // The local time gives the whole milliseconds; the system clock adds what lies below them.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto belowMillisecond =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now) % std::chrono::milliseconds(1);
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0 + belowMillisecond.count() / 1e9;
}

}  // namespace quillory
