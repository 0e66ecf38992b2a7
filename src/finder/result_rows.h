#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "catalogue/price_db_result.h"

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

// The rows of a finder's result, in the order of the query. They keep the query's cells as read
// and make a row's texts, markup included, only when the row is asked for: a list of thousands
// shows a screenful.
class ResultRows {
 public:
  // The list column that shows the price, markup added.
  static constexpr std::size_t kPriceColumn = 2;

  ResultRows() = default;
  ResultRows(PriceDbResult result, const ResultRowReading& reading);

  std::size_t size() const { return kept_.size(); }
  QString text(std::size_t row, std::size_t column) const;
  ResultRow row(std::size_t row) const;

 private:
  PriceDbResult result_;
  std::array<int, 3> fields_{-1, -1, -1};
  std::vector<qsizetype> kept_;  // the result's rows that are listed
  std::optional<QString> priceMarkup_;
};

// The rows of the open result, walked from the first row as every browsing window walks it;
// a query that failed gives none.
ResultRows ReadResultRows(const PriceDbRecordSet& records, const ResultRowReading& reading);

// The list reads its own columns only: the other columns of a wide table would be read for
// nothing. The list's columns of the rows of a complete `statement`, in the order it gives them:
QString ListedColumnsQuery(const ResultRowReading& reading, const QString& statement);
// The list's columns of the rows of `table` that meet `condition`, in stored order, as Select
// would give them (its ? markers take Select's values).
QString ListedColumnsSelect(const ResultRowReading& reading, const char* table,
                            const QString& condition);

}  // namespace tarvelo
