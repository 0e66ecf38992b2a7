/*
 * Starts tarvelo-admin: it creates the Qt application object, takes the first argument as a
 * command's name and runs the matching entry of kCommands with the remaining arguments. The
 * command's return value becomes the exit status. Help and version are answered here, and a
 * missing or unknown command gives status 2.
 */
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

#include "admin/admin_command.h"
#include "base/version.h"

namespace {

using tarvelo::admin::AdminCommand;

// Both the help text and the dispatch in main() read this table, so a new command needs just a row
// here and its declaration in admin_command.h. Rows are shown in this order, and the first one
// whose name matches is run.
constexpr AdminCommand kCommands[] = {
    {"wire", "encipher|decipher|wrap|unwrap [--key TEXT] [--config FILE]",
     "DataCipher and CompressedFrame from standard input to standard output",
     tarvelo::admin::RunWireCommand},
    {"pricedb", "dump|info FILE [--password P] [--table T] [--config FILE] | build DIR OUT.mdb",
     "read, inspect or build a price database file", tarvelo::admin::RunPriceDbCommand},
    {"serve", "[--root DIR] [--demo] [--bind ADDR] [--server-port N] [--chat-port N] ...",
     "the message server and the web host (see serve --help)", tarvelo::admin::RunServeCommand},
    {"announce", "[--root DIR] text|pic CONTENT LINK",
     "send an announcement to every client of the running server",
     tarvelo::admin::RunAnnounceCommand},
    {"room-notice", "[--root DIR] ROOM TEXT", "set and send the announcement of a chat room",
     tarvelo::admin::RunRoomNoticeCommand},
    {"kick", "[--root DIR] USER", "remove a user from its chat room",
     tarvelo::admin::RunKickCommand},
    {"republish", "[--root DIR] CATALOGUE",
     "publish the price list of a catalogue folder (TABLE.csv files) while the server runs",
     tarvelo::admin::RunRepublishCommand},
    {"accounts", "list|set-level NAME LEVEL|reset-password NAME|delete NAME [--root DIR] ...",
     "list and change the server's accounts (see accounts --help)",
     tarvelo::admin::RunAccountsCommand},
    {"keygen", "SECRET_KEY_FILE", "make a key pair for signing builds; prints the public key",
     tarvelo::admin::RunKeygenCommand},
    {"sign", "--key SECRET_KEY_FILE PROGRAM", "append a signature to a program build",
     tarvelo::admin::RunSignCommand},
    {"verify", "[--public-key HEX] [--config FILE] PROGRAM",
     "check the signature of a program build", tarvelo::admin::RunVerifyCommand},
};

// The caller picks the stream: standard output when help was asked for, standard error when the
// command is missing.
void PrintHelp(FILE* to) {
  QTextStream out(to);
  out << "Usage: tarvelo-admin COMMAND [ARGUMENTS]\n"
         "The retailer's side of Tarvelo.\n\nCommands:\n";
  for (const AdminCommand& command : kCommands) {
    out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
  }
  out << "\nOptions:\n  --help     show this help\n  --version  show the version\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  // serve draws pictures with text, which needs the GUI application; it never shows a window.
  const bool drawsPictures = argc > 1 && std::strcmp(argv[1], "serve") == 0;
  // Has to happen before QGuiApplication is constructed, which picks its platform plugin from this
  // variable. The offscreen plugin lets serve run on a machine without a display; a value already
  // set is kept.
  if (drawsPictures && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The choice rests on the raw argv because Qt's argument list is available only once the
  // application exists. The other commands get the plain core application and so load no platform
  // plugin.
  const std::unique_ptr<QCoreApplication> application =
      drawsPictures ? std::make_unique<QGuiApplication>(argc, argv)
                    : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tarvelo-admin"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvelo::kVersionText));

  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    PrintHelp(stderr);
    return 2;
  }
  // Removes the name, leaving in `arguments` what AdminCommand::run expects.
  const QString name = arguments.takeFirst();
  // Only the first argument is tested: "serve --help" goes on to the serve command with --help as
  // its argument.
  if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
    PrintHelp(stdout);
    return 0;
  }
  if (name == QLatin1String("--version")) {
    std::printf("tarvelo-admin %s (build %lld)\n", tarvelo::kVersionText, tarvelo::kBuildNumber);
    return 0;
  }
  for (const AdminCommand& command : kCommands) {
    // The name must match exactly, letter case included: "Serve" is an unknown command.
    if (name == QLatin1String(command.name)) return command.run(arguments);
  }
  std::fprintf(stderr, "tarvelo-admin: unknown command '%s' (see --help)\n", qPrintable(name));
  return 2;
}
