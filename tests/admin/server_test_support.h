#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "net/data_cipher.h"
#include "net/wire_receiver.h"

namespace tarvelo::admin::server::testing {

inline constexpr char kCipherKey[] = "HOLMBRIDGEX7315";

// The application object the Qt pieces need (drawn text, sockets); created once per test run.
void EnsureApplication();

// A client of either link, speaking the wire format through the protocol library: it sends
// enciphered messages and reads the server's units as the client's link does.
class LinkClient {
 public:
  enum class Link { Server, Chat };
  LinkClient(Link link, quint16 port);

  bool connected() const { return socket_->state() == QAbstractSocket::ConnectedState; }
  void send(const QStringList& fields);
  void sendRaw(const QByteArray& bytes);
  void disconnect();
  // The next message, or nothing when none arrives within the time.
  std::optional<QStringList> next(int timeoutMs = 5000);
  // The next message with this command word; messages with other words are skipped.
  std::optional<QStringList> nextOf(const QString& command, int timeoutMs = 5000);
  // True when no message arrives within the time.
  bool quietFor(int timeoutMs);

 private:
  std::unique_ptr<QTcpSocket> socket_;
  DataCipher cipher_;
  WireReceiver receiver_;
  QList<QStringList> pending_;
};

// `tarvelo-admin serve` in its own process on free loopback ports, with a fresh root folder.
class ServerProcess {
 public:
  // Extra arguments go after the defaults; `root` empty makes a fresh temporary one.
  explicit ServerProcess(const QStringList& extraArguments = {}, const QString& root = {});
  ~ServerProcess();

  bool started() const { return started_; }
  QString startError() const { return error_; }
  quint16 serverLinkPort() const { return serverLinkPort_; }
  quint16 chatLinkPort() const { return chatLinkPort_; }
  QString webUrl() const { return webUrl_; }
  QString root() const { return root_; }
  // Sends SIGTERM and waits; the exit status, or -1 when it did not end normally.
  int stop();
  // Runs another tarvelo-admin command against this server's root; stdout and the status.
  std::pair<int, QString> admin(const QString& command, const QStringList& arguments) const;

 private:
  QTemporaryDir temporary_;
  QString root_;
  QProcess process_;
  bool started_ = false;
  QString error_;
  quint16 serverLinkPort_ = 0;
  quint16 chatLinkPort_ = 0;
  QString webUrl_;
};

// A whole HTTP GET; status 0 when the request failed or took longer than the timeout.
struct HttpAnswer {
  int status = 0;
  QByteArray body;
  QString contentType;
};
HttpAnswer HttpGet(const QString& baseUrl, const QString& path, int timeoutSeconds = 10);

// Logs in on the server link (verifying the name for the chat link from this address).
bool LogIn(quint16 serverLinkPort, const QString& name, const QString& password);

}  // namespace tarvelo::admin::server::testing
