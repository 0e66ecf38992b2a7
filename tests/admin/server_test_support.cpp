/*
 * Drives the server from outside, as its clients and operator do. Starting the process yields the
 * link ports and web address read from its output, which tests then pass to the link client, the
 * HTTP helper or the login helper. Socket and process calls block with time limits, so no event
 * loop has to run.
 */
#include "server_test_support.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

#include <httplib.h>

#include "net/message.h"

namespace tarvelo::admin::server::testing {
namespace {

// Limits each wait for more output, not the whole start.
constexpr int kStartTimeoutMs = 60000;

}  // namespace

// The application keeps references to `argc` and `argv`, so they are static. The platform must be
// set before construction; a value already in the environment wins.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "tarvelo_server_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
}

// `receiver_` is built from `cipher_`, so `cipher_` must stay declared before it. Only the
// receiving side differs by link; sending is the same on both.
LinkClient::LinkClient(Link link, quint16 port)
    : socket_(std::make_unique<QTcpSocket>()),
      cipher_(kCipherKey),
      receiver_(link == Link::Chat ? WireReceiver::Framing::Compressed
                                   : WireReceiver::Framing::Enciphered,
                cipher_) {
  socket_->connectToHost(QStringLiteral("127.0.0.1"), port);
  socket_->waitForConnected(5000);
}

void LinkClient::send(const QStringList& fields) {
  sendRaw(EncodeMessage(fields, cipher_));
}

void LinkClient::sendRaw(const QByteArray& bytes) {
  socket_->write(bytes);
  socket_->waitForBytesWritten(5000);
}

void LinkClient::disconnect() {
  socket_->disconnectFromHost();
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->waitForDisconnected(2000);
}

// Bytes may already be buffered from an earlier wait, and waiting for new ones would then time
// out, hence the check first. One read can complete several messages; the extra ones stay in
// `pending_` for later calls. A read that completes none starts another full wait.
std::optional<QStringList> LinkClient::next(int timeoutMs) {
  while (pending_.isEmpty()) {
    if (socket_->bytesAvailable() == 0 && !socket_->waitForReadyRead(timeoutMs)) {
      return std::nullopt;
    }
    for (const QByteArray& unit : receiver_.receive(socket_->readAll())) {
      pending_.append(DecodeMessage(unit, cipher_));
    }
  }
  return pending_.takeFirst();
}

// Skipped messages are lost to later calls, and each one restarts the time limit.
std::optional<QStringList> LinkClient::nextOf(const QString& command, int timeoutMs) {
  while (std::optional<QStringList> message = next(timeoutMs)) {
    if (!message->isEmpty() && message->first() == command) return message;
  }
  return std::nullopt;
}

// A message that does arrive is consumed; a closed link counts as quiet.
bool LinkClient::quietFor(int timeoutMs) {
  return !next(timeoutMs).has_value();
}

ServerProcess::ServerProcess(const QStringList& extraArguments, const QString& root)
    : root_(root.isEmpty() ? temporary_.filePath(QStringLiteral("root")) : root) {
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(
      QStringLiteral(TARVELO_ADMIN_PATH),
      QStringList{QStringLiteral("serve"), QStringLiteral("--demo"), QStringLiteral("--root"),
                  root_, QStringLiteral("--server-port"), QStringLiteral("0"),
                  QStringLiteral("--chat-port"), QStringLiteral("0"), QStringLiteral("--http-port"),
                  QStringLiteral("0"), QStringLiteral("--hash-limits"), QStringLiteral("min")} +
          extraArguments);
  // Takes the digits after the last colon, with or without a closing slash: both `:8080` and
  // `:8080/` give 8080.
  const QRegularExpression port(QStringLiteral(":(\\d+)/?$"));
  int lines = 0;
  while (lines < 4) {
    if (!process_.canReadLine() && !process_.waitForReadyRead(kStartTimeoutMs)) {
      error_ = QString::fromUtf8(process_.readAllStandardError());
      return;
    }
    while (process_.canReadLine() && lines < 4) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      ++lines;
      const auto match = port.match(line);
      if (line.startsWith(QLatin1String("ServerLink")))
        serverLinkPort_ = match.captured(1).toUShort();
      if (line.startsWith(QLatin1String("ChatLink"))) chatLinkPort_ = match.captured(1).toUShort();
      if (line.startsWith(QLatin1String("Web host"))) {
        webUrl_ = line.section(QLatin1Char(' '), 4).chopped(1);
      }
    }
  }
  // A port that was not found stays 0 and counts as not started.
  started_ = serverLinkPort_ && chatLinkPort_ && !webUrl_.isEmpty();
}

ServerProcess::~ServerProcess() {
  if (process_.state() != QProcess::NotRunning) stop();
}

int ServerProcess::stop() {
  process_.terminate();
  if (!process_.waitForFinished(10000)) {
    process_.kill();
    process_.waitForFinished();
    return -1;
  }
  // The exit code means something only after a normal exit, so a crash gives -1.
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

std::pair<int, QString> ServerProcess::admin(const QString& command,
                                             const QStringList& arguments) const {
  QProcess tool;
  tool.start(QStringLiteral(TARVELO_ADMIN_PATH),
             QStringList{command, QStringLiteral("--root"), root_} + arguments);
  tool.waitForFinished(10000);
  return {tool.exitCode(),
          QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).trimmed()};
}

HttpAnswer HttpGet(const QString& baseUrl, const QString& path, int timeoutSeconds) {
  const QUrl url(baseUrl);
  httplib::Client client(url.host().toStdString(), url.port());
  client.set_connection_timeout(timeoutSeconds);
  client.set_read_timeout(timeoutSeconds);
  const httplib::Result result = client.Get(path.toStdString());
  // No answer at all leaves status 0, unlike an HTTP error, which keeps its own status.
  if (!result) return {};
  return {result->status, QByteArray::fromStdString(result->body),
          QString::fromStdString(result->get_header_value("Content-Type"))};
}

// The link closes on return, so the login does not keep a connection open.
bool LogIn(quint16 serverLinkPort, const QString& name, const QString& password) {
  LinkClient client(LinkClient::Link::Server, serverLinkPort);
  client.send({QStringLiteral("yanzheng"), name, password});
  const std::optional<QStringList> reply = client.nextOf(QStringLiteral("yanzheng"));
  return reply && reply->size() >= 3 && (*reply)[1] == QLatin1String("ok");
}

}  // namespace tarvelo::admin::server::testing
