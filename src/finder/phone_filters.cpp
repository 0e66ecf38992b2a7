/*
 * Joins the three groups' conditions into one; each must be non-empty, or a bare "and" remains.
 */
#include "finder/phone_filters.h"

namespace tarvelo {

QString PhoneFilterCondition(const std::array<QString, kPhoneGroupCount>& conditions) {
  return conditions[kPhoneBrandGroup] + QStringLiteral("  and ") + conditions[kPhonePriceGroup] +
         QStringLiteral(" and ") + conditions[kPhoneSystemGroup];
}

}  // namespace tarvelo
