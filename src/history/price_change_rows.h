#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "catalogue/price_markup.h"
#include "history/price_changes.h"

namespace tarvelo {

// The "价格变动" window's columns.
inline constexpr const char* kPriceChangeColumns[] = {"类别", "品牌", "型号", "原价",
                                                      "现价", "差价", "幅度", "状态"};
inline constexpr int kPriceChangeColumnCount = 8;

// One line of the "价格变动" window, with the prices as the catalogue windows show them (the
// member level's markup added) and the figures it sorts by.
struct PriceChangeRow {
  ModelKey key;
  QStringList texts;                 // one per column
  std::optional<double> difference;  // new minus old; none for new and gone models
  std::optional<double> percentage;  // of the old price
};

// The rows for `changes`; `alertMet` says which models reached their alert's target price.
std::vector<PriceChangeRow> PriceChangeRows(const std::vector<PriceChange>& changes,
                                            const PriceMarkups& markups,
                                            const std::vector<ModelKey>& alertMet = {});

// The rows as text to paste elsewhere: a line of column names, then a line per row, the columns
// separated by tabs.
QString PriceChangesText(const std::vector<QStringList>& rows);

}  // namespace tarvelo
