#pragma once

#include "admin/server/chat_rooms.h"
#include "admin/server/link_socket.h"
#include "admin/server/server_config.h"
#include "admin/server/verified_logins.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <chrono>

namespace tarvelo::admin::server {

// The chat link: room list, entering rooms, relaying chat lines and head counts. Every message
// to a client is a CompressedFrame of a DataCipher unit, sent in one write.
class ChatLinkServer : public QObject {
  Q_OBJECT

 public:
  ChatLinkServer(const ServerConfig& config, const DataCipher& cipher,
                 const VerifiedLogins& verified, std::chrono::milliseconds idleTimeout,
                 QObject* parent = nullptr);

  bool listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 port() const { return server_.serverPort(); }
  void close();

  // Operator actions; false when there is no such room, or nobody of that name in a room.
  bool announceToRoom(const QString& room, const QString& text);
  bool kick(const QString& user);
  const ChatRooms& rooms() const { return rooms_; }

 private:
  void accept();
  void deliver(const QList<Outgoing>& messages);

  const DataCipher& cipher_;
  const std::chrono::milliseconds idleTimeout_;
  QTcpServer server_;
  ChatRooms rooms_;
  QHash<SessionId, LinkSocket*> sockets_;
  SessionId nextId_ = 1;
};

}  // namespace tarvelo::admin::server
