// A web host that misbehaves on purpose, playing one scenario; anything the scenario does not
// serve is a 404. Prints "port N" once it takes connections, and "sent ..." / "hung up ..." lines
// for the endless answers.
//   plain            404 for everything: no manifest, so no update and no price database
//   silent           accepts connections, reads the requests and never answers
//   alert-page       the home page runs alert() in an endless loop
//   endless-db       the manifest names a price database whose download never ends
//   endless-program  the manifest offers a newer build whose download never ends
//   big-pictures     every announcement picture is a PNG just under the image size limit
// Usage: fake_web_host SCENARIO
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <zlib.h>

#include <cstdio>
#include <memory>

#include "update/update_manifest_format.h"

namespace {

constexpr qint64 kEndlessLimit = qint64{3} << 29;  // 1.5 GiB, a safety cap the client must not need
constexpr qint64 kInFlight = 4 << 20;
// 5792 x 5792 RGBA is 134,189,056 bytes decoded: just under the 128 MiB that Qt's image readers
// refuse by default, so a client that keeps every such picture runs out of memory.
constexpr quint32 kPictureWidth = 5792;
constexpr quint32 kPictureHeight = 5792;

void Say(const QString& text) {
  std::printf("%s\n", text.toUtf8().constData());
  std::fflush(stdout);
}

QByteArray BigEndian(quint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
  const QByteArray typed = QByteArray(type) + data;
  const auto crc = static_cast<quint32>(
      crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size())));
  return BigEndian(static_cast<quint32>(data.size())) + typed + BigEndian(crc);
}

// A transparent RGBA picture, compressed row by row: small on the wire, huge once decoded.
QByteArray BigPicture() {
  QByteArray header = BigEndian(kPictureWidth) + BigEndian(kPictureHeight);
  header += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  z_stream z{};
  deflateInit(&z, Z_BEST_COMPRESSION);
  QByteArray row(1 + 4 * kPictureWidth, '\0');  // filter byte "none" and the pixels
  QByteArray compressed;
  char out[1 << 16];
  for (quint32 y = 0; y < kPictureHeight; ++y) {
    z.next_in = reinterpret_cast<Bytef*>(row.data());
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == kPictureHeight ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(out);
      z.avail_out = sizeof out;
      deflate(&z, flush);
      compressed.append(out, static_cast<qsizetype>(sizeof out - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
         PngChunk("IDAT", compressed) + PngChunk("IEND", {});
}

QByteArray Answer(const QByteArray& status, const QByteArray& type, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray Manifest(const tarvelo::UpdateManifest& manifest) {
  return Answer("200 OK", "text/plain", tarvelo::FormatUpdateManifest(manifest));
}

// A body without a length that goes on until the client hangs up (or the safety cap).
void StreamEndlessly(QTcpSocket* socket, const QString& what) {
  socket->write(
      "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
      "Connection: close\r\n\r\n");
  auto sent = std::make_shared<qint64>(0);
  const QByteArray chunk(64 * 1024, 'Z');
  auto refill = [socket, sent, chunk, what] {
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < kInFlight) {
      if (*sent >= kEndlessLimit) {
        Say(QStringLiteral("sent all of %1: %2 bytes").arg(what).arg(*sent));
        socket->disconnectFromHost();
        return;
      }
      *sent += chunk.size();
      socket->write(chunk);
    }
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [sent, what] {
    Say(QStringLiteral("hung up during %1 after %2 bytes").arg(what).arg(*sent));
  });
  refill();
}

class Site {
 public:
  explicit Site(QString scenario) : scenario_(std::move(scenario)) {
    if (scenario_ == u"big-pictures") picture_ = BigPicture();
  }

  bool known() const {
    static const QStringList names{"plain",      "silent",          "alert-page",
                                   "endless-db", "endless-program", "big-pictures"};
    return names.contains(scenario_);
  }

  // Addresses in the manifest are whole URLs on this host.
  void setOrigin(const QString& origin) { origin_ = origin; }

  void serve(QTcpSocket* socket) {
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
      request->append(socket->readAll());
      if (!request->contains("\r\n\r\n") || scenario_ == u"silent") return;
      const QByteArray path = request->split(' ').value(1).split('?').value(0);
      request->clear();
      answer(socket, path);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

 private:
  void answer(QTcpSocket* socket, const QByteArray& path) {
    if (scenario_ == u"alert-page" && path == "/pcdiy/index/index.php") {
      socket->write(Answer("200 OK", "text/html",
                           "<html><body><p>alert</p><script>"
                           "for (;;) alert('again');</script></body></html>"));
    } else if (scenario_ == u"endless-db" && path == "/vemtusj.txt") {
      // A newer database than any copy, and a program address: an empty last piece would hide
      // the manifest.
      socket->write(Manifest({"1", origin_ + "/db/vemtukolvex.mdb", "99", origin_ + "/none"}));
    } else if (scenario_ == u"endless-db" && path.startsWith("/db/")) {
      StreamEndlessly(socket, QStringLiteral("price database"));
      return;
    } else if (scenario_ == u"endless-program" && path == "/vemtusj.txt") {
      socket->write(
          Manifest({"9999999999", origin_ + "/none.mdb", "0", origin_ + "/program/tarvelo"}));
    } else if (scenario_ == u"endless-program" && path.startsWith("/program/")) {
      StreamEndlessly(socket, QStringLiteral("program"));
      return;
    } else if (scenario_ == u"big-pictures" && path.startsWith("/testpic/")) {
      socket->write(Answer("200 OK", "image/png", picture_));
      Say(QStringLiteral("served picture %1").arg(QString::fromLatin1(path)));
    } else {
      socket->write(Answer("404 Not Found", "text/plain", "not found"));
    }
    socket->disconnectFromHost();
  }

  const QString scenario_;
  QString origin_;
  QByteArray picture_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: fake_web_host SCENARIO\n", stderr);
    return 2;
  }
  Site site(QString::fromLocal8Bit(argv[1]));
  if (!site.known()) {
    std::fprintf(stderr, "fake_web_host: no scenario %s\n", argv[1]);
    return 2;
  }
  QTcpServer server;
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
    while (QTcpSocket* socket = server.nextPendingConnection()) site.serve(socket);
  });
  if (!server.listen(QHostAddress::LocalHost, 0)) return 1;
  site.setOrigin(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
  Say(QStringLiteral("port %1").arg(server.serverPort()));
  return QCoreApplication::exec();
}
