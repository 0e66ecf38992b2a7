/*
 * Carries one request and one answer over a local socket, each a JSON object on a single line,
 * after which the server side hangs up. The listening side passes the object to `handler_` and
 * writes back what it returns; `SendControlRequest` is the blocking counterpart for the caller.
 * Both sides frame their text with `Line`.
 */
#include "admin/server/control_channel.h"

#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>

namespace tarvelo::admin::server {
namespace {

// Limits each single wait, not the whole exchange.
constexpr int kTimeoutMs = 5000;
constexpr qint64 kMaxRequest = 64 * 1024;

QJsonObject Answer(bool ok, const QString& message) {
  return QJsonObject{{"ok", ok}, {"message", message}};
}

// Compact JSON has no raw line breaks, as those inside strings are escaped, so the final one marks
// the end of the message.
QByteArray Line(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace

ControlChannel::ControlChannel(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  connect(&server_, &QLocalServer::newConnection, this, &ControlChannel::accept);
}

bool ControlChannel::listen(const QString& socketPath, QString& error) {
  QLocalSocket probe;
  // Tried before the socket file is removed: removing it under a running server would cut that
  // server off from new callers.
  probe.connectToServer(socketPath);
  if (probe.waitForConnected(500)) {
    error = QStringLiteral("%1: another server is running on this root folder").arg(socketPath);
    return false;
  }
  QLocalServer::removeServer(socketPath);  // a leftover of a server that did not end cleanly
  // Must be set before listening, as the options take effect when the socket is created.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(socketPath)) {
    error = QStringLiteral("%1: %2").arg(socketPath, server_.errorString());
    return false;
  }
  QFile::setPermissions(socketPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
}

void ControlChannel::close() {
  server_.close();
}

void ControlChannel::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // A request may arrive in pieces. An unfinished line stays buffered until more data comes,
      // but beyond 64 KiB without a line end the connection is dropped.
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequest) socket->abort();
        return;
      }
      const QJsonDocument request = QJsonDocument::fromJson(socket->readLine(kMaxRequest));
      const QJsonObject answer = request.isObject()
                                     ? handler_(request.object())
                                     : Answer(false, QStringLiteral("not a JSON object"));
      socket->write(Line(answer));
      // Closes only after the pending answer has been written; the disconnected signal then
      // deletes the socket.
      socket->disconnectFromServer();
    });
  }
}

// Failures to connect or to get a proper answer come back in the same ok/message form, so the
// caller has one shape to check.
QJsonObject SendControlRequest(const QString& socketPath, const QJsonObject& request) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(kTimeoutMs)) {
    return Answer(
        false,
        QStringLiteral("no server answers on %1 (%2)").arg(socketPath, socket.errorString()));
  }
  socket.write(Line(request));
  socket.flush();
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kTimeoutMs)) {
      return Answer(false, QStringLiteral("the server did not answer"));
    }
  }
  const QJsonDocument answer = QJsonDocument::fromJson(socket.readLine());
  if (!answer.isObject()) return Answer(false, QStringLiteral("the server's answer is garbled"));
  return answer.object();
}

}  // namespace tarvelo::admin::server
