#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "catalogue/price_markup.h"
#include "history/priced_rows.h"

namespace tarvelo {

// "降价提醒": a target price for one model, in the history file, so it outlives the program.
struct PriceAlert {
  ModelKey key;
  double target = 0;
  QString shownPrice;  // the price that met it, as the windows show it; empty until met
};

// Sets (or replaces, armed again) the alert of `key`.
bool SetPriceAlert(sqlite3* history, const ModelKey& key, double target);
bool RemovePriceAlert(sqlite3* history, const ModelKey& key);
// The target of the alert of `key`, if it has one.
std::optional<double> PriceAlertTarget(sqlite3* history, const ModelKey& key);

// After a new version (`versionId`, `version`): the alerts not met before whose model's price in
// that version, with the member level's markup, is at or below the target. They are marked met
// with the version, so each fires once.
std::vector<PriceAlert> CheckPriceAlerts(sqlite3* history, qint64 versionId, const QString& version,
                                         const PriceMarkups& markups);

// The notification's text for alerts that fired.
QString PriceAlertNotice(const std::vector<PriceAlert>& met);

}  // namespace tarvelo
