#include "catalogue/price_db_connection.h"

namespace tarvelo {

PriceDbOpenResult PriceDbConnection::OpenConnection(const QString& path, const QString& password) {
  CloseConnection();
  LoadedPriceDb loaded = LoadPriceDb(path, password);
  const PriceDbOpenResult result = loaded.result;
  if (result) loaded_ = std::move(loaded);
  return result;
}

void PriceDbConnection::CloseConnection() {
  loaded_ = LoadedPriceDb{};
}

}  // namespace tarvelo
