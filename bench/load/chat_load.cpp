/*
 * Simulates a crowd of chat users on loopback and measures how long the server takes to relay
 * their lines. The constructor starts the connections, each socket logs in once connected, and the
 * replies drive the member counts and latencies. Call enter() before startPosting(), since the
 * expected deliveries are worked out from the members counted during entry. Everything runs from
 * socket signals and one timer on the caller's event loop, so the shared figures need no lock, but
 * nothing advances while that loop is not running.
 */
#include "chat_load.h"

#include "load_clock.h"
#include "net/message.h"

namespace tarvelo::load {
namespace {

// Marks the send time inside a chat line: "#T<microseconds>#".
constexpr char kStampStart[] = "#T";

}  // namespace

ChatLoad::ChatLoad(quint16 port, const QByteArray& key, int clients, const QStringList& rooms)
    : cipher_(key),
      rooms_(rooms),
      clients_(static_cast<std::size_t>(clients)),
      members_(static_cast<std::size_t>(rooms.size()), 0) {
  // Clients take the rooms in turn: with four rooms, client 5 goes to room 1. The slots find their
  // client by index, and clients_ keeps its size from here on.
  for (std::size_t i = 0; i < clients_.size(); ++i) {
    Client& client = clients_[i];
    client.room = static_cast<int>(i % static_cast<std::size_t>(rooms.size()));
    client.socket = std::make_unique<QTcpSocket>();
    client.receiver = std::make_unique<WireReceiver>(WireReceiver::Framing::Compressed, cipher_);
    QTcpSocket* socket = client.socket.get();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, i] { received(clients_[i]); });
    QObject::connect(socket, &QTcpSocket::connected, this, [this, socket, room = client.room] {
      socket->write(EncodeMessage({"login", "demo", rooms_[room]}, cipher_));
    });
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
  }
  connect(&poster_, &QTimer::timeout, this, &ChatLoad::post);
}

ChatLoad::~ChatLoad() {
  // Cuts the connections while the members used by the slots still exist.
  for (Client& client : clients_) client.socket->abort();
}

// The connections are already under way, so this just waits. The condition is tested again because
// RunUntil does not tell a timeout from success.
bool ChatLoad::enter(int timeoutMs) {
  auto all = [this] {
    return std::all_of(clients_.begin(), clients_.end(), [](const Client& c) { return c.entered; });
  };
  RunUntil(timeoutMs, all);
  return all();
}

void ChatLoad::startPosting(int periodMs) {
  periodUs_ = qint64{periodMs} * 1000;
  const qint64 now = NowUs();
  // Spread over the period, so that lines arrive at an even rate.
  for (std::size_t i = 0; i < clients_.size(); ++i) {
    // With 500 clients and a period of 4000 ms, the first posts are 8 ms apart.
    clients_[i].nextPostUs =
        now + periodUs_ * static_cast<qint64>(i) / static_cast<qint64>(clients_.size());
  }
  poster_.start(2);
}

void ChatLoad::stopPosting() {
  poster_.stop();
}

void ChatLoad::post() {
  const qint64 now = NowUs();
  for (Client& client : clients_) {
    if (client.nextPostUs > now) continue;
    // Counting from the due time, not from now, keeps the average rate when a tick comes late.
    client.nextPostUs += periodUs_;
    // The clock is read afresh for each line, so time spent on earlier clients in this loop does
    // not count as latency.
    const QString line =
        QStringLiteral("demo (load)\r\n   line %1 #T%2#").arg(client.posted++).arg(NowUs());
    client.socket->write(EncodeMessage({"msbox", rooms_[client.room], line}, cipher_));
    ++figures_.sent;
    figures_.expected += static_cast<quint64>(members_[static_cast<std::size_t>(client.room)]);
  }
}

void ChatLoad::received(Client& client) {
  for (const QByteArray& unit : client.receiver->receive(client.socket->readAll())) {
    const QByteArray plain = cipher_.decipher(unit);
    if (plain.startsWith("msbox")) {
      const qsizetype stamp = plain.indexOf(kStampStart);
      // The search starts past "#T", or it would find the opening mark again. "#T1500#" gives
      // 1500.
      const qsizetype end = stamp < 0 ? -1 : plain.indexOf('#', stamp + 2);
      if (end < 0) continue;
      const qint64 sentUs = plain.mid(stamp + 2, end - stamp - 2).toLongLong();
      ++figures_.delivered;
      figures_.latenciesMs.push_back(static_cast<double>(NowUs() - sentUs) / 1000.0);
    } else if (plain.startsWith("peplo") && !client.entered) {
      client.entered = true;
      ++members_[static_cast<std::size_t>(client.room)];
    }
  }
}

}  // namespace tarvelo::load
