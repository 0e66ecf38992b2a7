/*
 * Stores target prices per model in the history database and finds those a new version has
 * reached. An alert is armed while its met_version is NULL: SetPriceAlert writes NULL,
 * CheckPriceAlerts reads only such alerts and then fills in the version. ModelId turns a key into
 * the row id everywhere, so the alerts, models and prices tables meet on the same number.
 */
#include "history/price_alerts.h"

#include <QStringList>

#include "base/number_text.h"
#include "catalogue/sqlite_sql.h"
#include "history/catalogue_tables.h"

namespace tarvelo {

bool SetPriceAlert(sqlite3* history, const ModelKey& key, double target) {
  // The model may be one the history has not listed yet.
  const SqliteStatement model = PrepareSql(
      history,
      QStringLiteral("INSERT OR IGNORE INTO models(id, tbl, brand, model) VALUES(?, ?, ?, ?)"));
  // Replacing the row also clears met_version, which arms an alert that had already fired.
  const SqliteStatement alert = PrepareSql(
      history, QStringLiteral(
                   "INSERT OR REPLACE INTO alerts(model, target, met_version) VALUES(?, ?, NULL)"));
  if (!model || !alert) return false;
  sqlite3_bind_int64(model.get(), 1, ModelId(key));
  BindText(model.get(), 2, key.table);
  BindText(model.get(), 3, key.brand);
  BindText(model.get(), 4, key.model);
  sqlite3_bind_int64(alert.get(), 1, ModelId(key));
  sqlite3_bind_double(alert.get(), 2, target);
  // The model row goes in first, and the alert is not written if that fails; CheckPriceAlerts
  // joins alerts to models and would not see an alert without its model.
  return sqlite3_step(model.get()) == SQLITE_DONE && sqlite3_step(alert.get()) == SQLITE_DONE;
}

bool RemovePriceAlert(sqlite3* history, const ModelKey& key) {
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("DELETE FROM alerts WHERE model = ?"));
  if (!statement) return false;
  sqlite3_bind_int64(statement.get(), 1, ModelId(key));
  // Deleting nothing also ends in SQLITE_DONE, so removing an alert that does not exist returns
  // true.
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

std::optional<double> PriceAlertTarget(sqlite3* history, const ModelKey& key) {
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("SELECT target FROM alerts WHERE model = ?"));
  if (!statement) return std::nullopt;
  sqlite3_bind_int64(statement.get(), 1, ModelId(key));
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_double(statement.get(), 0);
}

std::vector<PriceAlert> CheckPriceAlerts(sqlite3* history, qint64 versionId, const QString& version,
                                         const PriceMarkups& markups) {
  std::vector<PriceAlert> met;
  {
    // The inner joins leave out a model without a price in this version; its alert stays armed.
    // The block finalizes the statement before the updates below change the table it reads.
    const SqliteStatement statement = PrepareSql(
        history, QStringLiteral("SELECT m.tbl, m.brand, m.model, a.target, p.price FROM alerts a "
                                "JOIN models m ON m.id = a.model "
                                "JOIN prices p ON p.version = ? AND p.model = a.model "
                                "WHERE a.met_version IS NULL"));
    if (!statement) return met;
    sqlite3_bind_int64(statement.get(), 1, versionId);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
      PriceAlert alert{{ColumnText(statement.get(), 0), ColumnText(statement.get(), 1),
                        ColumnText(statement.get(), 2)},
                       sqlite3_column_double(statement.get(), 3),
                       {}};
      alert.shownPrice = ShownPrice(alert.key.table, ColumnText(statement.get(), 4), markups);
      // The target is compared with the price after markup: with a target of 100, a stored 95
      // shown as 105 does not fire. The tolerance lets a price equal to the target count despite
      // floating-point rounding.
      if (ToNumber(alert.shownPrice) <= alert.target + kNumberTolerance) {
        met.push_back(std::move(alert));
      }
    }
  }
  const SqliteStatement mark =
      PrepareSql(history, QStringLiteral("UPDATE alerts SET met_version = ? WHERE model = ?"));
  for (const PriceAlert& alert : met) {
    BindText(mark.get(), 1, version);
    sqlite3_bind_int64(mark.get(), 2, ModelId(alert.key));
    sqlite3_step(mark.get());
    // A stepped statement must be reset before new values can be bound for the next alert.
    sqlite3_reset(mark.get());
  }
  return met;
}

QString PriceAlertNotice(const std::vector<PriceAlert>& met) {
  QStringList lines;
  for (const PriceAlert& alert : met) {
    // An empty brand would leave a space at the front of the line, which trimmed removes.
    lines << QStringLiteral("%1 %2 现价%3元，已到提醒价%4元")
                 .arg(alert.key.brand, alert.key.model, alert.shownPrice,
                      NumberToText(alert.target))
                 .trimmed();
  }
  return lines.join('\n');
}

}  // namespace tarvelo
