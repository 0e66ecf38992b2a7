/*
 * Opens a new connection for each login attempt and records when and how it ended. launch() adds
 * an entry to attempts_ and hooks up the socket; a reply, a lost connection or the deadline then
 * leads to end(), which settles the entry and frees the socket. A flood is a timer that calls
 * launch() often enough to hold the rate, while timeOne() launches one login and waits for it. All
 * of it needs a running event loop.
 */
#include "login_flood.h"

#include "load_clock.h"
#include "net/message.h"
#include "net/wire_receiver.h"

#include <memory>

namespace tarvelo::load {

LoginFlood::LoginFlood(quint16 port, const QByteArray& key, int deadlineMs)
    : port_(port), cipher_(key), deadlineMs_(deadlineMs) {
  connect(&ticker_, &QTimer::timeout, this, &LoginFlood::tick);
}

std::size_t LoginFlood::launch(const QString& name, const QString& password) {
  const std::size_t index = attempts_.size();
  attempts_.push_back({NowUs(), 0, Outcome::Pending});
  ++pending_;
  auto* socket = new QTcpSocket(this);
  // The slot's copy of the pointer keeps the receiver, and any partial reply in it, alive between
  // reads.
  auto receiver = std::make_shared<WireReceiver>(WireReceiver::Framing::Enciphered, cipher_);
  const QByteArray request = EncodeMessage({"yanzheng", name, password}, cipher_);
  connect(socket, &QTcpSocket::connected, this, [socket, request] { socket->write(request); });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, receiver, index] {
    for (const QByteArray& unit : receiver->receive(socket->readAll())) {
      const QStringList fields = DecodeMessage(unit, cipher_);
      if (fields.value(0) != QLatin1String("yanzheng")) continue;
      // Returns at once, as end() has aborted the socket and settled the attempt.
      return end(index, socket,
                 fields.value(1) == QLatin1String("ok") ? Outcome::Accepted : Outcome::Answered);
    }
  });
  connect(socket, &QTcpSocket::disconnected, this,
          [this, socket, index] { end(index, socket, Outcome::Closed); });
  // A refused connection was never established and so gives no disconnected signal; this slot
  // catches it.
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, index] {
    if (socket->state() == QAbstractSocket::UnconnectedState) end(index, socket, Outcome::Closed);
  });
  // With the socket as context, the deadline is dropped once the socket is deleted.
  QTimer::singleShot(deadlineMs_, socket,
                     [this, socket, index] { end(index, socket, Outcome::NoAnswer); });
  socket->connectToHost(QStringLiteral("127.0.0.1"), port_);
  return index;
}

void LoginFlood::end(std::size_t index, QTcpSocket* socket, Outcome outcome) {
  Attempt& attempt = attempts_[index];
  // Several signals can report the same attempt; the first one decides, and pending_ drops once.
  if (attempt.outcome != Outcome::Pending) return;
  attempt.outcome = outcome;
  attempt.endUs = NowUs();
  --pending_;
  // Disconnecting first keeps abort() from calling back into this object. Deletion is deferred
  // because this can run inside one of the socket's own signals.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void LoginFlood::startFlood(int perSecond) {
  perSecond_ = perSecond;
  floodStartUs_ = NowUs();
  floodLaunched_ = 0;
  ticker_.start(2);
}

void LoginFlood::stopFlood() {
  ticker_.stop();
}

void LoginFlood::tick() {
  // Launches are derived from the elapsed time, so a late tick makes up for what it missed: at 100
  // per second, 25 are due after 250 ms.
  const auto due = static_cast<quint64>((NowUs() - floodStartUs_) * perSecond_ / 1000000);
  while (floodLaunched_ < due) {
    const quint64 n = floodLaunched_++;
    launch(n % 2 ? QStringLiteral("demo") : QStringLiteral("flood%1").arg(n),
           QStringLiteral("wrong"));
  }
}

double LoginFlood::timeOne(const QString& name, const QString& password) {
  const std::size_t index = launch(name, password);
  // The extra second lets the attempt's own deadline fire first, so endUs is set before it is
  // read.
  RunUntil(deadlineMs_ + 1000, [&] { return attempts_[index].outcome != Outcome::Pending; });
  const Attempt& attempt = attempts_[index];
  return static_cast<double>(attempt.endUs - attempt.startUs) / 1000.0;
}

}  // namespace tarvelo::load
