#include "admin/server/link_socket.h"

#include "net/message.h"

#include <sys/socket.h>

namespace tarvelo::admin::server {

LinkSocket::LinkSocket(QTcpSocket* socket, const DataCipher& cipher,
                       std::chrono::milliseconds idleTimeout, QObject* parent)
    : QObject(parent),
      socket_(socket),
      cipher_(cipher),
      receiver_(WireReceiver::Framing::Enciphered, cipher, WireReceiver::KeepAlive::Skip, kMaxUnit),
      peer_(socket->peerAddress()) {
  socket_->setParent(this);
  // Each message should leave as its own segment: clients read one unit per arrival.
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  idle_.setSingleShot(true);
  idle_.setInterval(idleTimeout);
  connect(&idle_, &QTimer::timeout, this, [this] {
    socket_->abort();
    reportClosed();
  });
  idle_.start();
  connect(socket_, &QTcpSocket::readyRead, this, &LinkSocket::readAvailable);
  connect(socket_, &QTcpSocket::disconnected, this, &LinkSocket::reportClosed);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    if (socket_->state() == QAbstractSocket::UnconnectedState) reportClosed();
  });
}

void LinkSocket::send(const QByteArray& unit) {
  if (socket_->state() != QAbstractSocket::ConnectedState) return;
  if (socket_->bytesToWrite() + unit.size() > kMaxBacklog) {
    qWarning("cutting off %s: it reads too slowly", qPrintable(peer_.toString()));
    // A reset, not a close: what the kernel still holds for it is dropped at once.
    const linger reset{1, 0};
    ::setsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                 sizeof reset);
    socket_->abort();
    return;
  }
  qsizetype sent = 0;
  if (socket_->bytesToWrite() == 0) {
    // Nothing of ours waits in Qt's buffer, so the kernel may take the unit straight away: a chat
    // line goes to every member of a room, and this spares the buffer's work each time.
    const ssize_t n = ::send(static_cast<int>(socket_->socketDescriptor()), unit.constData(),
                             static_cast<size_t>(unit.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) sent = n;
  }
  if (sent == unit.size()) return;
  // The rest, and any error, is Qt's to handle.
  socket_->write(unit.constData() + sent, unit.size() - sent);
  socket_->flush();
}

void LinkSocket::close() {
  socket_->disconnectFromHost();
}

void LinkSocket::reportClosed() {
  if (closeReported_) return;
  closeReported_ = true;
  QMetaObject::invokeMethod(this, &LinkSocket::closed, Qt::QueuedConnection);
}

void LinkSocket::readAvailable() {
  idle_.start();
  for (const QByteArray& unit : receiver_.receive(socket_->readAll())) {
    const QStringList fields = DecodeMessage(unit, cipher_);
    if (!fields.isEmpty()) emit messageReceived(fields);
  }
}

}  // namespace tarvelo::admin::server
