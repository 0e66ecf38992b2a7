/*
 * Builds paths inside one per-user cache folder; each call creates the folder if needed and resets
 * it to owner-only access before a path is returned.
 */
#include "catalogue/price_db_location.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tarvelo {

QString TemporaryFilesFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/tarvelo/temp");
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder + QLatin1Char('/');
}

QString PriceDbPath() {
  return TemporaryFilesFolder() + QStringLiteral("vemtukolvex.mdb");
}

}  // namespace tarvelo
