#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/price_db_loader.h"
#include "catalogue/price_db_open_result.h"

namespace tarvelo {

// The connection to the price database file (the connection control of the main window). The
// whole file is read when the connection opens; the file itself is not held open afterwards, so
// it can be replaced by a download while the program runs. Used from one thread only.
class PriceDbConnection {
 public:
  // Closes the connection if it is open, then opens the file with the database password.
  // Failures are silent for the user; the result says what went wrong.
  PriceDbOpenResult OpenConnection(const QString& path, const QString& password);
  void CloseConnection();

  bool isOpen() const { return loaded_.database != nullptr; }
  // Null while the connection is closed.
  sqlite3* database() const { return loaded_.database.get(); }
  int jetVersion() const { return loaded_.jetVersion; }
  QStringList tableNames() const { return loaded_.tableNames; }

 private:
  LoadedPriceDb loaded_;
};

}  // namespace tarvelo
