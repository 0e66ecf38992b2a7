/*
 * Chooses the account store from the form of the location, opens it and brings in an old account
 * file before anyone gets to use it.
 */
#include "admin/server/account_database.h"

#include <QDir>

#include "admin/server/account_file_import.h"
#include "admin/server/postgres_accounts.h"
#include "admin/server/sqlite_accounts.h"

namespace tarvelo::admin::server {

QString DefaultAccountFile(const QString& root) {
  return QDir(root).filePath(QStringLiteral("accounts.sqlite"));
}

std::unique_ptr<AccountDatabase> OpenAccountDatabase(const QString& root, const QString& location,
                                                     const std::function<void(const QString&)>& log,
                                                     QString& error) {
  std::unique_ptr<AccountDatabase> database;
  // Only these two prefixes select PostgreSQL; any other text is taken as a SQLite file path.
  if (location.startsWith(QLatin1String("postgresql://")) ||
      location.startsWith(QLatin1String("postgres://"))) {
    database = PostgresAccounts::open(location, error);
  } else {
    database =
        SqliteAccounts::open(location.isEmpty() ? DefaultAccountFile(root) : location, error);
  }
  // A failed import also closes the opened database, so the caller never runs with accounts
  // missing.
  if (!database || !ImportAccountFile(root, *database, log, error)) return nullptr;
  return database;
}

}  // namespace tarvelo::admin::server
