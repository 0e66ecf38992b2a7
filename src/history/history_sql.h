#pragma once

#include <QString>

#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// Opens (creating when missing) a SQLite file of the client's own. Its folder is made the owner's
// alone (0700) and the file is created 0600: what a customer keeps is nobody else's business.
// Null with the reason on failure.
SqliteDatabase OpenOwnerOnlyDatabase(const QString& path, QString& error);

}  // namespace tarvelo
