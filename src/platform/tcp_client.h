#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTcpSocket>

namespace tarvelo {

// The TCP client control of a link: a synchronous connect that first closes any socket it holds,
// a send of all bytes, and one dataArrived per arrival carrying every byte that is waiting.
// Lives on the UI thread; a worker may call connectTo, which then runs on the UI thread.
class TcpClient : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultConnectTimeoutMs = 10000;

  explicit TcpClient(QObject* parent = nullptr, int connectTimeoutMs = kDefaultConnectTimeoutMs);

  // `address` is a dotted IPv4 text or a host name. Blocks until connected or failed.
  bool connectTo(const QString& address, quint16 port);
  // False when not connected or when the socket refuses the bytes.
  bool send(QByteArrayView bytes);
  bool isConnected() const;
  void close();

 signals:
  // Dropped connections raise nothing: the next connectTo starts afresh.
  void dataArrived(const QByteArray& bytes);

 private:
  bool connectHere(const QString& address, quint16 port);
  void closeSocket();

  const int connectTimeoutMs_;
  QTcpSocket* socket_ = nullptr;  // child of this object
};

}  // namespace tarvelo
