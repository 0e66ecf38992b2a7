#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include "../platform/pump_events.h"
#include "net/compressed_frame.h"
#include "net/data_cipher.h"
#include "net/message.h"
#include "net/wire_receiver.h"

namespace tarvelo {

// A chat server of the test's own that says what the test tells it and records what it hears.
class ScriptedChatServer {
 public:
  static constexpr char kKey[] = "HOLMBRIDGEX7315";

  bool listen(quint16 port = 0) { return server_.listen(QHostAddress::LocalHost, port); }
  quint16 port() const { return server_.serverPort(); }

  // Waits for the client's connection.
  bool accept() {
    if (!PumpEventsUntil([this] { return server_.hasPendingConnections(); })) return false;
    peer_ = server_.nextPendingConnection();
    return true;
  }
  bool hasClient() const { return server_.hasPendingConnections() || peer_ != nullptr; }
  // Drops the client's connection.
  void drop() { peer_->close(); }
  // A server message as the chat link carries it: enciphered, then compressed.
  void send(const QStringList& fields) {
    peer_->write(WrapCompressedFrame(EncodeMessage(fields, cipher_)));
    peer_->flush();
  }
  // Server messages that arrive together, in one write.
  void sendTogether(const QList<QStringList>& messages) {
    QByteArray bytes;
    for (const QStringList& fields : messages) {
      bytes += WrapCompressedFrame(EncodeMessage(fields, cipher_));
    }
    peer_->write(bytes);
    peer_->flush();
  }
  // The client's messages so far, keep-alives left out.
  QList<QStringList> heard() {
    peer_->waitForReadyRead(20);
    for (const QByteArray& unit : receiver_.receive(peer_->readAll())) {
      heard_.append(DecodeMessage(unit, cipher_));
    }
    return heard_;
  }
  bool hears(const QStringList& fields) {
    return PumpEventsUntil([&] { return heard().contains(fields); });
  }

 private:
  QTcpServer server_;
  QTcpSocket* peer_ = nullptr;
  QList<QStringList> heard_;
  const DataCipher cipher_{QByteArray(kKey)};
  WireReceiver receiver_{WireReceiver::Framing::Enciphered, cipher_, WireReceiver::KeepAlive::Skip};
};

}  // namespace tarvelo
