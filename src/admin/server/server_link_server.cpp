/*
 * Accepts client connections and answers their requests one at a time per connection, with the
 * slow ones worked out on other threads. A message goes from the socket through received() into
 * the session's queue; runNext() answers it on the spot or sets busy and passes it to hash(). The
 * workers never touch sessions_: they post the answer back to this object, where finishVerify() or
 * finish() sends it, clears busy and calls runNext() again. Sessions are carried by id and looked
 * up anew at each step, since a connection may close while its request is being hashed.
 */
#include "admin/server/server_link_server.h"

#include "net/message.h"

namespace tarvelo::admin::server {

ServerLinkServer::ServerLinkServer(AccountStore& accounts, const ServerConfig& config,
                                   const DataCipher& cipher, VerifiedLogins& verified,
                                   const HashQueue::Limits& hashing,
                                   std::chrono::milliseconds idleTimeout, QObject* parent)
    : QObject(parent),
      accounts_(accounts),
      config_(config),
      cipher_(cipher),
      verified_(verified),
      idleTimeout_(idleTimeout),
      hashing_(hashing) {
  connect(&server_, &QTcpServer::newConnection, this, &ServerLinkServer::accept);
}

ServerLinkServer::~ServerLinkServer() {
  // Jobs still running use accounts_ and config_ and post to this object, so the queue is shut
  // down while all of it still exists. After close() this is a second call.
  hashing_.shutdown();
}

bool ServerLinkServer::listen(const QHostAddress& address, quint16 port, QString& error) {
  server_.setListenBacklogSize(kListenBacklog);
  if (server_.listen(address, port)) return true;
  error = server_.errorString();
  return false;
}

void ServerLinkServer::close() {
  server_.close();
  hashing_.shutdown();
  for (Session& session : sessions_) session.socket->close();
}

int ServerLinkServer::broadcast(const Announcement& announcement) {
  for (Session& session : sessions_) send(session, announcement.fields());
  return static_cast<int>(sessions_.size());
}

void ServerLinkServer::accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    const SessionId id = nextId_++;
    auto* link = new LinkSocket(socket, cipher_, idleTimeout_, this);
    auto open = std::make_shared<std::atomic<bool>>(true);
    sessions_.insert(id, Session{link, {}, {}, false, open});
    connect(link, &LinkSocket::messageReceived, this,
            [this, id](const QStringList& fields) { received(id, fields); });
    // The flag is cleared first so that jobs still queued for this client see it closed. The link
    // is the sender of this signal, hence deleteLater() and not delete.
    connect(link, &LinkSocket::closed, this, [this, id, link, open] {
      open->store(false);
      sessions_.remove(id);
      link->deleteLater();
    });
  }
}

void ServerLinkServer::received(SessionId id, const QStringList& fields) {
  const std::optional<ServerLinkRequest> request = ParseServerLinkRequest(fields);
  const auto it = sessions_.find(id);
  if (!request || it == sessions_.end()) return;
  // The request being hashed has already left the queue. With one in work and 8 waiting, the next
  // message finds size 8 and closes the connection.
  if (it->queue.size() >= kMaxPendingRequests) {
    it->queue.clear();
    it->socket->close();
    return;
  }
  it->queue.append(*request);
  runNext(id);
}

// Sends nothing on while a request is in work, which keeps the replies in order. If a client sends
// a login and then asks for markups, the second request waits until finishVerify() has set the
// level, and is then checked against that level.
void ServerLinkServer::runNext(SessionId id) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end() || it->busy || it->queue.isEmpty()) return;
  const ServerLinkRequest request = it->queue.takeFirst();
  if (request.kind == ServerLinkRequest::Kind::Markups) {
    // Markups are business terms: only for the level this connection logged in with.
    if (!it->level.isEmpty() && request.name == it->level) {
      send(*it, AnswerMarkups(config_, request.name));
    }
    // A request for markups needs no hashing and never sets busy, so the next one is taken up at
    // once, whether or not this one got a reply.
    return runNext(id);
  }
  it->busy = true;
  hash(id, request);
}

void ServerLinkServer::hash(SessionId id, const ServerLinkRequest& request) {
  // runNext() has just found this session; for an unknown id, operator[] would insert an empty
  // one.
  std::shared_ptr<std::atomic<bool>> open = sessions_[id].open;
  // The workers are joined before this object goes, and an answer posted to it after that is
  // discarded with it.
  const bool queued = hashing_.submit(
      [open] { return open->load(); },
      [this, id, request] {
        if (request.kind == ServerLinkRequest::Kind::Verify) {
          const VerifyAnswer answer = AnswerVerify(accounts_, request);
          QMetaObject::invokeMethod(
              this, [this, id, request, answer] { finishVerify(id, request, answer); },
              Qt::QueuedConnection);
        } else {
          const QStringList reply = AnswerRegister(accounts_, config_, request);
          QMetaObject::invokeMethod(
              this, [this, id, reply] { finish(id, {reply}); }, Qt::QueuedConnection);
        }
      },
      [this, id] {
        QMetaObject::invokeMethod(
            this, [this, id] { giveUp(id); }, Qt::QueuedConnection);
      });
  if (!queued) giveUp(id);
}

void ServerLinkServer::giveUp(SessionId id) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  // Busy stays set: nothing more of this connection is worked on until it has gone.
  it->busy = true;
  it->queue.clear();
  it->socket->close();
}

void ServerLinkServer::finishVerify(SessionId id, const ServerLinkRequest& request,
                                    const VerifyAnswer& answer) {
  const auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  QList<QStringList> replies{answer.reply};
  if (answer.level) {
    // Set before finish(), whose runNext() may answer a waiting markups request that depends on
    // it. A refused login leaves the level of an earlier one as it was.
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
