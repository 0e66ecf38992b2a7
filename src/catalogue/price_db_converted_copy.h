#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/price_db_open_result.h"
#include "catalogue/sqlite_handle.h"

namespace tarvelo {

struct ConvertedCopy {
  SqliteDatabase database;  // null on failure
  QStringList tableNames;   // in the source file's catalogue order
  PriceDbOpenResult error;

  static ConvertedCopy failed(const QString& reason,
                              PriceDbOpenFailure failure = PriceDbOpenFailure::kUnreadable) {
    ConvertedCopy copy;
    copy.error = {failure, reason};
    return copy;
  }
};

// Opens a SQLite file written by the converter, read-only, with the engine's text rules. The
// file must carry the converter's application id and format and hold nothing but tables and
// indexes: a copy left by anything else, or by a converter that misbehaved, could otherwise run
// statements of its own (triggers, views) inside the program.
ConvertedCopy OpenConvertedCopy(const QString& sqlitePath);

}  // namespace tarvelo
