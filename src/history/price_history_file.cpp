#include "history/price_history_file.h"

#include <QDir>
#include <QStandardPaths>

#include "catalogue/sqlite_sql.h"
#include "history/history_sql.h"

namespace tarvelo {
namespace {

constexpr char kFileName[] = "price_history.sqlite";

// A model is its table, brand and model text, its id a hash of them; prices keep the text the
// database held. Prices are keyed by version first: recording appends, pruning and comparing read
// whole versions.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS versions(
  id INTEGER PRIMARY KEY, version TEXT NOT NULL UNIQUE, recorded TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS models(
  id INTEGER PRIMARY KEY, tbl TEXT NOT NULL, brand TEXT NOT NULL, model TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS prices(
  version INTEGER NOT NULL, model INTEGER NOT NULL, price TEXT NOT NULL,
  PRIMARY KEY(version, model)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS alerts(
  model INTEGER PRIMARY KEY, target REAL NOT NULL, met_version TEXT);
)sql";

}  // namespace

QString PriceHistoryPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QLatin1String(kFileName));
}

SqliteDatabase OpenPriceHistory(const QString& path, QString& error) {
  SqliteDatabase database = OpenOwnerOnlyDatabase(path, error);
  if (database == nullptr) return nullptr;
  // Readers on the UI thread go on while the worker records a version.
  sqlite3_busy_timeout(database.get(), 2000);
  if (!ExecuteSql(database.get(),
                  "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                  "PRAGMA temp_store=MEMORY;") ||
      !ExecuteSql(database.get(), kSchema)) {
    error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(database.get())));
    return nullptr;
  }
  return database;
}

}  // namespace tarvelo
