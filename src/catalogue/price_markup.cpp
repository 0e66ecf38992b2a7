#include "catalogue/price_markup.h"

#include <cmath>

#include "base/number_text.h"

namespace tarvelo {

QString MarkedUpPrice(const QString& databasePrice, const QString& markup) {
  const double price = ToNumber(databasePrice);
  // A price too large for a number ("1e999") is no price to compute with either.
  if (std::fabs(price) <= kNumberTolerance || !std::isfinite(price)) return databasePrice;
  // A markup from the server that is no finite amount, or that takes the price beyond every
  // number, would show "Infinity": it adds nothing instead.
  const double markedUp = price + ToNumber(markup);
  return NumberToText(std::isfinite(markedUp) ? markedUp : price);
}

}  // namespace tarvelo
