#pragma once

#include <QTime>

namespace quillory {

// Seconds since midnight in single precision, as the seeding of the generator takes them.
float SecondsSinceMidnight(QTime time);
float SecondsSinceMidnight();

}  // namespace quillory
