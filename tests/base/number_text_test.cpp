/*
 * Pins how ToNumber reads a number off the start of a text and how NumberToText writes one, then
 * joins the two in a round trip compared through NumbersEqual.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(ToNumber, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},
      {"询价", 0},
      {"abc12", 0},
      {"1299", 1299},
      {"  -12.5元", -12.5},
      {"+7", 7},
      {"\t\r\n 3", 3},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-2x", 0.025},
      {"1e", 1},
      {"1e+", 1},
      {"-", 0},
      {".", 0},
      {"-.e5", 0},
      {"１２３４．５", 1234.5},  // full-width digits and point
      {"－８", -8},              // full-width minus
      {"\u3000９９", 99},        // ideographic space
      {"20130530", 20130530},
      {"1,299", 1},
      {"0x1A", 0},
      {"1e999", HUGE_VAL},
      {"1e-999", 0},
  };
  // The comparison is exact, with no tolerance. An exponent without digits is ignored, so "1e+"
  // gives 1, while one that is too large gives infinity.
  for (const Case& c : cases) EXPECT_EQ(ToNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberToText, WritesPlainDecimalWithThirteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Thirteen significant digits are kept and the rest rounded: 123456789012345 becomes
  // 123456789012300, and 9999999999999.5, which has fourteen, carries over to 10000000000000.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1299, "1299"},
      {-35, "-35"},
      {1305301500, "1305301500"},
      {0.5, "0.5"},
      {1234.5, "1234.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.3333333333333"},
      {2.0 / 3 * 1000, "666.6666666667"},
      {100000000000000000000.0, "100000000000000000000"},
      {0.00001, "0.00001"},
      {123456789012345.0, "123456789012300"},
      {1e-7, "0.0000001"},
      {9999999999999.5, "10000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberToText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(NumberToText, RoundTripsPrices) {
  for (double price : {0.01, 19.9, 299.0, 1299.99, 45678.5, 3.14159}) {
    // These prices have at most six significant digits, so the thirteen-digit limit cuts nothing
    // off.
    EXPECT_TRUE(NumbersEqual(ToNumber(NumberToText(price)), price)) << price;
  }
}

TEST(Numbers, CompareWithinTolerance) {
  // A difference of 0.00000005 counts as equal and 0.0000002 does not, so the tolerance lies
  // between them.
  EXPECT_TRUE(NumbersEqual(1.0, 1.00000005));
  EXPECT_FALSE(NumbersEqual(1.0, 1.0000002));
  EXPECT_TRUE(IsZeroNumber(-0.00000009));
  EXPECT_FALSE(IsZeroNumber(0.0000002));
}

}  // namespace
}  // namespace tarvelo
