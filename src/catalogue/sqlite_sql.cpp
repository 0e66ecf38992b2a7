/*
 * Passes QString's UTF-16 buffers straight to SQLite and reads text back the same way; a failed
 * prepare shows as a null statement, which callers must check.
 */
#include "catalogue/sqlite_sql.h"

namespace tarvelo {

SqliteStatement PrepareSql(sqlite3* database, const QString& sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare16_v2(database, sql.utf16(), -1, &raw, nullptr);
  return SqliteStatement(raw);
}

QString ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
  // The length comes in bytes, two per UTF-16 unit: 6 bytes make 3 units. Null gives a null
  // QString.
  return text == nullptr ? QString()
                         : QString::fromUtf16(text, sqlite3_column_bytes16(statement, column) / 2);
}

void BindText(sqlite3_stmt* statement, int index, const QString& text) {
  sqlite3_bind_text16(statement, index, text.utf16(), static_cast<int>(text.size() * 2),
                      SQLITE_TRANSIENT);
}

bool ExecuteSql(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString QuotedSqlName(const QString& name) {
  // For example, a"b becomes "a""b".
  return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
         QLatin1Char('"');
}

}  // namespace tarvelo
