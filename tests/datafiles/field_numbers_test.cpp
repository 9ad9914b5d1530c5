/*
 * Checks the number conversions used for data-file fields. LeadingNumber reads a numeric prefix
 * and gives 0 when none exists. StoreNumberField rounds halves to even into an integer field and
 * leaves the target untouched when the value does not fit its width. The single-precision helpers
 * read floats and format them without trailing zeros.
 */
#include <gtest/gtest.h>

#include <limits>

#include "datafiles/field_numbers.h"

namespace quillory {
namespace {

TEST(LeadingNumber, TakesTheNumericPrefix) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading spaces are skipped, D serves as an exponent letter like E, and an exponent with no
  // digits is ignored, so "1.5e" reads 1.5.
  const Case cases[] = {
      {"12", 12},    {"  7", 7},   {"-3.5", -3.5}, {"+4", 4},    {"12abc", 12}, {"abc", 0},
      {"", 0},       {"-", 0},     {".", 0},       {".5", 0.5},  {"1e3", 1000}, {"1.5e", 1.5},
      {"2E-1", 0.2}, {"1D2", 100}, {"9.75", 9.75}, {"0012", 12}, {"1 2", 1},    {"12.5.6", 12.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
  EXPECT_EQ(LeadingNumber(QStringLiteral("1e999")), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber(QStringLiteral("1e-999")), 0.0);
}

TEST(StoreNumberField, RoundsHalvesToEvenAndRefusesValuesTooWide) {
  struct Case {
    const char* text;
    bool stored;
    qint16 value;
  };
  // The 99 in value marks a target left unchanged. "32767.5" rounds to 32768, past qint16, and is
  // refused, while "-32768.5" rounds to the even -32768, which fits.
  const Case cases[] = {
      {"0.5", true, 0},      {"1.5", true, 2},         {"2.5", true, 2},       {"-2.5", true, -2},
      {"3.4999", true, 3},   {"32767.4", true, 32767}, {"32767.5", false, 99}, {"-32768.5", true, -32768},
      {"-32769", false, 99}, {"40000", false, 99},     {"abc", true, 0},       {"1e999", false, 99},
  };
  for (const Case& c : cases) {
    qint16 target = 99;
    EXPECT_EQ(StoreNumberField(QString::fromLatin1(c.text), target), c.stored) << c.text;
    EXPECT_EQ(target, c.value) << c.text;
  }
  // The width comes from the target's type: 40000 fits a qint32, but a refused value still leaves
  // the old 40000.
  qint32 wide = 0;
  EXPECT_TRUE(StoreNumberField(QStringLiteral("40000"), wide));
  EXPECT_EQ(wide, 40000);
  EXPECT_FALSE(StoreNumberField(QStringLiteral("99999999999"), wide));
  EXPECT_EQ(wide, 40000);
}

TEST(SingleFields, ReadAndWriteWithTheirFraction) {
  float size = 0;
  EXPECT_TRUE(StoreSingleField(QStringLiteral("9.75"), size));
  EXPECT_EQ(size, 9.75f);
  // 1e300 is past float's range, so it is refused and size keeps 9.75.
  EXPECT_FALSE(StoreSingleField(QStringLiteral("1e300"), size));
  EXPECT_EQ(size, 9.75f);
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{9.75f, "9.75"}, {18.0f, "18"}, {12.5f, "12.5"}, {10.2f, "10.2"}, {0.0f, "0"}};
  for (const Case& c : cases) EXPECT_EQ(FormatSingle(c.value), QString::fromLatin1(c.text));
}

}  // namespace
}  // namespace quillory
