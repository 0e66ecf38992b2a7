#pragma once

#include "admin/server/password_hash.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace tarvelo::admin::server {

// Everything `tarvelo-admin serve` is started with.
struct ServeOptions {
  QString root;          // state: accounts, control socket, published database
  QString accounts;      // a SQLite file or a postgresql:// URI; empty: ROOT/accounts.sqlite
  QString dataDir;       // server.json and web/ (the demo's folder, or the root)
  QString catalogueDir;  // the price list as CSV files; empty serves no database
  bool seedDemoAccount = false;
  QString bindAddress = QStringLiteral("127.0.0.1");
  quint16 serverLinkPort = 19750;
  quint16 chatLinkPort = 19730;
  quint16 webPort = 8080;
  QString publicUrl;  // the web host as clients reach it; empty: from the bound address
  // Without the built-in web host, a web server in front serves the publication (written to
  // publishDir) at publicUrl.
  bool webHost = true;
  QString webRequestLog;     // file the web host appends a line per request to, or empty
  QString publishDir;        // where to write the publication as plain files, or empty
  QString offerUpdate;       // a program build to offer, or empty
  long long offerBuild = 0;  // its build number; 0: one above the client's
  // The demo's own signing key (ROOT/update.key, made at the first start): signs an offered
  // build that carries no signature, and the client settings trust it.
  bool demoUpdateSigning = false;
  QString clientConfig;  // client settings file to write, or empty
  HashParams hashParams = kGuidanceHash;
  int hashThreads = 0;  // 0: one fewer than the cores
  // Three of the clients' keep-alive periods.
  std::chrono::milliseconds linkIdleTimeout{30000};
  QByteArray cipherKey;
  QString priceDbPassword;
};

}  // namespace tarvelo::admin::server
