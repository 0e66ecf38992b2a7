#pragma once

#include <QString>

namespace tarvelo {

class PriceDbRecordSet;

// What a phone's details show: its description and picture address, both empty when no row
// matches.
struct PhoneDetails {
  QString description;
  QString pictureAddress;
};

// Reopens the record set on the whole 手机表 and reads the first row whose "机型" is `model`.
PhoneDetails ReadPhoneDetails(PriceDbRecordSet& records, const QString& model);

// The description label's text: "简  介:" and the description.
QString PhoneDescriptionText(const PhoneDetails& details);

}  // namespace tarvelo
