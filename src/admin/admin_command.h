#pragma once

#include <QStringList>

namespace tarvelo::admin {

// One command of tarvelo-admin. `run` gets the arguments after the command's name and returns
// the process exit status.
struct AdminCommand {
  const char* name;
  const char* usage;    // the arguments, for --help
  const char* summary;  // one line, for --help
  int (*run)(const QStringList& arguments);
};

int RunWireCommand(const QStringList& arguments);
int RunPriceDbCommand(const QStringList& arguments);
int RunServeCommand(const QStringList& arguments);
int RunAnnounceCommand(const QStringList& arguments);
int RunRoomNoticeCommand(const QStringList& arguments);
int RunKickCommand(const QStringList& arguments);
int RunRepublishCommand(const QStringList& arguments);
int RunAccountsCommand(const QStringList& arguments);
int RunKeygenCommand(const QStringList& arguments);
int RunSignCommand(const QStringList& arguments);
int RunVerifyCommand(const QStringList& arguments);

}  // namespace tarvelo::admin
