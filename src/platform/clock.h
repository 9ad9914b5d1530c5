#pragma once

#include <QTime>

namespace quillory {

// Seconds since midnight in single precision, as the seeding of the generator takes them.
float SecondsSinceMidnight(QTime time);
float SecondsSinceMidnight();

// The same to a fraction of a microsecond, so two readings in a row differ.
double PreciseSecondsSinceMidnight();

}  // namespace quillory
