/*
 * Multiplies and sums prices passed as text, handing an out-of-range result on as a marker text.
 */
#include "diy/diy_pricing.h"

#include "base/number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvelo {

QString SubtotalText(const QString& unitPrice, const QString& quantity) {
  const double subtotal = ToNumber(unitPrice) * ToNumber(quantity);
  return std::isfinite(subtotal) ? NumberToText(subtotal) : QString::fromUtf8(kPriceOutOfRange);
}

QString TotalText(const QStringList& subtotals) {
  const QString outOfRange = QString::fromUtf8(kPriceOutOfRange);
  double sum = 0;
  for (const QString& subtotal : subtotals) {
    // Checked before ToNumber(), which would count the marker as 0.
    if (subtotal == outOfRange) return outOfRange;
    sum += ToNumber(subtotal);
  }
  const double whole = std::trunc(sum);  // NaN and infinities stay what they are
  // Negated so that NaN, which fails every comparison, is also rejected before the cast.
  // 2147483647.9 still passes, cut to 2147483647.
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())) {
    return outOfRange;
  }
  return QString::number(static_cast<std::int32_t>(whole));
}

}  // namespace tarvelo
