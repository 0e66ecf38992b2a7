/*
 * Feeds argument lists to the command line parser and compares the parsed flags, settings file and
 * error with a table. A refusal shows as a non-empty error beside whatever else was read. Two more
 * tests check the help text for the option names and the version text for its exact lines.
 */
#include "app/command_line.h"

#include "base/version.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(CommandLine, ReadsTheOptionsAndRefusesTheRest) {
  struct Case {
    QStringList arguments;  // after the program file
    bool help;
    bool version;
    QString settingsFile;
    bool refused;
  };
  // An error does not wipe what was understood: the last row is refused for its unknown option and
  // still gives "a.ini". A bare "--config" is refused and leaves the settings file empty.
  const Case cases[] = {
      {{}, false, false, "", false},
      {{"--config", "a.ini"}, false, false, "a.ini", false},
      {{"--config=a.ini"}, false, false, "a.ini", false},
      {{"--help"}, true, false, "", false},
      {{"-h"}, true, false, "", false},
      {{"--help-all"}, true, false, "", false},
      {{"--version"}, false, true, "", false},
      {{"-v"}, false, true, "", false},
      {{"--config"}, false, false, "", true},
      {{"--colour"}, false, false, "", true},
      {{"prices.mdb"}, false, false, "", true},
      // Before QApplication has taken its own options off, --version is still read.
      {{"-platform", "offscreen", "--version"}, false, true, "", true},
      {{"-style", "fusion", "--config", "a.ini"}, false, false, "a.ini", true},
  };
  for (const Case& c : cases) {
    // The parser takes the program name as the first argument, as in argv, so it is put in front
    // of each case.
    const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("tarvelo")} + c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.showHelp, c.help) << what;
    EXPECT_EQ(line.showVersion, c.version) << what;
    EXPECT_EQ(line.settingsFile, c.settingsFile) << what;
    // Whether there is an error is compared, not its wording.
    EXPECT_EQ(!line.error.isEmpty(), c.refused) << what;
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const QString help = CommandLineHelp();
  for (const char* option : {"--help", "--version", "--config <FILE>"}) {
    EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
  }
}

TEST(CommandLine, VersionGivesTheBuildNumberAndHowUpdatesCome) {
  const QString plain = VersionText();
  EXPECT_EQ(
      plain,
      QStringLiteral("tarvelo %1 (build %2)\n").arg(QLatin1String(kVersionText)).arg(kBuildNumber));
  // A note given to the function becomes a second line with its own line break, after an unchanged
  // first line.
  EXPECT_EQ(VersionText(QStringLiteral("updated by the package manager")),
            plain + QStringLiteral("updated by the package manager\n"));
}

}  // namespace
}  // namespace tarvelo
