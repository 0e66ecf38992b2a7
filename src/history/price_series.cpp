/*
 * Looks up the history by model: one query follows a known key through the versions, the other
 * finds the brand that completes a key from table and model name. Both give an empty result when
 * the statement cannot be prepared.
 */
#include "history/price_series.h"

#include "catalogue/sqlite_sql.h"

namespace tarvelo {

std::vector<PricePoint> ReadPriceSeries(sqlite3* history, const ModelKey& key) {
  std::vector<PricePoint> points;
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("SELECT v.version, p.price FROM versions v JOIN prices p "
                                         "ON p.version = v.id AND p.model = ? ORDER BY v.id"));
  if (!statement) return points;
  sqlite3_bind_int64(statement.get(), 1, ModelId(key));
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    points.push_back({ColumnText(statement.get(), 0), ColumnText(statement.get(), 1)});
  }
  return points;
}

std::optional<ModelKey> FindModelByName(sqlite3* history, const QString& table,
                                        const QString& model, const QString& price) {
  // IS NOT yields 0 for the wanted price and 1 for another price or a null, so a match sorts
  // first: prices 120, 100 and none, with 100 wanted, rank 1, 0, 1. The version test belongs in
  // the join; in WHERE it would drop models the newest version does not list.
  const SqliteStatement statement = PrepareSql(
      history, QStringLiteral("SELECT m.brand FROM models m LEFT JOIN prices p ON p.model = m.id "
                              "AND p.version = (SELECT max(id) FROM versions) "
                              "WHERE m.tbl = ? AND m.model = ? "
                              "ORDER BY p.price IS NOT ? LIMIT 1"));
  if (!statement) return std::nullopt;
  BindText(statement.get(), 1, table);
  BindText(statement.get(), 2, model);
  BindText(statement.get(), 3, price);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  return ModelKey{table, ColumnText(statement.get(), 0), model};
}

}  // namespace tarvelo
