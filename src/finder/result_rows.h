#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tarvelo {

class PriceDbRecordSet;

// A row of a finder's result list, column by column.
using ResultRow = std::array<QString, 3>;

// What a finder reads for its list: the database column behind each list column, the column
// whose empty value skips a row, and the markup added to the price in list column 2 (none: the
// price as stored).
struct ResultRowReading {
  std::array<const char*, 3> columns;
  std::size_t keyColumn;
  std::optional<QString> priceMarkup;
};

// The rows of the open result, walked from the first row as every browsing window walks it;
// a query that failed gives none.
std::vector<ResultRow> ReadResultRows(PriceDbRecordSet& records, const ResultRowReading& reading);

}  // namespace tarvelo
