#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/price_db_open_result.h"
#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// A price database file loaded into an in-memory SQLite database that answers the catalogue's
// statements: one SQL table per user table of the file, same names, same columns, rows in stored
// order.
struct LoadedPriceDb {
  PriceDbOpenResult result;
  SqliteDatabase database;  // null unless `result` is a success
  int jetVersion = 0;       // 3 or 4
  QStringList tableNames;   // in the file's catalogue order
};

// Checks the header and the database password (compared exactly, case included, as the engine
// does), then reads every user table of the file.
LoadedPriceDb LoadPriceDb(const QString& path, const QString& password);

}  // namespace tarvelo
