#include "platform/clock.h"

namespace quillory {

float SecondsSinceMidnight(QTime time) {
  return static_cast<float>(time.msecsSinceStartOfDay()) / 1000.0f;
}

float SecondsSinceMidnight() { return SecondsSinceMidnight(QTime::currentTime()); }

}  // namespace quillory
