#pragma once

#include "admin/server/account_store.h"
#include "admin/server/chat_link_server.h"
#include "admin/server/control_channel.h"
#include "admin/server/serve_options.h"
#include "admin/server/server_config.h"
#include "admin/server/server_link_server.h"
#include "admin/server/verified_logins.h"
#include "admin/server/web_content.h"
#include "admin/server/web_host.h"
#include "update/update_signature.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace tarvelo::admin::server {

// The whole server of `tarvelo-admin serve`: both links, the web host and the control channel,
// running in the thread that starts it (which must run a Qt event loop).
class ReferenceServer {
 public:
  ~ReferenceServer();

  // Everything is listening when this returns; nothing, with the reason in `error`, otherwise.
  static std::unique_ptr<ReferenceServer> start(const ServeOptions& options, QString& error);

  // One line per listening socket, with the real port.
  QStringList listeningLines() const;
  quint16 serverLinkPort() const { return serverLink_->port(); }
  quint16 chatLinkPort() const { return chatLink_->port(); }
  // The built-in web host's port, or the one of the public address of the web server in front.
  quint16 webPort() const;
  QString baseUrl() const { return baseUrl_; }
  void stop();

 private:
  ReferenceServer() = default;
  bool startListening(const ServeOptions& options, QString& error);
  QJsonObject control(const QJsonObject& request);
  // The "republish" control command: the price database and manifest built again from another
  // catalogue folder, served from now on.
  QJsonObject republish(const QJsonObject& request);
  // A link that begins with "/" is a path on this web host.
  QString onWebHost(const QString& link) const;

  ServeOptions options_;
  ServerConfig config_;
  std::shared_ptr<const PasswordHasher> hasher_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<DataCipher> cipher_;
  VerifiedLogins verified_;
  WebContent content_;
  std::unique_ptr<WebHost> web_;
  std::unique_ptr<ServerLinkServer> serverLink_;
  std::unique_ptr<ChatLinkServer> chatLink_;
  std::unique_ptr<ControlChannel> control_;
  QString baseUrl_;
  QString controlPath_;
  std::optional<KeyPair> signingKey_;  // the demo's, kept for a republication
};

}  // namespace tarvelo::admin::server
