/*
 * Picks the UTF-8 status text for a download reason or a version; a reason other than kOlder gets
 * the missing notice.
 */
#include "catalogue/price_db_status_text.h"

namespace tarvelo {

QString PriceDbNotice(PriceDbDownloadReason reason) {
  switch (reason) {
    case PriceDbDownloadReason::kOlder:
      return QString::fromUtf8(kPriceDbOlderNotice);
    case PriceDbDownloadReason::kMissing:
      break;
  }
  return QString::fromUtf8(kPriceDbMissingNotice);
}

QString PriceDbVersionLine(const QString& priceDbVersion) {
  return QString::fromUtf8(kPriceDbVersionLinePrefix) + priceDbVersion;
}

}  // namespace tarvelo
