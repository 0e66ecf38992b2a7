#include "catalogue/price_markup.h"

#include <cmath>

#include "base/number_text.h"

namespace tarvelo {

QString MarkedUpPrice(const QString& databasePrice, const QString& markup) {
  const double price = ToNumber(databasePrice);
  if (std::fabs(price) <= kNumberTolerance) return databasePrice;
  return NumberToText(price + ToNumber(markup));
}

}  // namespace tarvelo
