#pragma once

#include "admin/server/account_store.h"
#include "admin/server/link_socket.h"
#include "admin/server/server_config.h"
#include "admin/server/server_link_requests.h"
#include "admin/server/session_id.h"
#include "admin/server/verified_logins.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QThreadPool>

namespace tarvelo::admin::server {

// The server link: login, markups, registration and announcements. Password hashing runs on a
// small pool of worker threads; each session's requests are still answered in their order.
class ServerLinkServer : public QObject {
  Q_OBJECT

 public:
  ServerLinkServer(AccountStore& accounts, const ServerConfig& config, const DataCipher& cipher,
                   VerifiedLogins& verified, QObject* parent = nullptr);
  ~ServerLinkServer() override;

  bool listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 port() const { return server_.serverPort(); }
  // Sends the announcement to every connected client; returns how many there were.
  int broadcast(const Announcement& announcement);
  void close();

 private:
  struct Session {
    LinkSocket* socket = nullptr;
    QString level;  // of the login accepted on this connection; empty before
    QList<ServerLinkRequest> queue;
    bool busy = false;
  };

  void accept();
  void received(SessionId id, const QStringList& fields);
  void runNext(SessionId id);
  void finishVerify(SessionId id, const ServerLinkRequest& request, const VerifyAnswer& answer);
  void finish(SessionId id, const QList<QStringList>& replies);
  void send(Session& session, const QStringList& fields);

  AccountStore& accounts_;
  const ServerConfig& config_;
  const DataCipher& cipher_;
  VerifiedLogins& verified_;
  QTcpServer server_;
  QThreadPool hashing_;
  QHash<SessionId, Session> sessions_;
  SessionId nextId_ = 1;
};

}  // namespace tarvelo::admin::server
