#pragma once

#include "catalogue/price_markup.h"
#include "diy/diy_build.h"

#include <QString>

#include <vector>

namespace tarvelo {

class DiyCatalogue;

// A build priced against today's price database.
struct PricedBuild {
  QString total;               // as the configurator shows a total
  std::vector<DiyRowId> gone;  // rows whose chosen model is no longer listed
};

// Prices `build` the way the configurator does when it restores it: each row's brand and model
// are looked for in the lists the window would offer today (the platform's, the brand's), a model
// no longer listed counts 0, and a listed one costs its database price with the member's markup
// times the row's quantity.
PricedBuild PriceBuild(DiyCatalogue& catalogue, const PriceMarkups& markups, const DiyBuild& build);

// Today's total less the saved one, as a signed whole number ("+50", "-120", "0"); empty when
// either total is not a number (超出计算范围).
QString TotalDifference(const QString& then, const QString& now);

// The gone rows of `build` as a user reads them: "显卡 七彩虹 C2、内存 D3 4G".
QString GoneModelsText(const DiyBuild& build, const std::vector<DiyRowId>& gone);

}  // namespace tarvelo
