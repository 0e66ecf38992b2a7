/*
 * Runs the server as a foreground command. The command line is turned into one ServeOptions value,
 * with conflicting or out-of-range options refused before anything starts. Then the settings file
 * supplies the cipher key and database password, the server starts, and the Qt event loop runs
 * until it is told to quit. The helpers write to their target only when an option is present and
 * valid, so the defaults already in ServeOptions hold otherwise.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdint>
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

// True also when the option is absent, with `port` left as it was. Zero is accepted, as it asks
// for a free port.
bool ReadPort(const QCommandLineParser& parser, const QString& name, quint16& port) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint value = parser.value(name).toUInt(&ok);
  // The range is checked before the cast, which would otherwise wrap: 70000 would become port
  // 4464.
  if (!ok || value > 65535) return false;
  port = static_cast<quint16>(value);
  return true;
}

// Leaves `value` alone when the option is absent; false when it is not a number >= `least`.
bool ReadAtLeast(const QCommandLineParser& parser, const QString& name, std::uint32_t least,
                 std::uint32_t& value) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint read = parser.value(name).toUInt(&ok);
  // toUInt also fails on negative numbers and on values too large for a uint, so those are refused
  // like text.
  if (!ok || read < least) return false;
  value = read;
  return true;
}

// The generic data location has no application name in it, so the path below it is spelled out
// here.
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
      {"accounts",
       "where the accounts live: a SQLite file or a postgresql://USER@HOST/DATABASE URI (default: "
       "ROOT/accounts.sqlite; a ROOT/accounts.json of earlier versions is imported once)",
       "LOCATION"},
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
      {"publish-dir",
       "also write every web resource into DIR as plain files, for a web server in front", "DIR"},
      {"web-log", "append a line per web host request (method, address, status) to FILE", "FILE"},
      {"no-web-host",
       "run no built-in web host: the web server at --public-url serves --publish-dir"},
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
      {"hash-limits",
       "password hashing: interactive (default, Argon2id 19 MiB, 2 passes) or min (tests only)",
       "LIMITS"},
      {"hash-memory",
       "Argon2id memory in KiB (at least 19456); stored hashes move to it at their next login",
       "KIB"},
      {"hash-passes", "Argon2id passes (at least 2); stored hashes move to it likewise", "N"},
      {"hash-threads", "password hashing threads (default: one fewer than the cores)", "N"},
      {"link-idle-timeout",
       "close a ServerLink or ChatLink connection silent this long (default 30, three keep-alive "
       "periods)",
       "SECONDS"},
  });
  parser.addHelpOption();
  parser.process(QStringList{QStringLiteral("tarvelo-admin serve")} + arguments);
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
  }

  ServeOptions options;
  options.root = parser.isSet("root") ? parser.value("root") : DefaultRoot();
  options.accounts = parser.value("accounts");
  const bool demo = parser.isSet("demo");
  const QString demoData = QStringLiteral(TARVELO_DEMO_DATA_DIR);
  // An explicit --data wins over the demo folder, and the demo folder over the root.
  options.dataDir = parser.isSet("data") ? parser.value("data")
                    : demo               ? demoData + QStringLiteral("/demo-server")
                                         : options.root;
  // The bundled catalogue goes only with the bundled data: with both --demo and --data the
  // catalogue is looked for below the given folder.
  const QString catalogue = demo && !parser.isSet("data")
                                ? demoData + QStringLiteral("/demo-catalogue")
                                : QDir(options.dataDir).filePath(QStringLiteral("catalogue"));
  // A missing folder is no error; the option then keeps its default.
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
  options.publishDir = parser.value("publish-dir");
  options.webHost = !parser.isSet("no-web-host");
  options.webRequestLog = parser.value("web-log");
  // Without the built-in host the web address cannot come from its own port, and the pages have to
  // reach the other web server as files, so both options are required.
  if (!options.webHost && (options.publicUrl.isEmpty() || options.publishDir.isEmpty())) {
    return Fail(QStringLiteral("--no-web-host needs --public-url and --publish-dir"));
  }
  options.offerUpdate = parser.value("offer-update");
  // The number is checked only when the option is given, because zero and below are refused here
  // while the default must pass.
  if (parser.isSet("offer-build")) {
    bool ok = false;
    options.offerBuild = parser.value("offer-build").toLongLong(&ok);
    if (!ok || options.offerBuild <= 0) return Fail(QStringLiteral("bad --offer-build"));
  }
  options.clientConfig = parser.value("client-config");
  const QString limits = parser.value("hash-limits");
  // Has to come before the two single limits below, which then replace just their own part: min
  // with --hash-memory 65536 keeps the minimum passes but uses 65536 KiB.
  if (limits == QLatin1String("min")) {
    options.hashParams = server::kMinimumHash;
  } else if (!limits.isEmpty() && limits != QLatin1String("interactive")) {
    return Fail(QStringLiteral("--hash-limits is interactive or min"));
  }
  // Weaker than the guidance is refused: the test limits are chosen by name, never by accident.
  if (!ReadAtLeast(parser, "hash-memory", server::kGuidanceHash.memoryKiB,
                   options.hashParams.memoryKiB) ||
      !ReadAtLeast(parser, "hash-passes", server::kGuidanceHash.passes,
                   options.hashParams.passes)) {
    return Fail(QStringLiteral("--hash-memory is at least 19456 and --hash-passes at least 2"));
  }
  // Zero can mean "not given" here, since ReadAtLeast refuses a zero typed by the user.
  std::uint32_t threads = 0;
  std::uint32_t idleSeconds = 0;
  if (!ReadAtLeast(parser, "hash-threads", 1, threads) ||
      !ReadAtLeast(parser, "link-idle-timeout", 1, idleSeconds)) {
    return Fail(QStringLiteral("--hash-threads and --link-idle-timeout are at least 1"));
  }
  if (threads) options.hashThreads = static_cast<int>(threads);
  if (idleSeconds) options.linkIdleTimeout = std::chrono::seconds(idleSeconds);
  // Without --config the path is empty, and Settings is left to deal with that.
  const Settings settings(parser.value("config"));
  // Latin-1 gives one byte per character, so characters up to U+00FF become key bytes of the same
  // value.
  options.cipherKey = settings.text(setting::CipherKey).toLatin1();
  options.priceDbPassword = settings.text(setting::PriceDbPassword);

  // Writing to a connection the peer has closed would otherwise end the whole process by signal;
  // ignored, the write just fails with an error.
  std::signal(SIGPIPE, SIG_IGN);
  server::QuitEventLoopOnTerminationSignals();
  QString error;
  std::unique_ptr<server::ReferenceServer> running = server::ReferenceServer::start(options, error);
  if (!running) return Fail(error);
  for (const QString& line : running->listeningLines()) {
    std::printf("%s\n", qPrintable(line));
  }
  // Stdout is fully buffered when it goes to a pipe or file. Without the flush a program waiting
  // for these lines could see nothing until the server ends, as exec() blocks.
  std::fflush(stdout);
  const int status = QCoreApplication::exec();
  // Stopped explicitly once the event loop has returned, so the message below is printed only
  // after stop() has finished.
  running->stop();
  std::fprintf(stderr, "tarvelo-admin serve: stopped\n");
  return status;
}

}  // namespace tarvelo::admin
