/*
 * Looks a phone up by its model through the shared record set and collects what the details show;
 * a table that does not open leaves both texts empty.
 */
#include "finder/phone_details.h"

#include "catalogue/price_db_record_set.h"
#include "finder/phone_filters.h"

namespace tarvelo {

PhoneDetails ReadPhoneDetails(PriceDbRecordSet& records, const QString& model) {
  PhoneDetails details;
  if (!records.OpenTable(QString::fromUtf8(kPhoneTable))) return details;
  // The search comes before the reads, which name a column but no row.
  records.FindFirst(QStringLiteral("机型"), model);
  records.ReadText(QStringLiteral("简介"), details.description);
  records.ReadText(QStringLiteral("图片地址"), details.pictureAddress);
  return details;
}

QString PhoneDescriptionText(const PhoneDetails& details) {
  return QStringLiteral("简  介:") + details.description;
}

}  // namespace tarvelo
