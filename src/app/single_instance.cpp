#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace tarvelo {
namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "ok\n";
// How long a run that holds the lock has to answer; one that is busy closing never does.
constexpr int kAnswerMs = 2000;
// Between two tries while the lock's holder closes.
constexpr unsigned long kRetryMs = 100;
// A request is one short line; anything longer is not one.
constexpr qint64 kLongestRequest = 64;

}  // namespace

SingleInstance::SingleInstance(const QString& path, QObject* parent)
    : QObject(parent),
      socketPath_(path + QStringLiteral(".socket")),
      lock_(path + QStringLiteral(".lock")) {
  // The client runs for days: only a holder that is gone makes the lock stale, never its age.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(std::chrono::milliseconds patience) {
  const QDeadlineTimer deadline(patience);
  for (;;) {
    if (lock_.tryLock(0)) {
      listen();
      return Role::First;
    }
    if (askToRaise()) return Role::Raised;
    if (deadline.hasExpired()) return Role::Unanswered;
    QThread::msleep(kRetryMs);
  }
}

QString SingleInstance::defaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QDir::temp().filePath(QStringLiteral("tarvelo-%1").arg(::getuid()));
    QDir().mkpath(folder);
  }
  return QDir(folder).filePath(QStringLiteral("tarvelo"));
}

bool SingleInstance::askToRaise() {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kAnswerMs)) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(kAnswerMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerMs)) return false;
  }
  return socket.readLine() == kRaised;
}

void SingleInstance::listen() {
  // A crashed run leaves its socket file behind; the lock says that nobody listens on it.
  QLocalServer::removeServer(socketPath_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath_)) {
    qWarning("tarvelo: later starts cannot reach this one: %s", qPrintable(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
  // Once the event loop has ended nobody would answer: a later start waits for the lock instead.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    connect(application, &QCoreApplication::aboutToQuit, server_, &QLocalServer::close);
  }
}

void SingleInstance::answer() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest) socket->disconnectFromServer();
        return;
      }
      if (socket->readLine() == kRaise) {
        socket->write(kRaised);
        emit raiseRequested();
      }
      socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read();
  }
}

}  // namespace tarvelo
