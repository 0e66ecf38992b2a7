#include "account/credential_folder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {

QString CredentialFolder(const QString& programFolder) {
  if (QFileInfo(programFolder).isWritable()) return programFolder;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/tarvelo");
}

}  // namespace tarvelo
