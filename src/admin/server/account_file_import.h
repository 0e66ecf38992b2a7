#pragma once

#include "admin/server/account_database.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tarvelo::admin::server {

// The account file of the earlier servers: ROOT/accounts.json, {"accounts": [{"name",
// "passwordHash", "level", "qq", "telephone", "address", "registered"}, ...]}.
QString AccountFilePath(const QString& root);

// Every account of the file; nothing when it is damaged (reason in `error`): not JSON, an entry
// without a name or a hash, a field that is no text, a name twice.
std::optional<QList<AccountRecord>> ReadAccountFile(const QString& path, QString& error);

// Moves the root's account file, when there is one, into the database: all of it in one
// transaction, then the file is renamed to ACCOUNTS.imported (or, when that exists, a name with the
// time) beside it so that it is imported once, and `log` says so. An account the database holds
// already is kept as stored. False when the file is damaged or the import failed: then the file
// stays as it is and the database unchanged.
bool ImportAccountFile(const QString& root, AccountDatabase& database,
                       const std::function<void(const QString&)>& log, QString& error);

}  // namespace tarvelo::admin::server
