#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// What the client's command line asks for.
struct CommandLine {
  bool showHelp = false;
  bool showVersion = false;
  QString settingsFile;  // --config FILE; empty: the settings' own defaults
  QString error;         // an unknown option or a missing value; empty when the line is fine
};

// Reads the program's arguments (the program file first). Qt's own options (-platform, -style)
// are known only to QApplication, which takes them off its arguments: before it exists, read
// only for --help and --version; once it does, its arguments give an exact error.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
QString CommandLineHelp();

// The text of --version: the program, its version and build number. `updatedBy`, when not empty,
// is a line saying how this copy gets its updates.
QString VersionText(const QString& updatedBy = {});

}  // namespace tarvelo
