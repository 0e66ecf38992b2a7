/*
 * Turns an admin command line into one JSON request for a running server and reports the answer.
 * The public functions differ only in the argument names and the lambda they pass to `RunControl`,
 * which parses, sends and prints. It calls the lambda only once the argument count fits, so the
 * lambdas index their values unchecked. The exit status is 0 when the server agrees, 1 when it
 * does not and 2 for a wrong count.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>

#include "admin/admin_command.h"
#include "admin/server/control_channel.h"

namespace tarvelo::admin {
namespace {

// Parses "[--root DIR] ARG..." and sends the request that `build` makes of the arguments to the
// server running on that root folder.
int RunControl(const char* name, const QStringList& arguments, const QStringList& argumentNames,
               QJsonObject (*build)(const QStringList& values)) {
  QCommandLineParser parser;
  parser.addOption({"root", "the root folder of the running server", "DIR"});
  for (const QString& argument : argumentNames) parser.addPositionalArgument(argument, argument);
  parser.addHelpOption();
  // `process` skips the first entry as the program name, and itself ends the program on --help or
  // an unknown option.
  parser.process(QStringList{QStringLiteral("tarvelo-admin ") + QLatin1String(name)} + arguments);
  const QStringList values = parser.positionalArguments();
  // An unquoted text of two words counts as two values: `room-notice 5 closing soon` gives three
  // where two are expected, so nothing is sent.
  if (values.size() != argumentNames.size()) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }
  // The socket is looked up inside this folder, so it must be the root the server was started
  // with.
  const QString root = parser.isSet("root")
                           ? parser.value("root")
                           : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/tarvelo/server");
  const QJsonObject answer = server::SendControlRequest(
      QDir(root).filePath(QLatin1String(server::kControlSocketName)), build(values));
  const QString message = answer.value("message").toString();
  // A missing or non-boolean "ok" reads as false, so an answer without it counts as a failure.
  const bool ok = answer.value("ok").toBool();
  std::fprintf(ok ? stdout : stderr, "%s\n", qPrintable(message));
  return ok ? 0 : 1;
}

}  // namespace

int RunAnnounceCommand(const QStringList& arguments) {
  return RunControl("announce", arguments, {"KIND", "CONTENT", "LINK"}, [](const QStringList& v) {
    return QJsonObject{{"command", "announce"}, {"kind", v[0]}, {"content", v[1]}, {"link", v[2]}};
  });
}

int RunRoomNoticeCommand(const QStringList& arguments) {
  return RunControl("room-notice", arguments, {"ROOM", "TEXT"}, [](const QStringList& v) {
    return QJsonObject{{"command", "room-notice"}, {"room", v[0]}, {"text", v[1]}};
  });
}

// A relative CATALOGUE is made absolute against this process's current folder: `new.db` given in
// /srv is sent as `/srv/new.db`. Whether the file exists is not checked here.
int RunRepublishCommand(const QStringList& arguments) {
  return RunControl("republish", arguments, {"CATALOGUE"}, [](const QStringList& v) {
    // The server resolves no path against the operator's folder.
    return QJsonObject{{"command", "republish"}, {"catalogue", QFileInfo(v[0]).absoluteFilePath()}};
  });
}

int RunKickCommand(const QStringList& arguments) {
  return RunControl("kick", arguments, {"USER"}, [](const QStringList& v) {
    return QJsonObject{{"command", "kick"}, {"user", v[0]}};
  });
}

}  // namespace tarvelo::admin
