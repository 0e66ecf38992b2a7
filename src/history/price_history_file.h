#pragma once

#include <QString>

#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// The history file in the user's data folder: price_history.sqlite.
QString PriceHistoryPath();

// Opens (creating when missing) the history file with its tables. The folder is made the
// owner's alone (0700) and the file is created 0600: what a customer watches is nobody else's
// business. Null with the reason on failure.
SqliteDatabase OpenPriceHistory(const QString& path, QString& error);

}  // namespace tarvelo
