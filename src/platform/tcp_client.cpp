#include "platform/tcp_client.h"

#include <QThread>

namespace tarvelo {

TcpClient::TcpClient(QObject* parent, int connectTimeoutMs)
    : QObject(parent), connectTimeoutMs_(connectTimeoutMs) {}

bool TcpClient::connectTo(const QString& address, quint16 port) {
  if (QThread::currentThread() == thread()) return connectHere(address, port);
  bool connected = false;
  QMetaObject::invokeMethod(
      this, [this, address, port] { return connectHere(address, port); },
      Qt::BlockingQueuedConnection, &connected);
  return connected;
}

bool TcpClient::connectHere(const QString& address, quint16 port) {
  closeSocket();
  socket_ = new QTcpSocket(this);
  connect(socket_, &QTcpSocket::readyRead, this, [this, socket = socket_] {
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty()) emit dataArrived(bytes);
  });
  socket_->connectToHost(address, port);
  return socket_->waitForConnected(connectTimeoutMs_);
}

bool TcpClient::send(QByteArrayView bytes) {
  Q_ASSERT(QThread::currentThread() == thread());
  if (!isConnected()) return false;
  if (socket_->write(bytes.data(), bytes.size()) != bytes.size()) return false;
  // Whatever the system does not take now, the socket sends from the event loop.
  socket_->flush();
  return socket_->state() == QAbstractSocket::ConnectedState;
}

bool TcpClient::isConnected() const {
  return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpClient::close() {
  Q_ASSERT(QThread::currentThread() == thread());
  closeSocket();
}

void TcpClient::closeSocket() {
  if (!socket_) return;
  // The old socket may be the sender of the signal being handled: let the event loop delete it.
  socket_->disconnect(this);
  socket_->abort();
  socket_->deleteLater();
  socket_ = nullptr;
}

}  // namespace tarvelo
