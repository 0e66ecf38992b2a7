/*
 * Runs the update's swap script without a command interpreter. StartSwapScript launches the
 * program file again with a special option; the new process recognises it in RunSwapScriptIfAsked,
 * reads the script from its working folder and passes it to RunSwapScript. The text is parsed
 * completely before the first command runs, so an unknown line stops everything before a file has
 * been touched.
 */
#include "update/swap_script_runner.h"

#include "base/gbk.h"
#include "update/swap_script.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <thread>

namespace tarvelo {
namespace {

using Kind = SwapScriptCommand::Kind;

// A quoted or bare file name; nothing that names another folder.
std::optional<QString> PlainName(QString word) {
  // The size check keeps a lone quote from counting as both opening and closing; the test for
  // leftover quotes below then refuses it.
  if (word.size() >= 2 && word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"'))) {
    word = word.mid(1, word.size() - 2);
  }
  if (word.isEmpty() || word == QLatin1String(".") || word == QLatin1String("..") ||
      word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\')) ||
      word.contains(QLatin1Char('"'))) {
    return std::nullopt;
  }
  return word;
}

// Accepts only whole lines in these few forms. A command whose name PlainName refuses ends up at
// the final nullopt, just like an unknown one.
std::optional<SwapScriptCommand> ParseLine(const QString& line) {
  static const QRegularExpression ping(
      QStringLiteral("^ping -n (\\d{1,3}) 127\\.0\\.0\\.1\\s*>\\s*nul$"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression del(QStringLiteral("^del (\"[^\"]+\"|\\S+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ren(QStringLiteral("^ren (\"[^\"]+\"|\\S+) (\"[^\"]+\"|\\S+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression start(QStringLiteral("^start (\\S+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  if (line.compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0) {
    return SwapScriptCommand{Kind::Exit, {}, {}, {}};
  }
  if (const auto m = ping.match(line); m.hasMatch()) {
    const int pings = m.captured(1).toInt();
    // Pings go out a second apart, so n of them take about n - 1 seconds: "-n 2" waits 1 second,
    // and 0 is held at 0 rather than going negative.
    return SwapScriptCommand{Kind::Wait, std::chrono::seconds(std::max(pings - 1, 0)), {}, {}};
  }
  if (const auto m = del.match(line); m.hasMatch()) {
    if (const auto name = PlainName(m.captured(1)))
      return SwapScriptCommand{Kind::Delete, {}, *name, {}};
  }
  if (const auto m = ren.match(line); m.hasMatch()) {
    const auto from = PlainName(m.captured(1));
    const auto to = PlainName(m.captured(2));
    if (from && to) return SwapScriptCommand{Kind::Rename, {}, *from, *to};
  }
  if (const auto m = start.match(line); m.hasMatch()) {
    if (const auto name = PlainName(m.captured(1)))
      return SwapScriptCommand{Kind::Start, {}, *name, {}};
  }
  return std::nullopt;
}

void Run(const QDir& folder, const SwapScriptCommand& command, const QStringList& startArguments,
         const Sleeper& sleep) {
  switch (command.kind) {
    case Kind::Wait:
      sleep(command.wait);
      break;
    case Kind::Delete:
      QFile::remove(folder.filePath(command.name));
      break;
    case Kind::Rename:
      // The interpreter's ren never replaces an existing file.
      if (!QFile::exists(folder.filePath(command.newName))) {
        QFile::rename(folder.filePath(command.name), folder.filePath(command.newName));
      }
      break;
    case Kind::Start:
      // Detached, so the started program lives on after this process ends; the folder becomes its
      // working folder.
      QProcess::startDetached(folder.filePath(command.name), startArguments, folder.path());
      break;
    case Kind::Exit:
      break;
  }
}

}  // namespace

ParsedSwapScript ParseSwapScript(QByteArrayView gbkText) {
  ParsedSwapScript parsed;
  const QStringList lines = DecodeGbk(gbkText).split(QRegularExpression(QStringLiteral("\r?\n")));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    const auto command = ParseLine(line);
    if (!command) {
      // Commands already parsed are dropped, so a refused script cannot be run in part; the
      // offending line is kept as the error.
      parsed.commands.clear();
      parsed.error = line;
      return parsed;
    }
    parsed.commands.append(*command);
  }
  return parsed;
}

// Returns 1 when the script is refused and 0 once its commands have been gone through; 0 does not
// say that each step succeeded. An empty sleep falls back to really sleeping.
int RunSwapScript(const QString& folder, QByteArrayView gbkText, const QStringList& startArguments,
                  const Sleeper& sleep) {
  const ParsedSwapScript script = ParseSwapScript(gbkText);
  if (!script.ok()) return 1;
  const Sleeper wait =
      sleep ? sleep : [](std::chrono::seconds s) { std::this_thread::sleep_for(s); };
  const QDir dir(folder);
  for (const SwapScriptCommand& command : script.commands) {
    if (command.kind == Kind::Exit) break;
    Run(dir, command, startArguments, wait);
  }
  return 0;
}

// Having no value means the option was not given and the program should start normally; otherwise
// the value is the exit code. Arguments from the fourth on are handed to the program that the
// script starts.
std::optional<int> RunSwapScriptIfAsked(const QStringList& arguments) {
  if (arguments.size() < 3 || arguments[1] != QLatin1String(kRunSwapScriptOption)) {
    return std::nullopt;
  }
  const auto name = PlainName(arguments[2]);
  if (!name) return 1;
  QFile script(QDir::current().filePath(*name));
  if (!script.open(QIODevice::ReadOnly)) return 1;
  const QByteArray text = script.readAll();
  // Closed before running, because the script deletes its own file and Windows can refuse that
  // while it is open.
  script.close();
  return RunSwapScript(QDir::currentPath(), text, arguments.mid(3));
}

// The folder must be the one holding the script, since the new process looks for it in its working
// folder. True only means that the process was started.
bool StartSwapScript(const QString& programFile, const QString& folder,
                     const QStringList& restartArguments) {
  return QProcess::startDetached(
      programFile,
      QStringList{QString::fromLatin1(kRunSwapScriptOption), QString::fromLatin1(kSwapScriptName)} +
          restartArguments,
      folder);
}

}  // namespace tarvelo
