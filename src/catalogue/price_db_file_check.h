#pragma once

#include <QString>

#include "catalogue/price_db_open_result.h"

namespace tarvelo {

struct PriceDbFileCheck {
  PriceDbOpenResult result;
  int jetVersion = 0;  // 3 or 4 when the check passed
};

// What can be told of a price database file without reading its tables: it exists, its first page
// is a Jet 3 or Jet 4 header, it is made of whole pages, and its database password is `password`
// (compared exactly, case included, as the engine does; a file without one opens with any).
PriceDbFileCheck CheckPriceDbFile(const QString& path, const QString& password);

}  // namespace tarvelo
