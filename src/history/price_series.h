#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "history/priced_rows.h"

namespace tarvelo {

// A model's price in one kept version, as the database held it.
struct PricePoint {
  QString version;
  QString price;
};

// The model's prices over the kept versions, oldest first; versions that did not list it are
// left out.
std::vector<PricePoint> ReadPriceSeries(sqlite3* history, const ModelKey& key);

// The history's model of `table` named `model`, for windows that do not show the brand (the
// phone finder lists a model once per brand): the one whose price in the newest version is
// `price`, else any of that name.
std::optional<ModelKey> FindModelByName(sqlite3* history, const QString& table,
                                        const QString& model, const QString& price);

}  // namespace tarvelo
