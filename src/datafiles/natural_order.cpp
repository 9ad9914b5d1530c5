/*
 * Compares two strings run by run: each side is split into maximal runs of digits or of
 * non-digits, paired digit runs compare as numbers, other pairs by the collator, and the first
 * difference decides.
 */
#include "datafiles/natural_order.h"

namespace quillory {
namespace {

// Keeps at least one digit, so "000" becomes "0" and still compares equal to "0".
QStringView WithoutLeadingZeros(QStringView digits) {
  while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
  return digits;
}

}  // namespace

bool NaturalLess(const QCollator& collator, const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digitA = a[i].isDigit();
    const bool digitB = b[j].isDigit();
    qsizetype endA = i;
    qsizetype endB = j;
    while (endA < a.size() && a[endA].isDigit() == digitA) ++endA;
    while (endB < b.size() && b[endB].isDigit() == digitB) ++endB;
    const QStringView partA = QStringView(a).mid(i, endA - i);
    const QStringView partB = QStringView(b).mid(j, endB - j);
    if (digitA && digitB) {
      const QStringView numberA = WithoutLeadingZeros(partA);
      const QStringView numberB = WithoutLeadingZeros(partB);
      // With leading zeros gone a longer run is a larger number, so "10" beats "9" by length;
      // equal lengths compare digit by digit, and "007" against "7" is equal, leaving the next run
      // to decide.
      if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
      if (const int c = numberA.compare(numberB); c != 0) return c < 0;
    } else if (const int c = collator.compare(partA, partB); c != 0) {
      return c < 0;
    }
    i = endA;
    j = endB;
  }
  // When one string ran out first, the one with less left sorts first; both used up means neither
  // is less.
  return a.size() - i < b.size() - j;
}

}  // namespace quillory
