#pragma once

#include <QDateTime>
#include <QTime>

namespace quillory {

// The local date and time by the computer's clock. Whatever turns on the day asks one of these,
// so a test can stand at a minute to midnight and step over it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const;
};

// Seconds since midnight in single precision, as the seeding of the generator takes them.
float SecondsSinceMidnight(QTime time);
float SecondsSinceMidnight();

// The same to a fraction of a microsecond, so two readings in a row differ.
double PreciseSecondsSinceMidnight();

}  // namespace quillory
