#include "admin/server/server_link_server.h"

#include "net/message.h"

#include <QPointer>

namespace tarvelo::admin::server {

ServerLinkServer::ServerLinkServer(AccountStore& accounts, const ServerConfig& config,
                                   const DataCipher& cipher, VerifiedLogins& verified,
                                   QObject* parent)
    : QObject(parent), accounts_(accounts), config_(config), cipher_(cipher), verified_(verified) {
  // Interactive hashes take tens of megabytes each; two at a time bound the memory.
  hashing_.setMaxThreadCount(2);
  connect(&server_, &QTcpServer::newConnection, this, &ServerLinkServer::accept);
}

ServerLinkServer::~ServerLinkServer() {
  hashing_.waitForDone();
}

bool ServerLinkServer::listen(const QHostAddress& address, quint16 port, QString& error) {
  if (server_.listen(address, port)) return true;
  error = server_.errorString();
  return false;
}

void ServerLinkServer::close() {
  server_.close();
  for (Session& session : sessions_) session.socket->close();
}

int ServerLinkServer::broadcast(const Announcement& announcement) {
  for (Session& session : sessions_) send(session, announcement.fields());
  return static_cast<int>(sessions_.size());
}

void ServerLinkServer::accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    const SessionId id = nextId_++;
    auto* link = new LinkSocket(socket, cipher_, this);
    sessions_.insert(id, Session{link, {}, {}, false});
    connect(link, &LinkSocket::messageReceived, this,
            [this, id](const QStringList& fields) { received(id, fields); });
    connect(link, &LinkSocket::closed, this, [this, id, link] {
      sessions_.remove(id);
      link->deleteLater();
    });
  }
}

void ServerLinkServer::received(SessionId id, const QStringList& fields) {
  const std::optional<ServerLinkRequest> request = ParseServerLinkRequest(fields);
  const auto it = sessions_.find(id);
  if (!request || it == sessions_.end()) return;
  it->queue.append(*request);
  runNext(id);
}

void ServerLinkServer::runNext(SessionId id) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end() || it->busy || it->queue.isEmpty()) return;
  const ServerLinkRequest request = it->queue.takeFirst();
  using Kind = ServerLinkRequest::Kind;
  if (request.kind == Kind::Markups) {
    // Markups are business terms: only for the level this connection logged in with.
    if (!it->level.isEmpty() && request.name == it->level) {
      send(*it, AnswerMarkups(config_, request.name));
    }
    return runNext(id);
  }
  it->busy = true;
  QPointer<ServerLinkServer> self(this);
  hashing_.start([self, id, request, &accounts = accounts_, &config = config_] {
    if (request.kind == Kind::Verify) {
      const VerifyAnswer answer = AnswerVerify(accounts, request);
      QMetaObject::invokeMethod(
          self.data(),
          [self, id, request, answer] {
            if (self) self->finishVerify(id, request, answer);
          },
          Qt::QueuedConnection);
    } else {
      const QStringList reply = AnswerRegister(accounts, config, request);
      QMetaObject::invokeMethod(
          self.data(),
          [self, id, reply] {
            if (self) self->finish(id, {reply});
          },
          Qt::QueuedConnection);
    }
  });
}

void ServerLinkServer::finishVerify(SessionId id, const ServerLinkRequest& request,
                                    const VerifyAnswer& answer) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  QList<QStringList> replies{answer.reply};
  if (answer.level) {
    it->level = *answer.level;
    verified_.add(it->socket->peerAddress(), request.name);
    if (config_.loginAnnouncement) replies.append(config_.loginAnnouncement->fields());
  }
  finish(id, replies);
}

void ServerLinkServer::finish(SessionId id, const QList<QStringList>& replies) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  it->busy = false;
  for (const QStringList& reply : replies) send(*it, reply);
  runNext(id);
}

void ServerLinkServer::send(Session& session, const QStringList& fields) {
  session.socket->send(EncodeMessage(fields, cipher_));
}

}  // namespace tarvelo::admin::server
