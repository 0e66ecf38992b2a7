/*
 * Compares versions numerically: local 3 against announced 5 gives kOlder, while a shortfall
 * within kNumberTolerance counts as equal and needs no download.
 */
#include "catalogue/price_db_version_rule.h"

#include "base/number_text.h"

namespace tarvelo {

std::optional<PriceDbDownloadReason> PriceDbDownloadNeeded(
    const std::optional<QString>& priceDbVersion, const QString& latestDbVersion) {
  if (!priceDbVersion || priceDbVersion->isEmpty()) return PriceDbDownloadReason::kMissing;
  if (ToNumber(*priceDbVersion) - ToNumber(latestDbVersion) < -kNumberTolerance) {
    return PriceDbDownloadReason::kOlder;
  }
  return std::nullopt;
}

}  // namespace tarvelo
