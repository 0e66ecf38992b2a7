// A message server that misbehaves on purpose: it speaks ServerLink and ChatLink like the
// reference server as far as the client needs (every login is accepted, the markups are ten, an
// announcement follows, the room list has two rooms), except where its scenario says otherwise:
//   plain                  nothing else
//   hostile-level          the member level is <img src="/dev/zero">
//   nested-tables          the announcement is 3,000 nested tables
//   canary-announcement    the announcement is an image of CANARY_FILE
//   canary-notice          the room's announcement is an image of CANARY_FILE
//   double-removal         two removals from the room in one packet
//   removal-burst          twenty removals from the room in one packet
//   wrong-password-flood   the login is refused, then noise streams for as long as it is read
//   oversized-unit         the acceptance follows a whole unit of 100 MB, in its last packet
//   cut-off-header         the acceptance follows five bytes of a unit
//   many-announcements     1,000 text announcements
//   picture-announcements  30 picture announcements
//   long-chat-line         a chat line of 900 KB
//   many-chat-lines        200,000 chat lines
//   absurd-markups         markups that are no finite number: 1e308, inf, -5, abc, ...
// --server-drops and --chat-drops make that port drop every connection attempt instead.
// Prints "ports SERVER CHAT" once both ports take connections, and what it sent as it goes.
// Usage: fake_message_server SCENARIO KEY [CANARY_FILE] [--server-drops] [--chat-drops]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "dropping_listener.h"
#include "net/compressed_frame.h"
#include "net/data_cipher.h"
#include "net/message.h"
#include "net/wire_receiver.h"

namespace {

using tarvelo::DataCipher;
using tarvelo::EncodeMessage;
using tarvelo::WireReceiver;

// The flood goes on this long, or up to this many bytes: plenty to take a client that keeps what
// it reads far past any memory bound, without filling the machine.
constexpr qint64 kFloodMs = 8000;
constexpr qint64 kFloodLimit = qint64{3} << 30;
constexpr qint64 kInFlight = 4 << 20;  // bytes queued ahead of the client's reading
constexpr int kAnnouncements = 1000;
constexpr int kPictureAnnouncements = 30;
constexpr int kNestedTables = 3000;
constexpr int kLongLineBytes = 900 * 1024;
constexpr int kChatLines = 200000;

void Say(const QString& text) {
  std::printf("%s\n", text.toUtf8().constData());
  std::fflush(stdout);
}

// Keeps a socket fed from `next` (empty = done) without queueing more than kInFlight at a time;
// `done` runs once all of it is queued.
void Stream(
    QTcpSocket* socket, std::function<QByteArray()> next, const QString& what,
    std::function<void()> done = [] {}) {
  auto total = std::make_shared<qint64>(0);
  auto refill = [socket, next = std::move(next), total, what, done] {
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < kInFlight) {
      const QByteArray chunk = next();
      if (chunk.isEmpty()) {
        Say(QStringLiteral("sent %1: %2 bytes").arg(what).arg(*total));
        QObject::disconnect(socket, &QTcpSocket::bytesWritten, nullptr, nullptr);
        return;
      }
      *total += chunk.size();
      socket->write(chunk);
    }
  };
  // The client hanging up ends the stream: the figure says how much it took.
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [total, what] {
    Say(QStringLiteral("hung up during %1 after %2 bytes").arg(what).arg(*total));
  });
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
  refill();
}

QString NestedTables() {
  return QStringLiteral("<table><tr><td>").repeated(kNestedTables) + u'x' +
         QStringLiteral("</td></tr></table>").repeated(kNestedTables);
}

// One word without a break: the layout of such a line is what costs.
QString LongLine() {
  return QString(kLongLineBytes, u'x');
}

class Scenario {
 public:
  Scenario(QString name, const QByteArray& key, QString canary)
      : name_(std::move(name)), cipher_(key), canary_(std::move(canary)) {}

  bool known() const {
    static const QStringList names{
        "plain",          "hostile-level",   "nested-tables",      "canary-announcement",
        "canary-notice",  "double-removal",  "removal-burst",      "wrong-password-flood",
        "oversized-unit", "cut-off-header",  "many-announcements", "picture-announcements",
        "long-chat-line", "many-chat-lines", "absurd-markups"};
    return names.contains(name_);
  }

  void serverLink(QTcpSocket* socket) {
    listen(socket, [this, socket](const QStringList& m) {
      if (m[0] == u"yanzheng") answerLogin(socket);
      if (m[0] == u"huoqu") afterLogin(socket);
    });
  }

  void chatLink(QTcpSocket* socket) {
    listen(socket, [this, socket](const QStringList& m) {
      if (m[0] == u"liebiao") enterChat(socket);
    });
  }

 private:
  QByteArray unit(const QStringList& fields) const { return EncodeMessage(fields, cipher_); }
  QByteArray frame(const QStringList& fields) const {
    return tarvelo::WrapCompressedFrame(unit(fields));
  }

  void listen(QTcpSocket* socket, std::function<void(const QStringList&)> handle) {
    auto receiver = std::make_shared<WireReceiver>(WireReceiver::Framing::Enciphered, cipher_,
                                                   WireReceiver::KeepAlive::Skip);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
      for (const QByteArray& u : receiver->receive(socket->readAll())) {
        const QStringList m = tarvelo::DecodeMessage(u, cipher_);
        if (!m.isEmpty()) handle(m);
      }
    });
  }

  void answerLogin(QTcpSocket* socket) {
    const QByteArray accepted = unit({"yanzheng", "ok", "金牌会员"});
    if (name_ == u"hostile-level") {
      socket->write(unit({"yanzheng", "ok", R"(<img src="/dev/zero">)"}));
    } else if (name_ == u"wrong-password-flood") {
      socket->write(unit({"yanzheng", "no"}));
      flood(socket);
    } else if (name_ == u"oversized-unit") {
      oversizedUnit(socket, accepted);
    } else if (name_ == u"cut-off-header") {
      socket->write(accepted.first(5));
      QTimer::singleShot(300, socket, [socket, accepted] { socket->write(accepted); });
    } else {
      socket->write(accepted);
    }
  }

  // A unit declaring 100 MB, sent whole: a block with that length prefix and zeros up to its size,
  // `after` riding in the same packet as the last of them.
  void oversizedUnit(QTcpSocket* socket, const QByteArray& after) {
    constexpr qint32 kDeclared = 100'000'000;
    auto left = std::make_shared<qint64>(DataCipher::unitSizeFor(kDeclared));
    auto first = std::make_shared<bool>(true);
    Stream(
        socket,
        [this, left, first, after] {
          QByteArray chunk;
          if (*first) {
            *first = false;
            chunk = blockDeclaring(kDeclared);
          } else if (*left > 0) {
            chunk = QByteArray(std::min<qint64>(*left, 64 * 1024), '\0');
          } else {
            return chunk;
          }
          *left -= chunk.size();
          return *left == 0 ? chunk + after : chunk;
        },
        QStringLiteral("oversized unit"));
  }

  // A DataCipher block whose length prefix is `length`: ECB enciphers each block alone, so the
  // second block of a unit is whatever eight bytes the message holds at offset 4.
  QByteArray blockDeclaring(qint32 length) const {
    QByteArray plain(4, 'x');
    for (int i = 0; i < 4; ++i) plain.append(static_cast<char>((length >> (8 * i)) & 0xff));
    plain.append(QByteArray(4, 'x'));
    return cipher_.encipher(plain).sliced(8, 8);
  }

  void flood(QTcpSocket* socket) {
    auto noise = std::make_shared<QByteArray>(64 * 1024, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise->data()),
                                          noise->size() / 4);
    auto sent = std::make_shared<qint64>(0);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    Stream(
        socket,
        [noise, sent, clock] {
          if (*sent >= kFloodLimit || clock->elapsed() > kFloodMs) return QByteArray();
          *sent += noise->size();
          return *noise;
        },
        QStringLiteral("flood"));
  }

  void afterLogin(QTcpSocket* socket) {
    QStringList markups(12, QStringLiteral("10"));
    if (name_ == u"absurd-markups") {
      // Mainboard, CPU, memory, notebook, ...
      markups = {"1e308", "inf", "-5",  "abc",   "1e308",  "inf",
                 "-5",    "abc", "nan", "1e308", "-1e308", "99999999999"};
    }
    socket->write(unit(QStringList{"huoqu"} + markups));
    // Every announcement has a link: an empty last field would be dropped, and with it the text.
    const QString link = QStringLiteral("http://127.0.0.1/news");
    const QString imageOfCanary = QStringLiteral(R"(<img src="%1">)").arg(canary_);
    if (name_ == u"nested-tables") {
      socket->write(unit({"gonggao", "text", NestedTables(), link}));
    } else if (name_ == u"canary-announcement") {
      socket->write(unit({"gonggao", "text", imageOfCanary, link}));
    } else if (name_ == u"many-announcements") {
      for (int i = 1; i <= kAnnouncements; ++i) {
        socket->write(unit({"gonggao", "text", QStringLiteral("公告 %1").arg(i), link}));
      }
    } else if (name_ == u"picture-announcements") {
      for (int i = 1; i <= kPictureAnnouncements; ++i) {
        socket->write(unit({"gonggao", "pic", QStringLiteral("big%1.png").arg(i), link}));
      }
    } else {
      socket->write(unit({"gonggao", "text", "今日报价已更新", link}));
    }
    Say(QStringLiteral("logged in"));
  }

  void enterChat(QTcpSocket* socket) {
    socket->write(frame({"liebiao", "广场%%%%1$$$###@@@二楼%%%%0"}));
    Say(QStringLiteral("chat answered"));
    if (name_ == u"double-removal" || name_ == u"removal-burst") {
      const QByteArray removal = frame({"tfang", "1"});
      socket->write(removal.repeated(name_ == u"double-removal" ? 2 : 20));  // one packet
    } else if (name_ == u"canary-notice") {
      socket->write(frame({"peplo", "demo", QStringLiteral(R"(<img src="%1">)").arg(canary_)}));
    } else if (name_ == u"long-chat-line") {
      socket->write(frame({"msbox", LongLine()}));
    } else if (name_ == u"many-chat-lines") {
      auto line = std::make_shared<int>(0);
      Stream(
          socket,
          [this, line] {
            QByteArray batch;
            for (int i = 0; i < 1000 && *line < kChatLines; ++i) {
              batch += frame(
                  {"msbox", QStringLiteral("乙友 (2026年12月14日9时)\r\n   第%1行").arg(++*line)});
            }
            return batch;
          },
          QStringLiteral("chat lines"));
    }
  }

  const QString name_;
  const DataCipher cipher_;
  const QString canary_;
};

// A listening port that hands each connection to `serve`, or one that drops connections.
struct Port {
  std::unique_ptr<QTcpServer> server;
  std::unique_ptr<DroppingListener> dropping;

  quint16 number() const { return server ? server->serverPort() : dropping->port(); }
};

Port Open(bool drops, std::function<void(QTcpSocket*)> serve) {
  Port port;
  if (drops) {
    port.dropping = std::make_unique<DroppingListener>();
    return port;
  }
  port.server = std::make_unique<QTcpServer>();
  QTcpServer* server = port.server.get();
  QObject::connect(server, &QTcpServer::newConnection, server, [server, serve] {
    while (QTcpSocket* socket = server->nextPendingConnection()) serve(socket);
  });
  server->listen(QHostAddress::LocalHost, 0);
  return port;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList a = QCoreApplication::arguments();
  const bool serverDrops = a.removeAll(QStringLiteral("--server-drops")) > 0;
  const bool chatDrops = a.removeAll(QStringLiteral("--chat-drops")) > 0;
  if (a.size() < 3 || a.size() > 4) {
    std::fputs(
        "usage: fake_message_server SCENARIO KEY [CANARY_FILE] [--server-drops] "
        "[--chat-drops]\n",
        stderr);
    return 2;
  }
  Scenario scenario(a[1], a[2].toLatin1(), a.value(3));
  if (!scenario.known()) {
    std::fprintf(stderr, "fake_message_server: no scenario %s\n", argv[1]);
    return 2;
  }
  const Port server = Open(serverDrops, [&](QTcpSocket* socket) { scenario.serverLink(socket); });
  const Port chat = Open(chatDrops, [&](QTcpSocket* socket) { scenario.chatLink(socket); });
  if (server.number() == 0 || chat.number() == 0) {
    std::fputs("fake_message_server: no port\n", stderr);
    return 1;
  }
  Say(QStringLiteral("ports %1 %2").arg(server.number()).arg(chat.number()));
  return QCoreApplication::exec();
}
