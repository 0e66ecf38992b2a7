/*
 * Rejects a file that cannot be a usable price database before a converter is started for it. The
 * checks run from existence through header and size to the password, so a damaged file is reported
 * as damaged even when the password is wrong too.
 */
#include "catalogue/price_db_file_check.h"

#include <QFile>

#include "jet/jet_header.h"

namespace tarvelo {
namespace {

PriceDbFileCheck Failed(PriceDbOpenFailure failure, const QString& message) {
  return {{failure, message}, 0};
}

}  // namespace

PriceDbFileCheck CheckPriceDbFile(const QString& path, const QString& password) {
  QFile file(path);
  if (!file.exists()) {
    return Failed(PriceDbOpenFailure::kMissing, QStringLiteral("there is no file at %1").arg(path));
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return Failed(PriceDbOpenFailure::kUnreadable,
                  QStringLiteral("the file cannot be read: %1").arg(file.errorString()));
  }
  // The version is not known yet, so a Jet 4 page is asked for; peek returns less when the file is
  // shorter.
  const std::optional<JetHeader> header = ReadJetHeader(file.peek(kJet4PageSize));
  if (!header) {
    return Failed(PriceDbOpenFailure::kUnreadable,
                  QStringLiteral("the file is not an Access (Jet 3 or Jet 4) database"));
  }
  // Both size tests are needed: a single page divides evenly but is too short, and two and a half
  // pages are long enough but leave a remainder.
  const qsizetype pageSize = header->version == 3 ? kJet3PageSize : kJet4PageSize;
  // A whole database has at least its header page and the page map, in whole pages.
  if (file.size() < 2 * pageSize || file.size() % pageSize != 0) {
    return Failed(PriceDbOpenFailure::kUnreadable,
                  QStringLiteral("the file is truncated or damaged"));
  }
  if (!header->password.isEmpty() && header->password != password) {
    return Failed(PriceDbOpenFailure::kWrongPassword,
                  QStringLiteral("the database password is not the right one"));
  }
  return {{}, header->version};
}

}  // namespace tarvelo
