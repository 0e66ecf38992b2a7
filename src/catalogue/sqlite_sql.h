#pragma once

#include <QString>

#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// Small helpers over SQLite's C interface.
SqliteStatement PrepareSql(sqlite3* database, const QString& sql);
QString ColumnText(sqlite3_stmt* statement, int column);
void BindText(sqlite3_stmt* statement, int index, const QString& text);
// Runs statements that return no rows; false on the first failure.
bool ExecuteSql(sqlite3* database, const char* sql);
// A table's or column's name as SQL reads it: in double quotes, a double quote in it doubled.
QString QuotedSqlName(const QString& name);

}  // namespace tarvelo
