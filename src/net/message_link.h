#pragma once

#include "net/data_cipher.h"
#include "net/message_dispatcher.h"
#include "net/wire_receiver.h"
#include "platform/tcp_client.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace tarvelo {

// One link to the message server: the TCP client control, the receiver that cuts its bytes into
// wire units, the cipher and the link's command table. Lives on the UI thread.
class MessageLink : public QObject {
  Q_OBJECT

 public:
  // Enciphered for ServerLink; Compressed for ChatLink, whose server units are also compressed.
  MessageLink(WireReceiver::Framing framing, const QByteArray& cipherKey,
              MessageDispatcher dispatcher, QObject* parent = nullptr);

  // Closes any earlier connection first; a new connection starts a fresh byte stream. Returns at
  // once: the client's connectFinished tells the outcome.
  void connectTo(const QString& address, quint16 port);
  // The fields joined, enciphered and sent; false when not connected or the send failed.
  bool sendMessage(const QStringList& fields);
  // The plain four bytes "aaaa"; the result is for the caller to ignore.
  bool sendKeepAlive();

  TcpClient& client() { return client_; }

 private:
  void onData(const QByteArray& bytes);

  const WireReceiver::Framing framing_;
  const DataCipher cipher_;
  const MessageDispatcher dispatcher_;
  TcpClient client_;
  std::optional<WireReceiver> receiver_;
};

}  // namespace tarvelo
