#include "catalogue/price_markup.h"

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace {

using tarvelo::MarkedUpPrice;

TEST(MarkedUpPrice, AddsTheMarkupToPricesThatReadAsNonZeroNumbers) {
  struct Case {
    const char* price;
    const char* markup;
    const char* shown;
  };
  const Case cases[] = {
      {"899", "50", "949"},
      {"899", "", "899"},  // before the server's reply
      {"899.5", "0.25", "899.75"},
      {"4999", "100", "5099"},
      {"899元", "50", "949"},  // the leading number is the price
      {" 899", "50", "949"},
      {"８９９", "５０", "949"},  // full-width digits read as ASCII
      {"899", "加价", "899"},     // a markup that is no number adds 0
      {"899.0", "", "899"},       // rewritten as a number even without markup
      {"1e3", "1", "1001"},
      {"-10", "5", "-5"},
      // Not a non-zero number: shown exactly as stored, whatever the markup.
      {"", "50", ""},
      {"0", "50", "0"},
      {"0.00", "50", "0.00"},
      {"面议", "50", "面议"},
      {"0.00000005", "50", "0.00000005"},
      {"0.0000001", "50", "0.0000001"},  // the tolerance itself still counts as zero
      // A negative markup is a discount.
      {"899", "-50", "849"},
      {"100", "-150", "-50"},
      // Markups that are no finite amount add nothing: never an "Infinity" price.
      {"899", "1e400", "899"},
      {"899", "-1e400", "899"},
      {"899", "inf", "899"},
      {"899", "NaN", "899"},
      // A price beyond every number is shown as stored.
      {"1e999", "50", "1e999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " + " + c.markup);
    EXPECT_EQ(MarkedUpPrice(QString::fromUtf8(c.price), QString::fromUtf8(c.markup)),
              QString::fromUtf8(c.shown));
  }
  // A finite markup whose sum is beyond every number adds nothing either.
  EXPECT_EQ(MarkedUpPrice(QStringLiteral("1e308"), QStringLiteral("1e308")),
            tarvelo::NumberToText(1e308));
}

}  // namespace
