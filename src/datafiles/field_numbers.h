#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>
#include <type_traits>

namespace quillory {

// The leading numeric part of a field: blanks, a sign, digits with one decimal point and an
// optional exponent. Empty or non-numeric text gives 0.
double LeadingNumber(QStringView text);

// Nearest integer, ties to the even one, stored only when it fits the target; true when stored.
template <typename Int>
bool StoreRounded(double value, Int& target) {
  static_assert(std::is_integral_v<Int>);
  if (!std::isfinite(value)) return false;
  const double rounded = std::nearbyint(value);  // the default rounding mode rounds halves to even
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return false;
  }
  target = static_cast<Int>(rounded);
  return true;
}

template <typename Int>
bool StoreNumberField(QStringView text, Int& target) {
  return StoreRounded(LeadingNumber(text), target);
}

// Single-precision members (font sizes): stored when the value fits a float.
bool StoreSingleField(QStringView text, float& target);

// Shortest decimal text of a single-precision value: 9.75 → "9.75", 18 → "18".
QString FormatSingle(float value);

}  // namespace quillory
