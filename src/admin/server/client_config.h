#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo::admin::server {

// Where a client finds this server, and the secrets it shares with it.
struct ClientConnection {
  QString serverHost;
  quint16 serverLinkPort = 0;
  quint16 chatLinkPort = 0;
  QString webHost;  // http://host:port
  // The port where the client fetches announcement pictures on serverHost: the web host's, so
  // that a demo shows them without binding the HTTP default port.
  quint16 picturePort = 0;
  QByteArray cipherKey;
  QString priceDbPassword;
  QString updatePublicKey;  // hex; empty: the key built into the client
};

// Writes (or updates) the client settings file so that `tarvelo --config FILE` talks to this
// server; false with the reason when the file cannot be written.
bool WriteClientConfig(const QString& path, const ClientConnection& connection, QString& error);

}  // namespace tarvelo::admin::server
