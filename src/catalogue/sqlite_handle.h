/*
 * Gives SQLite handles single owners; statements must be released before their database, since
 * sqlite3_close refuses while one is unfinalized.
 */
#pragma once

#include <sqlite3.h>

#include <memory>

namespace tarvelo {

struct SqliteCloser {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;

struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

}  // namespace tarvelo
