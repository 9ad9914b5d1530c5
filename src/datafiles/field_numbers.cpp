/*
 * Turns field text into numbers as the data files store them. LeadingNumber scans a numeric prefix
 * by hand and passes it to std::from_chars. The Store functions in the header refuse values that
 * do not fit their target, and FormatSingle writes floats back in their shortest form.
 */
#include "datafiles/field_numbers.h"

#include <charconv>
#include <string>

namespace quillory {

double LeadingNumber(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n &&
         (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n' || text[i] == QChar(0x3000))) {
    ++i;
  }
  std::string number;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++].unicode());
  bool digits = false;
  while (i < n && text[i] >= u'0' && text[i] <= u'9') {
    number += static_cast<char>(text[i++].unicode());
    digits = true;
  }
  if (i < n && text[i] == u'.') {
    number += '.';
    ++i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
      number += static_cast<char>(text[i++].unicode());
      digits = true;
    }
  }
  // A sign or a point with no digit, such as "-." or "abc", gives 0.
  if (!digits) return 0.0;
  // D is accepted like E, so "1.5D2" reads as 150. An exponent letter with no digits after it is
  // ignored, so "3e" reads as 3.
  if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    std::string exponent = "e";
    qsizetype j = i + 1;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += static_cast<char>(text[j++].unicode());
    bool expDigits = false;
    // The exponent text stops at eight characters including the e, so further exponent digits are
    // not read.
    while (j < n && text[j] >= u'0' && text[j] <= u'9' && exponent.size() < 8) {
      exponent += static_cast<char>(text[j++].unicode());
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  // std::from_chars does not accept a leading plus, so it is removed.
  if (number.front() == '+') number.erase(0, 1);
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: keep the sign of an overflow so it is refused as too wide.
    const bool tiny = number.find_first_of("123456789") == std::string::npos || number.find("e-") != std::string::npos;
    if (tiny) return 0.0;
    return number.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

bool StoreSingleField(QStringView text, float& target) {
  const double value = LeadingNumber(text);
  // Anything beyond float's largest magnitude, including the infinities from an overflow, is
  // refused and leaves target as it was.
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return false;
  }
  target = static_cast<float>(value);
  return true;
}

QString FormatSingle(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace quillory
