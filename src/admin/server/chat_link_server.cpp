/*
 * Joins TCP connections to the chat room rules. Each accepted socket gets a session id, its
 * messages go to `rooms_`, and whatever messages come back are framed and sent to the sessions
 * they name. `sockets_` and `rooms_` share these ids: both gain an entry on accept and lose it
 * when the link closes.
 */
#include "admin/server/chat_link_server.h"

#include "net/compressed_frame.h"
#include "net/message.h"

namespace tarvelo::admin::server {

// `cipher` and `verified` are kept by reference and must outlive this object; the login
// requirement is copied from the config.
ChatLinkServer::ChatLinkServer(const ServerConfig& config, const DataCipher& cipher,
                               const VerifiedLogins& verified,
                               std::chrono::milliseconds idleTimeout, QObject* parent)
    : QObject(parent),
      cipher_(cipher),
      idleTimeout_(idleTimeout),
      rooms_(config.rooms, [this, &verified, required = config.chatRequiresVerifiedLogin](
                               SessionId session, const QString& user) {
        if (!required) return true;
        LinkSocket* socket = sockets_.value(session);
        // The name must have been verified from this same peer address; a session without a socket
        // is refused.
        return socket && verified.contains(socket->peerAddress(), user);
      }) {
  connect(&server_, &QTcpServer::newConnection, this, &ChatLinkServer::accept);
}

bool ChatLinkServer::listen(const QHostAddress& address, quint16 port, QString& error) {
  server_.setListenBacklogSize(kListenBacklog);
  if (server_.listen(address, port)) return true;
  error = server_.errorString();
  return false;
}

void ChatLinkServer::close() {
  server_.close();
  for (LinkSocket* socket : std::as_const(sockets_)) socket->close();
}

bool ChatLinkServer::announceToRoom(const QString& room, const QString& text) {
  bool found = false;
  deliver(rooms_.setAnnouncement(room, text, found));
  return found;
}

bool ChatLinkServer::kick(const QString& user) {
  const QList<Outgoing> messages = rooms_.kick(user);
  deliver(messages);
  // Each session taken out of a room yields messages, so an empty list means that nobody was.
  return !messages.isEmpty();
}

void ChatLinkServer::accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Ids count up and are not handed out again when a client leaves, so a stale id cannot reach a
    // later client.
    const SessionId id = nextId_++;
    auto* link = new LinkSocket(socket, cipher_, idleTimeout_, this);
    sockets_.insert(id, link);
    rooms_.connect(id);
    connect(link, &LinkSocket::messageReceived, this,
            [this, id](const QStringList& fields) { deliver(rooms_.handle(id, fields)); });
    connect(link, &LinkSocket::closed, this, [this, id, link] {
      // The socket goes first, so nothing delivered below can reach it. Its deletion is deferred
      // because this runs inside its own signal.
      sockets_.remove(id);
      link->deleteLater();
      deliver(rooms_.disconnect(id));
    });
  }
}

void ChatLinkServer::deliver(const QList<Outgoing>& messages) {
  for (const Outgoing& message : messages) {
    // Encoded once per message; all its recipients get the same bytes.
    const QByteArray frame = WrapCompressedFrame(EncodeMessage(message.fields, cipher_));
    for (SessionId recipient : message.recipients) {
      if (LinkSocket* socket = sockets_.value(recipient)) socket->send(frame);
    }
  }
}

}  // namespace tarvelo::admin::server
