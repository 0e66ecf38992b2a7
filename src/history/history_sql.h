#pragma once

#include <QString>

#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// Opens (creating when missing) a SQLite file of the client's own. Its folder is made the owner's
// alone (0700) and the file is created 0600: what a customer keeps is nobody else's business.
// Null with the reason on failure.
SqliteDatabase OpenOwnerOnlyDatabase(const QString& path, QString& error);

// Small helpers over SQLite's C interface for the client's own files.
SqliteStatement PrepareSql(sqlite3* database, const QString& sql);
QString ColumnText(sqlite3_stmt* statement, int column);
void BindText(sqlite3_stmt* statement, int index, const QString& text);
// Runs statements that return no rows; false on the first failure.
bool ExecuteSql(sqlite3* database, const char* sql);

}  // namespace tarvelo
