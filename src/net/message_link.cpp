/*
 * Joins a TCP client to the framing, the cipher and the command table, so that arriving bytes end
 * as handler calls.
 */
#include "net/message_link.h"

#include "net/message.h"

namespace tarvelo {

MessageLink::MessageLink(WireReceiver::Framing framing, const QByteArray& cipherKey,
                         MessageDispatcher dispatcher, QObject* parent)
    : QObject(parent),
      framing_(framing),
      cipher_(cipherKey),
      dispatcher_(std::move(dispatcher)),
      client_(this) {
  receiver_.emplace(framing_, cipher_);
  connect(&client_, &TcpClient::dataArrived, this, &MessageLink::onData);
}

void MessageLink::connectTo(const QString& address, quint16 port) {
  // A fresh receiver drops any half-received unit of the old stream. It is rebuilt in place
  // because its const members rule out assignment.
  receiver_.emplace(framing_, cipher_);
  client_.connectTo(address, port);
}

bool MessageLink::sendMessage(const QStringList& fields) {
  return client_.send(EncodeMessage(fields, cipher_));
}

bool MessageLink::sendKeepAlive() {
  return client_.send(QByteArrayView(kKeepAlive));
}

void MessageLink::onData(const QByteArray& bytes) {
  // The units are a separate list, so the loop goes on even when a handler replaces the receiver
  // through connectTo.
  for (const QByteArray& unit : receiver_->receive(bytes)) {
    dispatcher_.dispatch(DecodeMessage(unit, cipher_));
  }
}

}  // namespace tarvelo
