#include "history/history_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/owner_only_file.h"

namespace tarvelo {

SqliteStatement PrepareSql(sqlite3* database, const QString& sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare16_v2(database, sql.utf16(), -1, &raw, nullptr);
  return SqliteStatement(raw);
}

QString ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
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

SqliteDatabase OpenOwnerOnlyDatabase(const QString& path, QString& error) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder) ||
      !QFile::setPermissions(
          folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    error = QStringLiteral("%1: cannot create the folder").arg(folder);
    return nullptr;
  }
  // Created owner-only before SQLite sees it; SQLite gives its journal files the mode of the
  // database file.
  if (!QFile::exists(path) && !CreateOwnerOnlyFile(path, {}, error)) return nullptr;
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  SqliteDatabase database(raw);
  if (opened != SQLITE_OK) {
    error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errstr(opened)));
    return nullptr;
  }
  return database;
}

}  // namespace tarvelo
