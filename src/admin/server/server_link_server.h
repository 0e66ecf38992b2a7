#pragma once

#include "admin/server/account_store.h"
#include "admin/server/hash_queue.h"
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

#include <atomic>
#include <chrono>
#include <memory>

namespace tarvelo::admin::server {

// The server link: login, markups, registration and announcements. Password hashing runs on the
// hash queue; each session's requests are still answered in their order. A connection whose
// request finds the queue full (or waits too long in it) is closed: a refusal would tell the
// user the password is wrong and empty its box, while after a close the next click simply
// connects again.
class ServerLinkServer : public QObject {
  Q_OBJECT

 public:
  // A client may have this many requests waiting behind its current one; more close it.
  static constexpr qsizetype kMaxPendingRequests = 8;

  ServerLinkServer(AccountStore& accounts, const ServerConfig& config, const DataCipher& cipher,
                   VerifiedLogins& verified, const HashQueue::Limits& hashing,
                   std::chrono::milliseconds idleTimeout, QObject* parent = nullptr);
  ~ServerLinkServer() override;

  bool listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 port() const { return server_.serverPort(); }
  // Sends the announcement to every connected client; returns how many there were.
  int broadcast(const Announcement& announcement);
  // Stops listening, drops the queued hashing and closes every connection.
  void close();
  HashQueue::Counts hashCounts() const { return hashing_.counts(); }

 private:
  struct Session {
    LinkSocket* socket = nullptr;
    QString level;  // of the login accepted on this connection; empty before
    QList<ServerLinkRequest> queue;
    bool busy = false;
    // Read by the hash workers: a closed connection's queued request is not worth hashing.
    std::shared_ptr<std::atomic<bool>> open;
  };

  void accept();
  void received(SessionId id, const QStringList& fields);
  void runNext(SessionId id);
  void finishVerify(SessionId id, const ServerLinkRequest& request, const VerifyAnswer& answer);
  void finish(SessionId id, const QList<QStringList>& replies);
  void send(Session& session, const QStringList& fields);
  void hash(SessionId id, const ServerLinkRequest& request);
  // Closes a connection whose request the hash queue could not take, or took too late.
  void giveUp(SessionId id);

  AccountStore& accounts_;
  const ServerConfig& config_;
  const DataCipher& cipher_;
  VerifiedLogins& verified_;
  const std::chrono::milliseconds idleTimeout_;
  QTcpServer server_;
  HashQueue hashing_;
  QHash<SessionId, Session> sessions_;
  SessionId nextId_ = 1;
};

}  // namespace tarvelo::admin::server
