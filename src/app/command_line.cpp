/*
 * Reads the client's command line into a plain `CommandLine` and makes the texts for --help and
 * --version. Nothing here prints or ends the program; that is left to the caller, which can
 * therefore parse more than once.
 */
#include "app/command_line.h"

#include "base/version.h"

#include <QCommandLineParser>

namespace tarvelo {
namespace {

const QCommandLineOption& ConfigOption() {
  static const QCommandLineOption option(QStringLiteral("config"),
                                         QStringLiteral("Read the settings from FILE."),
                                         QStringLiteral("FILE"));
  return option;
}

// The same parser for reading and for the help text.
struct Parser {
  // Must stay the first member: the initialisers of `help` and `version` call it, and members are
  // initialised in the order of declaration.
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();

  Parser() {
    parser.setApplicationDescription(QStringLiteral("Tarvelo, the retailer's price client."));
    // -platform and its kin are one word each, as QApplication reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(ConfigOption());
  }
};

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  Parser p;
  CommandLine line;
  // `parse`, unlike `process`, returns on an error. The first error is kept: a stray argument is
  // reported only when the options were fine.
  if (!p.parser.parse(arguments)) line.error = p.parser.errorText();
  if (line.error.isEmpty() && !p.parser.positionalArguments().isEmpty()) {
    line.error = QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments()[0]);
  }
  // Read even after an error, so --help still counts beside an option that only QApplication
  // knows.
  line.showHelp = p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"));
  line.showVersion = p.parser.isSet(p.version);
  line.settingsFile = p.parser.value(ConfigOption());
  return line;
}

QString CommandLineHelp() {
  return Parser().parser.helpText();
}

QString VersionText(const QString& updatedBy) {
  QString text =
      QStringLiteral("tarvelo %1 (build %2)\n").arg(QLatin1String(kVersionText)).arg(kBuildNumber);
  if (!updatedBy.isEmpty()) text += updatedBy + QLatin1Char('\n');
  return text;
}

}  // namespace tarvelo
