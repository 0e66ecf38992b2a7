#pragma once

#include "net/data_cipher.h"
#include "net/wire_receiver.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace tarvelo::admin::server {

// Connections the kernel may hold for a link until the server accepts them: a burst of logins
// beyond the default 50 would otherwise wait seconds for the client's SYN to be sent again.
inline constexpr int kListenBacklog = 1024;

// One client connection of either link: cuts the incoming bytes into DataCipher units (skipping
// keep-alives), decodes them into messages, and sends each outgoing unit in one write. Clients
// send a keep-alive every ten seconds, so a connection silent for the idle timeout is dead and
// is closed.
class LinkSocket : public QObject {
  Q_OBJECT

 public:
  // A message larger than this is no client message; the read that holds it is dropped.
  static constexpr qsizetype kMaxUnit = 64 * 1024;
  // A client that leaves this much unread is cut off rather than buffered without end.
  static constexpr qint64 kMaxBacklog = 1024 * 1024;

  LinkSocket(QTcpSocket* socket, const DataCipher& cipher, std::chrono::milliseconds idleTimeout,
             QObject* parent);

  void send(const QByteArray& unit);
  void close();
  QHostAddress peerAddress() const { return peer_; }

 signals:
  void messageReceived(const QStringList& fields);
  void closed();

 private:
  void readAvailable();
  // Reported once, and from the event loop, so that no caller sees its sessions change mid-loop.
  void reportClosed();

  QTcpSocket* socket_;
  const DataCipher& cipher_;
  WireReceiver receiver_;
  const QHostAddress peer_;
  QTimer idle_;
  bool closeReported_ = false;
};

}  // namespace tarvelo::admin::server
