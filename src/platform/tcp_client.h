#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTcpSocket>

class QTimer;

namespace tarvelo {

// The TCP client control of a link: a connect that first closes any socket it holds and answers
// later with connectFinished, a send of all bytes, and dataArrived with the bytes that arrive, in
// pieces of at most kReadChunkBytes. Lives on the UI thread and never blocks it.
class TcpClient : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultConnectTimeoutMs = 10000;
  // The most the socket buffers and the most one dataArrived carries: a peer that streams
  // without end waits in the system's buffers, not in this program's memory.
  static constexpr qint64 kReadChunkBytes = 64 * 1024;

  explicit TcpClient(QObject* parent = nullptr, int connectTimeoutMs = kDefaultConnectTimeoutMs);

  // `address` is a dotted IPv4 text or a host name. Returns at once; connectFinished follows
  // unless close() or another connectTo ends the attempt first.
  void connectTo(const QString& address, quint16 port);
  // False when not connected or when the socket refuses the bytes.
  bool send(QByteArrayView bytes);
  bool isConnected() const;
  bool isConnecting() const { return connecting_; }
  void close();

 signals:
  // False when the peer refused, the address could not be resolved or the time limit ran out.
  void connectFinished(bool connected);
  // Dropped connections raise nothing: the next connectTo starts afresh.
  void dataArrived(const QByteArray& bytes);

 private:
  void finishConnect(bool connected);
  void deliver(QTcpSocket* socket);
  void closeSocket();

  const int connectTimeoutMs_;
  QTcpSocket* socket_ = nullptr;  // child of this object
  QTimer* connectTimer_ = nullptr;
  bool connecting_ = false;
};

}  // namespace tarvelo
