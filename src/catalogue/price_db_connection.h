#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/price_db_converter_process.h"
#include "catalogue/price_db_open_result.h"
#include "catalogue/sqlite_handle.h"

namespace tarvelo {

struct PriceDbOpenOptions {
  PriceDbConverter converter;
  // Keep the converted copy next to the file (price_db_kept_copy.h), for the program's own
  // downloaded copy; tools that look at a file once leave nothing behind.
  bool keepConvertedCopy = false;
};

// The connection to the price database file (the connection control of the main window). The
// file is never read in this process: the converter reads it in a process of its own into a SQLite
// copy, which the connection opens read-only. The file itself is not held open, so it can be
// replaced by a download while the program runs. Used from one thread only.
class PriceDbConnection {
 public:
  explicit PriceDbConnection(PriceDbOpenOptions options = {});

  // Closes the connection if it is open, then opens the file with the database password.
  // Failures are silent for the user; the result says what went wrong.
  PriceDbOpenResult OpenConnection(const QString& path, const QString& password);
  void CloseConnection();

  bool isOpen() const { return database_ != nullptr; }
  // Null while the connection is closed.
  sqlite3* database() const { return database_.get(); }
  // Why the last open failed, until the connection is closed or opened again; none otherwise.
  const PriceDbOpenResult& openFailure() const { return openFailure_; }
  int jetVersion() const { return jetVersion_; }
  QStringList tableNames() const { return tableNames_; }

 private:
  PriceDbOpenOptions options_;
  SqliteDatabase database_;
  PriceDbOpenResult openFailure_;
  int jetVersion_ = 0;
  QStringList tableNames_;
};

}  // namespace tarvelo
