#include "history/price_recording.h"

#include <algorithm>
#include <utility>

#include "catalogue/sqlite_sql.h"

namespace tarvelo {
namespace {

std::vector<qint64> KnownModels(sqlite3* history) {
  std::vector<qint64> ids;
  const SqliteStatement statement = PrepareSql(history, QStringLiteral("SELECT id FROM models"));
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    ids.push_back(sqlite3_column_int64(statement.get(), 0));
  }
  return ids;  // in id order
}

// A model's id is a hash of its identity, so that recording looks no id up in the file; the
// rows are written in id order, so that a version's prices are appended rather than spread over
// the table, and only models not known yet are written with their texts.
bool InsertPrices(sqlite3* history, qint64 versionId, const std::vector<PricedRow>& rows) {
  const SqliteStatement addModel =
      PrepareSql(history, QStringLiteral("INSERT OR IGNORE INTO models(id, tbl, brand, model) "
                                         "VALUES(?, ?, ?, ?)"));
  // A model listed twice keeps its first price, as the catalogue windows find the first row.
  const SqliteStatement addPrice = PrepareSql(
      history,
      QStringLiteral("INSERT OR IGNORE INTO prices(version, model, price) VALUES(?, ?, ?)"));
  if (!addModel || !addPrice) return false;
  std::vector<std::pair<qint64, std::size_t>> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order.emplace_back(ModelId(rows[i].key), i);
  std::sort(order.begin(), order.end());
  const std::vector<qint64> known = KnownModels(history);
  sqlite3_bind_int64(addPrice.get(), 1, versionId);
  for (const auto& [id, index] : order) {
    const PricedRow& row = rows[index];
    if (!std::binary_search(known.begin(), known.end(), id)) {
      sqlite3_bind_int64(addModel.get(), 1, id);
      BindText(addModel.get(), 2, row.key.table);
      BindText(addModel.get(), 3, row.key.brand);
      BindText(addModel.get(), 4, row.key.model);
      if (sqlite3_step(addModel.get()) != SQLITE_DONE) return false;
      sqlite3_reset(addModel.get());
    }
    sqlite3_bind_int64(addPrice.get(), 2, id);
    BindText(addPrice.get(), 3, row.price);
    if (sqlite3_step(addPrice.get()) != SQLITE_DONE) return false;
    sqlite3_reset(addPrice.get());
  }
  return true;
}

// Drops the versions beyond the newest `kept`, their prices, and the models that no kept
// version lists and no alert watches. Only models of a dropped version that the newest one
// does not list can have become unlisted, so only those are looked for in the kept versions.
bool Prune(sqlite3* history, qint64 newest, int kept) {
  const SqliteStatement oldest = PrepareSql(
      history, QStringLiteral("SELECT id FROM versions ORDER BY id DESC LIMIT 1 OFFSET ?"));
  if (!oldest) return false;
  sqlite3_bind_int(oldest.get(), 1, kept - 1);
  if (sqlite3_step(oldest.get()) != SQLITE_ROW) return true;  // no more than `kept`
  const QByteArray below = QByteArray::number(sqlite3_column_int64(oldest.get(), 0));
  const QByteArray sql =
      "CREATE TEMP TABLE IF NOT EXISTS unlisted(model INTEGER PRIMARY KEY);"
      "DELETE FROM unlisted;"
      "INSERT INTO unlisted SELECT model FROM prices WHERE version < " +
      below + " EXCEPT SELECT model FROM prices WHERE version = " + QByteArray::number(newest) +
      ";"
      "DELETE FROM prices WHERE version < " +
      below +
      ";"
      "DELETE FROM versions WHERE id < " +
      below +
      ";"
      "DELETE FROM models WHERE id IN (SELECT model FROM unlisted) "
      "AND NOT EXISTS (SELECT 1 FROM prices WHERE version IN (SELECT id FROM versions) "
      "AND prices.model = models.id) AND id NOT IN (SELECT model FROM alerts);";
  return ExecuteSql(history, sql.constData());
}

std::optional<qint64> PreviousVersion(sqlite3* history, qint64 id) {
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("SELECT max(id) FROM versions WHERE id < ?"));
  sqlite3_bind_int64(statement.get(), 1, id);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW ||
      sqlite3_column_type(statement.get(), 0) == SQLITE_NULL) {
    return std::nullopt;
  }
  return sqlite3_column_int64(statement.get(), 0);
}

}  // namespace

std::optional<qint64> RecordedVersionId(sqlite3* history, const QString& version) {
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("SELECT id FROM versions WHERE version = ?"));
  if (!statement) return std::nullopt;
  BindText(statement.get(), 1, version);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(statement.get(), 0);
}

QString RecordedVersionText(sqlite3* history, qint64 id) {
  const SqliteStatement statement =
      PrepareSql(history, QStringLiteral("SELECT version FROM versions WHERE id = ?"));
  if (!statement) return {};
  sqlite3_bind_int64(statement.get(), 1, id);
  return sqlite3_step(statement.get()) == SQLITE_ROW ? ColumnText(statement.get(), 0) : QString();
}

std::optional<RecordedVersion> RecordPriceVersion(sqlite3* history, const QString& version,
                                                  const std::vector<PricedRow>& rows,
                                                  const QDateTime& at, int kept) {
  if (const std::optional<qint64> id = RecordedVersionId(history, version)) {
    return RecordedVersion{*id, false, PreviousVersion(history, *id)};
  }
  if (!ExecuteSql(history, "BEGIN IMMEDIATE")) return std::nullopt;
  const SqliteStatement addVersion =
      PrepareSql(history, QStringLiteral("INSERT INTO versions(version, recorded) VALUES(?, ?)"));
  bool written = false;
  qint64 id = 0;
  if (addVersion) {
    BindText(addVersion.get(), 1, version);
    BindText(addVersion.get(), 2, at.toUTC().toString(Qt::ISODate));
    written = sqlite3_step(addVersion.get()) == SQLITE_DONE;
    id = sqlite3_last_insert_rowid(history);
  }
  written = written && InsertPrices(history, id, rows) && Prune(history, id, kept);
  if (!written || !ExecuteSql(history, "COMMIT")) {
    ExecuteSql(history, "ROLLBACK");
    return std::nullopt;
  }
  return RecordedVersion{id, true, PreviousVersion(history, id)};
}

}  // namespace tarvelo
