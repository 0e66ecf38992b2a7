/*
 * Brings the whole server up from one set of options and then answers the commands of the control
 * channel. The start runs in a fixed order: configuration, accounts and cipher, the web port, the
 * publication with its addresses, both links, the control channel, and at last the serving of web
 * requests. Later steps use what earlier ones leave in the members, so moving one can break
 * another. Both links are given the same configuration, cipher and verified logins, which lets the
 * chat link rely on logins made on the server link.
 */
#include "admin/server/reference_server.h"

#include "admin/secret_key_file.h"
#include "admin/server/client_config.h"
#include "admin/server/publication.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QUrl>

namespace tarvelo::admin::server {
namespace {

const QString kDemoAccount = QStringLiteral("demo");
const QString kDemoLevel = QStringLiteral("金牌会员");
// The demo's key pair for signing offered builds, kept in the root so that client settings
// written at one start still trust the builds of the next.
constexpr char kDemoSigningKeyName[] = "update.key";

// How long a login may wait for its turn at the hash queue; with the hash itself it is answered
// within a second.
constexpr std::chrono::milliseconds kLongestLoginWait{500};

// The time of one hash on this machine, the queue's first estimate.
HashQueue::Clock::duration HashCost(const PasswordHasher& hasher) {
  const HashQueue::Clock::time_point started = HashQueue::Clock::now();
  // The digest is thrown away and only the time matters. The hasher is the one that the account
  // store uses, so the estimate reflects the configured hash parameters.
  hasher.hash(QStringLiteral("calibration"));
  return HashQueue::Clock::now() - started;
}

QJsonObject Answer(bool ok, const QString& message) {
  return QJsonObject{{"ok", ok}, {"message", message}};
}

// The host that clients use: the bound address, or the loopback one for a wildcard bind.
QString ReachableHost(const QString& bindAddress) {
  const QHostAddress address(bindAddress);
  if (address == QHostAddress::AnyIPv4 || address == QHostAddress::Any) {
    return QStringLiteral("127.0.0.1");
  }
  // An IPv6 address needs brackets before a port can follow it: "::1" becomes "[::1]", so its own
  // colons are not mistaken for the port's.
  return address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + bindAddress + ']'
                                                             : bindAddress;
}

bool MakePrivateFolder(const QString& path, QString& error) {
  // Succeeds as well when the folder already exists, so a restart on the same root passes.
  if (!QDir().mkpath(path)) {
    error = QStringLiteral("%1: cannot create the folder").arg(path);
    return false;
  }
  QFile::setPermissions(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return true;
}

}  // namespace

ReferenceServer::~ReferenceServer() {
  // A start that failed halfway also ends here, so stop() must cope with members that were never
  // created.
  stop();
}

std::unique_ptr<ReferenceServer> ReferenceServer::start(const ServeOptions& options,
                                                        QString& error) {
  // The constructor is private, which rules out std::make_unique. When the start fails, leaving
  // this function destroys the half-built server and closes what it had already opened.
  std::unique_ptr<ReferenceServer> server(new ReferenceServer());
  if (!server->startListening(options, error)) return nullptr;
  return server;
}

bool ReferenceServer::startListening(const ServeOptions& options, QString& error) {
  // Kept beyond the start: republish() copies these options and listeningLines() reads the bound
  // address.
  options_ = options;
  // Comes first because the accounts, the signing key and the control socket may all be placed in
  // this folder.
  if (!MakePrivateFolder(options.root, error)) return false;
  ConfigResult loaded = LoadServerConfig(QDir(options.dataDir).filePath("server.json"));
  if (!loaded.config) {
    error = loaded.error;
    return false;
  }
  config_ = *loaded.config;
  hasher_ = std::make_shared<Argon2idHasher>(options.hashParams);
  std::unique_ptr<AccountDatabase> database = OpenAccountDatabase(
      options.root, options.accounts, [](const QString& line) { qInfo("%s", qPrintable(line)); },
      error);
  if (!database) return false;
  accounts_ = AccountStore::open(std::move(database), hasher_, error);
  if (!accounts_) return false;
  if (options.seedDemoAccount &&
      !accounts_->ensureAccount(kDemoAccount, kDemoAccount, kDemoLevel)) {
    error = QStringLiteral("the demo account cannot be stored in %1").arg(options.root);
    return false;
  }
  cipher_ = std::make_unique<DataCipher>(options.cipherKey);

  const QHostAddress address(options.bindAddress);
  // Only literal addresses pass; a host name such as "localhost" gives a null address and ends the
  // start.
  if (address.isNull()) {
    error = QStringLiteral("%1 is not an IP address").arg(options.bindAddress);
    return false;
  }
  if (options.webHost) {
    web_ = std::make_unique<WebHost>(content_);
    // The port is bound before anything is published, because the base URL quotes it. Requests are
    // not served until serve() is called below, when the content is filled.
    if (!web_->bind(options.bindAddress, options.webPort, error)) return false;
    if (!options.webRequestLog.isEmpty() && !web_->logRequestsTo(options.webRequestLog, error)) {
      return false;
    }
  }
  baseUrl_ =
      options.publicUrl.isEmpty()
          ? QStringLiteral("http://%1:%2").arg(ReachableHost(options.bindAddress)).arg(webPort())
          : options.publicUrl;
  // The paths appended later begin with a slash, so one at the end here would be doubled.
  if (baseUrl_.endsWith('/')) baseUrl_.chop(1);
  // Otherwise signingKey_ stays empty: an unsigned build is then offered as it is, and the client
  // settings get an empty public key.
  if (options.demoUpdateSigning) {
    signingKey_ =
        LoadOrCreateKeyPair(QDir(options.root).filePath(QLatin1String(kDemoSigningKeyName)), error);
    if (!signingKey_) return false;
  }
  if (!Publish(options, config_, baseUrl_, signingKey_, content_, error)) return false;
  if (!options.publishDir.isEmpty() && !content_.exportTo(options.publishDir, error)) return false;
  // Has to wait until baseUrl_ is final, and must come before the links are built with config_.
  if (config_.loginAnnouncement)
    config_.loginAnnouncement->link = onWebHost(config_.loginAnnouncement->link);

  // Zero or a negative thread count selects the default. The timed hash runs right here and
  // lengthens the start by that one hash.
  const HashQueue::Limits hashing{
      options.hashThreads > 0 ? options.hashThreads : DefaultHashThreads(), kLongestLoginWait,
      HashCost(*hasher_)};
  serverLink_ = std::make_unique<ServerLinkServer>(*accounts_, config_, *cipher_, verified_,
                                                   hashing, options.linkIdleTimeout);
  chatLink_ =
      std::make_unique<ChatLinkServer>(config_, *cipher_, verified_, options.linkIdleTimeout);
  if (!serverLink_->listen(address, options.serverLinkPort, error) ||
      !chatLink_->listen(address, options.chatLinkPort, error)) {
    return false;
  }
  // The handler captures `this`, so the server must not move while the channel exists. control()
  // uses both links without a null test, which is why the channel opens after them.
  control_ = std::make_unique<ControlChannel>([this](const QJsonObject& r) { return control(r); });
  controlPath_ = QDir(options.root).filePath(QLatin1String(kControlSocketName));
  if (!control_->listen(controlPath_, error)) return false;
  if (web_) web_->serve();

  // Written last because the settings record the ports that the sockets report. A failed write
  // fails the whole start, although everything is already listening.
  if (!options.clientConfig.isEmpty()) {
    const ClientConnection connection{ReachableHost(options.bindAddress),
                                      serverLinkPort(),
                                      chatLinkPort(),
                                      baseUrl_,
                                      webPort(),
                                      options.cipherKey,
                                      options.priceDbPassword,
                                      signingKey_ ? ToHex(signingKey_->publicKey) : QString()};
    if (!WriteClientConfig(options.clientConfig, connection, error)) return false;
  }
  return true;
}

quint16 ReferenceServer::webPort() const {
  // With the built-in host the port comes from the host itself, so this works while baseUrl_ is
  // still being put together. Otherwise it is read from the public URL, and one that names no port
  // counts as 80.
  return web_ ? web_->port() : static_cast<quint16>(QUrl(baseUrl_).port(80));
}

QString ReferenceServer::onWebHost(const QString& link) const {
  // "/news" becomes the base URL followed by "/news"; a full address or an empty link is returned
  // unchanged.
  return link.startsWith('/') ? baseUrl_ + link : link;
}

QStringList ReferenceServer::listeningLines() const {
  // The port getters dereference the links, so this is valid only after a successful start.
  const QString host = ReachableHost(options_.bindAddress);
  return {QStringLiteral("ServerLink listening on %1:%2").arg(host).arg(serverLinkPort()),
          QStringLiteral("ChatLink listening on %1:%2").arg(host).arg(chatLinkPort()),
          web_ ? QStringLiteral("Web host listening on %1/").arg(baseUrl_)
               : QStringLiteral("Web host outside, at %1/").arg(baseUrl_),
          QStringLiteral("Control socket listening on %1").arg(controlPath_)};
}

void ReferenceServer::stop() {
  // The control channel closes first, so that no new command arrives for links that are closing.
  // After an explicit stop the destructor comes here again, so each close must tolerate a second
  // call.
  if (control_) control_->close();
  if (serverLink_) serverLink_->close();
  if (chatLink_) chatLink_->close();
  if (web_) web_->stop();
}

QJsonObject ReferenceServer::control(const QJsonObject& request) {
  // A missing field, or one that is not a string, reads as empty text; a request without a command
  // therefore ends at the unknown-command answer.
  const QString command = request.value("command").toString();
  if (command == QLatin1String("announce")) {
    const Announcement announcement{request.value("kind").toString(),
                                    request.value("content").toString(),
                                    onWebHost(request.value("link").toString())};
    if (announcement.kind != QLatin1String("text") && announcement.kind != QLatin1String("pic")) {
      return Answer(false, QStringLiteral("the kind must be text or pic"));
    }
    const int count = serverLink_->broadcast(announcement);
    // Reaching no client is still a success, reported with a count of 0.
    return Answer(true, QStringLiteral("announcement sent to %1 client(s)").arg(count));
  }
  if (command == QLatin1String("room-notice")) {
    const QString room = request.value("room").toString();
    if (!chatLink_->announceToRoom(room, request.value("text").toString())) {
      return Answer(false, QStringLiteral("no room named %1").arg(room));
    }
    return Answer(true, QStringLiteral("announcement of %1 set").arg(room));
  }
  if (command == QLatin1String("kick")) {
    const QString user = request.value("user").toString();
    if (!chatLink_->kick(user)) return Answer(false, QStringLiteral("%1 is in no room").arg(user));
    return Answer(true, QStringLiteral("%1 removed").arg(user));
  }
  // The new publication is built within this call, so the answer comes only once it is served or
  // has failed.
  if (command == QLatin1String("republish")) return republish(request);
  return Answer(false, QStringLiteral("unknown command %1").arg(command));
}

}  // namespace tarvelo::admin::server
