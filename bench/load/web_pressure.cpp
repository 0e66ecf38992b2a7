/*
 * Loads a web server on loopback with held connections and times single GET requests beside them.
 * open() starts every connection, waits until all are connected or the time is up, and then starts
 * the timer whose ticks feed the slow ones. Sockets and timer work through signals, so bytes drip
 * only while the thread's event loop runs.
 */
#include "web_pressure.h"

#include "load_clock.h"

#include <algorithm>

namespace tarvelo::load {
namespace {

// What the slow clients send, a byte at a time: a request that never ends.
constexpr char kSlowRequest[] = "GET /vemtusj.txt HTTP/1.1\r\nHost: loopback\r\nX-Slow: ";

bool Connected(const std::unique_ptr<QTcpSocket>& socket) {
  return socket->state() == QAbstractSocket::ConnectedState;
}

}  // namespace

WebPressure::WebPressure(quint16 port) : port_(port) {
  connect(&drip_, &QTimer::timeout, this, &WebPressure::dripOneByte);
}

WebPressure::~WebPressure() {
  for (auto& socket : idle_) socket->abort();
  for (auto& socket : slow_) socket->abort();
}

bool WebPressure::open(int idle, int slow, int timeoutMs) {
  for (int i = 0; i < idle + slow; ++i) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QStringLiteral("127.0.0.1"), port_);
    (i < idle ? idle_ : slow_).push_back(std::move(socket));
  }
  const auto total = static_cast<std::size_t>(idle + slow);
  RunUntil(timeoutMs, [&] { return static_cast<std::size_t>(stillOpen()) == total; });
  drip_.start(1000);
  return static_cast<std::size_t>(stillOpen()) == total;
}

int WebPressure::stillOpen() const {
  return static_cast<int>(std::count_if(idle_.begin(), idle_.end(), Connected) +
                          std::count_if(slow_.begin(), slow_.end(), Connected));
}

void WebPressure::dripOneByte() {
  // One counter serves all slow sockets, so they get the same byte on each tick. The - 1 leaves
  // out the terminating zero; past the text, each x only lengthens the X-Slow value.
  const char byte = dripped_ < int{sizeof kSlowRequest} - 1 ? kSlowRequest[dripped_] : 'x';
  ++dripped_;
  for (auto& socket : slow_) socket->write(&byte, 1);
}

double WebPressure::timeGet(const QString& path, int timeoutMs) {
  QTcpSocket socket;
  QByteArray response;
  bool closed = false;
  connect(&socket, &QTcpSocket::connected, &socket, [&] {
    socket.write("GET " + path.toUtf8() +
                 " HTTP/1.1\r\nHost: loopback\r\nConnection: close\r\n\r\n");
  });
  connect(&socket, &QTcpSocket::readyRead, &socket, [&] { response += socket.readAll(); });
  connect(&socket, &QTcpSocket::disconnected, &socket, [&] { closed = true; });
  const qint64 started = NowUs();
  socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
  RunUntil(timeoutMs, [&] { return closed; });
  const double ms = static_cast<double>(NowUs() - started) / 1000.0;
  // The request asks for Connection: close, so the disconnect marks the end of the response. A
  // timeout or any status but 200 gives -1.
  return closed && response.startsWith("HTTP/1.1 200") ? ms : -1;
}

}  // namespace tarvelo::load
