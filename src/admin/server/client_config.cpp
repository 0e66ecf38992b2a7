#include "admin/server/client_config.h"

#include "base/settings.h"

namespace tarvelo::admin::server {

bool WriteClientConfig(const QString& path, const ClientConnection& connection, QString& error) {
  Settings settings(path);
  settings.setText(setting::ServerHost, connection.serverHost);
  settings.setText(setting::ServerLinkPort, QString::number(connection.serverLinkPort));
  settings.setText(setting::ChatLinkPort, QString::number(connection.chatLinkPort));
  settings.setText(setting::WebHost, connection.webHost);
  settings.setText(setting::CipherKey, QString::fromLatin1(connection.cipherKey));
  settings.setText(setting::PriceDbPassword, connection.priceDbPassword);
  if (settings.save()) return true;
  error = QStringLiteral("%1: cannot be written").arg(path);
  return false;
}

}  // namespace tarvelo::admin::server
