/*
 * Chooses between two folders by who owns the program folder; it only forms the path and creates
 * nothing.
 */
#include "account/credential_folder.h"

#include <QStandardPaths>

namespace tarvelo {

QString CredentialFolder(const QString& programFolder) {
  if (IsUsersProgramFolder(programFolder)) return programFolder;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/tarvelo");
}

}  // namespace tarvelo
