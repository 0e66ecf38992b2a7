#include "diy/diy_pricing.h"

#include "base/number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvelo {

QString SubtotalText(const QString& unitPrice, const QString& quantity) {
  return NumberToText(ToNumber(unitPrice) * ToNumber(quantity));
}

QString TotalText(const QStringList& subtotals) {
  double sum = 0;
  for (const QString& subtotal : subtotals) sum += ToNumber(subtotal);
  if (std::isnan(sum)) sum = 0;
  // Converting a double outside the integer's range would be undefined.
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  const double whole = std::trunc(std::fmin(std::fmax(sum, kLowest), kHighest));
  return QString::number(static_cast<std::int32_t>(whole));
}

}  // namespace tarvelo
