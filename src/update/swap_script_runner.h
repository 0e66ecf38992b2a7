#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvelo {

// One line of a swap script, as far as the script uses the command interpreter:
// "ping -n N 127.0.0.1>nul" (wait N - 1 seconds), "del NAME", "ren FROM TO", "start NAME",
// "exit". Names may be quoted and must be plain file names: the script never reaches outside
// its folder.
struct SwapScriptCommand {
  enum class Kind { Wait, Delete, Rename, Start, Exit };
  Kind kind;
  std::chrono::seconds wait{0};
  QString name;     // Delete, Rename (from), Start
  QString newName;  // Rename (to)
};

struct ParsedSwapScript {
  QList<SwapScriptCommand> commands;
  QString error;  // the first line that is not one of the commands above; nothing of it runs
  bool ok() const { return error.isEmpty(); }
};

ParsedSwapScript ParseSwapScript(QByteArrayView gbkText);

// Runs the commands in `folder` until "exit" or the end; "start" passes `startArguments` to the
// program it starts. Like the interpreter, a failed delete, rename or start does not stop the
// script. Returns 0, or 1 when the script does not parse.
using Sleeper = std::function<void(std::chrono::seconds)>;
int RunSwapScript(const QString& folder, QByteArrayView gbkText,
                  const QStringList& startArguments = {}, const Sleeper& sleep = {});

// For the program entry: when the arguments are the program file, kRunSwapScriptOption and a
// script name, runs that script in the working folder and gives the exit status. Arguments
// after the script name go to the program the script starts.
std::optional<int> RunSwapScriptIfAsked(const QStringList& arguments);

// Starts `programFile` detached, with `folder` as working folder, to run the swap script there;
// the new program is started with `restartArguments`.
bool StartSwapScript(const QString& programFile, const QString& folder,
                     const QStringList& restartArguments = {});

}  // namespace tarvelo
