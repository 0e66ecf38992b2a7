/*
 * Checks the arithmetic behind a row's subtotal and the grand total, text in and text out, without
 * opening a window. The out-of-range text that a subtotal can yield is also fed to the total,
 * which has to pass it on.
 */
#include "diy/diy_pricing.h"

#include <gtest/gtest.h>

#include "catalogue/price_markup.h"

namespace tarvelo {
namespace {

TEST(DiyPricingTest, SubtotalIsPriceTimesQuantityWithWordsCountingZero) {
  struct Case {
    const char* price;
    const char* quantity;
    const char* subtotal;
  };
  // Text that does not parse counts as zero on either side, while negative, fractional and
  // unfinished quantities such as "1." are still numbers.
  const Case cases[] = {
      {"899", "2", "1798"},
      {"99.9", "3", "299.7"},
      {"949", "1", "949"},
      {"询价", "2", "0"},
      {"", "1", "0"},
      {"899", "两个", "0"},
      {"899", "", "0"},
      {"100", "-2", "-200"},
      {"100", "0.5", "50"},
      {"1299", "1.", "1299"},
      // Beyond every number: said so, never "Infinity" or "NaN".
      {"1e308", "10", "超出计算范围"},
      {"1e999", "1", "超出计算范围"},
      {"1e999", "0", "超出计算范围"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " x " + c.quantity);
    EXPECT_EQ(SubtotalText(QString::fromUtf8(c.price), QString::fromUtf8(c.quantity)),
              QString::fromUtf8(c.subtotal));
  }
}

TEST(DiyPricingTest, TotalIsTheWholePartOfTheSumCutTowardZero) {
  struct Case {
    QStringList subtotals;
    const char* total;
  };
  // The cut comes after the adding: 100.5 + 200.7 = 301.2 gives 301, where cutting each part first
  // would give 300. Toward zero means -100.7 gives -100, not -101, and -0.5 gives "0" without a
  // sign. The range check follows the cut as well, so 2147483647.9 still fits.
  const Case cases[] = {
      {{"100.5", "200.7"}, "301"},
      {{"1798", "", "0", "询价"}, "1798"},
      {{"-0.5"}, "0"},
      {{"-100.7"}, "-100"},
      {{}, "0"},
      {{"2147483647.9"}, "2147483647"},
      {{"-2147483648.9"}, "-2147483648"},
      // Beyond the range of the whole number the total says so rather than stop at a bound.
      {{"3000000000"}, "超出计算范围"},
      {{"2000000000", "2000000000"}, "超出计算范围"},
      {{"-3000000000"}, "超出计算范围"},
      {{"100", "超出计算范围"}, "超出计算范围"},
      {{"1e308", "1e308"}, "超出计算范围"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtotals.join(QStringLiteral(" + ")).toStdString());
    EXPECT_EQ(TotalText(c.subtotals), QString::fromUtf8(c.total));
  }
}

}  // namespace
}  // namespace tarvelo
