/*
 * Resolves a query's result into the three texts per row that a finder's list shows, and builds
 * the queries that feed it. Column names become field numbers and rows without a key are dropped
 * once, at construction. After that a list row goes through kept_ to a result row and a list
 * column through fields_ to a field, and the text is made on request.
 */
#include "finder/result_rows.h"

#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"

namespace tarvelo {

ResultRows::ResultRows(PriceDbResult result, const ResultRowReading& reading)
    : result_(std::move(result)), priceMarkup_(reading.priceMarkup) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = result_.fieldIndex(QString::fromUtf8(reading.columns[i]));
  }
  const int key = fields_[reading.keyColumn];
  // A row whose key is empty, or a result without the key column, lists nothing.
  if (key < 0) return;
  kept_.reserve(static_cast<std::size_t>(result_.rowCount));
  // With result rows 0, 1 and 2 and an empty key in row 1, kept_ holds 0 and 2, so list row 1
  // reads result row 2.
  for (qsizetype row = 0; row < result_.rowCount; ++row) {
    if (!result_.cell(row, key).isEmpty()) kept_.push_back(row);
  }
}

QString ResultRows::text(std::size_t row, std::size_t column) const {
  const int field = fields_[column];
  // A column the result lacks shows as empty text; only a missing key column empties the list.
  if (field < 0) return {};
  const QString stored = QString::fromUtf8(result_.cell(kept_[row], field));
  return column == kPriceColumn && priceMarkup_ ? MarkedUpPrice(stored, *priceMarkup_) : stored;
}

ResultRow ResultRows::row(std::size_t row) const {
  return {text(row, 0), text(row, 1), text(row, 2)};
}

ResultRows ReadResultRows(const PriceDbRecordSet& records, const ResultRowReading& reading) {
  if (!records.isOpen()) return {};
  return ResultRows(records.result(), reading);
}

namespace {

QString ListedColumns(const ResultRowReading& reading) {
  QStringList columns;
  for (const char* column : reading.columns) columns.append(QString::fromUtf8(column));
  return columns.join(QLatin1Char(','));
}

}  // namespace

QString ListedColumnsQuery(const ResultRowReading& reading, const QString& statement) {
  // SQLite flattens the subquery: the rows come as the statement alone would give them.
  return QStringLiteral("select %1 from (%2)").arg(ListedColumns(reading), statement);
}

QString ListedColumnsSelect(const ResultRowReading& reading, const char* table,
                            const QString& condition) {
  // The four-argument arg fills all markers in one pass, so a "%1" inside the condition stays
  // plain text.
  return QStringLiteral("select %1 from %2 where %3 %4")
      .arg(ListedColumns(reading), QString::fromUtf8(table), condition,
           QLatin1String(kInStoredOrder));
}

}  // namespace tarvelo
