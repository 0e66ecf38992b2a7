#include "platform/tcp_client.h"

#include <QThread>
#include <QTimer>

namespace tarvelo {

TcpClient::TcpClient(QObject* parent, int connectTimeoutMs)
    : QObject(parent), connectTimeoutMs_(connectTimeoutMs), connectTimer_(new QTimer(this)) {
  connectTimer_->setSingleShot(true);
  connect(connectTimer_, &QTimer::timeout, this, [this] { finishConnect(false); });
}

void TcpClient::connectTo(const QString& address, quint16 port) {
  Q_ASSERT(QThread::currentThread() == thread());
  closeSocket();
  socket_ = new QTcpSocket(this);
  socket_->setReadBufferSize(kReadChunkBytes);
  connect(socket_, &QTcpSocket::readyRead, this, [this, socket = socket_] { deliver(socket); });
  connect(socket_, &QTcpSocket::connected, this, [this] { finishConnect(true); });
  // Errors after the connection stand are not reported: the next send fails instead.
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] { finishConnect(false); });
  connecting_ = true;
  connectTimer_->start(connectTimeoutMs_);
  socket_->connectToHost(address, port);
}

void TcpClient::finishConnect(bool connected) {
  if (!connecting_) return;
  connecting_ = false;
  connectTimer_->stop();
  if (!connected) closeSocket();
  emit connectFinished(connected);
}

void TcpClient::deliver(QTcpSocket* socket) {
  // A receiver may close or replace the socket, or run a nested event loop, between two pieces.
  while (socket_ == socket && socket->bytesAvailable() > 0) {
    const QByteArray bytes = socket->read(kReadChunkBytes);
    if (bytes.isEmpty()) return;
    emit dataArrived(bytes);
  }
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
  connecting_ = false;
  connectTimer_->stop();
  if (!socket_) return;
  // The old socket may be the sender of the signal being handled: let the event loop delete it.
  socket_->disconnect(this);
  socket_->abort();
  socket_->deleteLater();
  socket_ = nullptr;
}

}  // namespace tarvelo
