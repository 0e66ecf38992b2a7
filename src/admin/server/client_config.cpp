#include "admin/server/client_config.h"

#include "base/settings.h"
#include "platform/owner_only_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace tarvelo::admin::server {

bool WriteClientConfig(const QString& path, const ClientConnection& connection, QString& error) {
  // The file holds the cipher key and the database password. QSettings edits a copy in a folder
  // of the owner's alone (a temporary folder is made with mode 0700), and only the finished
  // bytes reach `path`, in a file that is owner-only from its creation.
  const QTemporaryDir drafts;
  const QString draft = drafts.filePath(QStringLiteral("client.ini"));
  if (!drafts.isValid() || (QFile::exists(path) && !QFile::copy(path, draft))) {
    error = QStringLiteral("%1: cannot be read").arg(path);
    return false;
  }
  {
    Settings settings(draft);
    settings.setText(setting::ServerHost, connection.serverHost);
    settings.setText(setting::ServerLinkPort, QString::number(connection.serverLinkPort));
    settings.setText(setting::ChatLinkPort, QString::number(connection.chatLinkPort));
    settings.setText(setting::WebHost, connection.webHost);
    settings.setText(setting::PicturePort, QString::number(connection.picturePort));
    settings.setText(setting::CipherKey, QString::fromLatin1(connection.cipherKey));
    settings.setText(setting::PriceDbPassword, connection.priceDbPassword);
    settings.setText(setting::UpdatePublicKey, connection.updatePublicKey);
    if (!settings.save()) {
      error = QStringLiteral("%1: cannot be written").arg(path);
      return false;
    }
  }
  QFile finished(draft);
  if (!finished.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1: cannot be written").arg(path);
    return false;
  }
  return ReplaceWithOwnerOnlyFile(path, finished.readAll(), error);
}

}  // namespace tarvelo::admin::server
