#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

#include "admin/admin_command.h"
#include "admin/server/reference_server.h"
#include "admin/server/termination_signals.h"
#include "base/settings.h"

namespace tarvelo::admin {
namespace {

using server::ServeOptions;

int Fail(const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin serve: %s\n", qPrintable(reason));
  return 1;
}

bool ReadPort(const QCommandLineParser& parser, const QString& name, quint16& port) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint value = parser.value(name).toUInt(&ok);
  if (!ok || value > 65535) return false;
  port = static_cast<quint16>(value);
  return true;
}

QString DefaultRoot() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/tarvelo/server");
}

}  // namespace

int RunServeCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("The message server (ServerLink, ChatLink) and the web host"));
  parser.addOptions({
      {"root",
       "state folder: accounts, control socket, published files (default: " + DefaultRoot() + ")",
       "DIR"},
      {"demo", "serve the bundled demo: configuration, pages, catalogue, account demo/demo"},
      {"data",
       "folder of server.json, web/ and catalogue/ (default: the root; with --demo, the "
       "bundled demo folder)",
       "DIR"},
      {"bind", "address to listen on (default 127.0.0.1)", "ADDR"},
      {"server-port", "ServerLink port (default 19750; 0 picks a free one)", "N"},
      {"chat-port", "ChatLink port (default 19730; 0 picks a free one)", "N"},
      {"http-port", "web host port (default 8080; 0 picks a free one)", "N"},
      {"public-url", "the web host as clients reach it (default http://ADDR:PORT)", "URL"},
      {"offer-update",
       "offer this program build, signed with tarvelo-admin sign (with --demo, an unsigned one is "
       "signed with the key in the root)",
       "FILE"},
      {"offer-build", "build number of the offered program (default: one above the client's)", "N"},
      {"client-config",
       "write a client settings file that points at this server (owner-only: it holds the "
       "shared secrets)",
       "FILE"},
      {"config", "settings file with the cipher key and the database password", "FILE"},
      {"hash-limits", "password hashing: interactive (default) or min (tests only)", "LIMITS"},
  });
  parser.addHelpOption();
  parser.process(QStringList{QStringLiteral("tarvelo-admin serve")} + arguments);
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
  }

  ServeOptions options;
  options.root = parser.isSet("root") ? parser.value("root") : DefaultRoot();
  const bool demo = parser.isSet("demo");
  const QString demoData = QStringLiteral(TARVELO_DEMO_DATA_DIR);
  options.dataDir = parser.isSet("data") ? parser.value("data")
                    : demo               ? demoData + QStringLiteral("/demo-server")
                                         : options.root;
  const QString catalogue = demo && !parser.isSet("data")
                                ? demoData + QStringLiteral("/demo-catalogue")
                                : QDir(options.dataDir).filePath(QStringLiteral("catalogue"));
  if (QDir(catalogue).exists()) options.catalogueDir = catalogue;
  options.seedDemoAccount = demo;
  options.demoUpdateSigning = demo;
  if (parser.isSet("bind")) options.bindAddress = parser.value("bind");
  if (!ReadPort(parser, "server-port", options.serverLinkPort) ||
      !ReadPort(parser, "chat-port", options.chatLinkPort) ||
      !ReadPort(parser, "http-port", options.webPort)) {
    return Fail(QStringLiteral("a port must be a number from 0 to 65535"));
  }
  options.publicUrl = parser.value("public-url");
  options.offerUpdate = parser.value("offer-update");
  if (parser.isSet("offer-build")) {
    bool ok = false;
    options.offerBuild = parser.value("offer-build").toLongLong(&ok);
    if (!ok || options.offerBuild <= 0) return Fail(QStringLiteral("bad --offer-build"));
  }
  options.clientConfig = parser.value("client-config");
  const QString limits = parser.value("hash-limits");
  if (limits == QLatin1String("min")) {
    options.hashLimits = server::HashLimits::Minimum;
  } else if (!limits.isEmpty() && limits != QLatin1String("interactive")) {
    return Fail(QStringLiteral("--hash-limits is interactive or min"));
  }
  const Settings settings(parser.value("config"));
  options.cipherKey = settings.text(setting::CipherKey).toLatin1();
  options.priceDbPassword = settings.text(setting::PriceDbPassword);

  std::signal(SIGPIPE, SIG_IGN);
  server::QuitEventLoopOnTerminationSignals();
  QString error;
  std::unique_ptr<server::ReferenceServer> running = server::ReferenceServer::start(options, error);
  if (!running) return Fail(error);
  for (const QString& line : running->listeningLines()) {
    std::printf("%s\n", qPrintable(line));
  }
  std::fflush(stdout);
  const int status = QCoreApplication::exec();
  running->stop();
  std::fprintf(stderr, "tarvelo-admin serve: stopped\n");
  return status;
}

}  // namespace tarvelo::admin
