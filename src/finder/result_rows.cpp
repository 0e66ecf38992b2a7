#include "finder/result_rows.h"

#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"

namespace tarvelo {

std::vector<ResultRow> ReadResultRows(PriceDbRecordSet& records, const ResultRowReading& reading) {
  std::vector<ResultRow> rows;
  if (!records.isOpen()) return rows;
  rows.reserve(static_cast<std::size_t>(records.rowCount()));
  const std::array<QString, 3> columns = {QString::fromUtf8(reading.columns[0]),
                                          QString::fromUtf8(reading.columns[1]),
                                          QString::fromUtf8(reading.columns[2])};
  records.MoveFirst();
  // The move from the last row onto the end succeeds: the last pass reads empty texts and adds
  // nothing.
  do {
    ResultRow row;
    for (std::size_t i = 0; i < row.size(); ++i) records.ReadText(columns[i], row[i]);
    if (row[reading.keyColumn].isEmpty()) continue;
    if (reading.priceMarkup) row[2] = MarkedUpPrice(row[2], *reading.priceMarkup);
    rows.push_back(std::move(row));
  } while (records.MoveNext());
  return rows;
}

}  // namespace tarvelo
