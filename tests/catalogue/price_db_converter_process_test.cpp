/*
 * Runs RunPriceDbConverter with small shell scripts in place of the real converter, to bring about
 * endings that a real file would rarely cause. The result depends on the exit status, on what the
 * script prints and on whether the copy exists. Further tests check the arguments and limits
 * passed to the program, and a run that succeeds.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "catalogue/price_db_converter_process.h"

namespace {

using tarvelo::PriceDbConverter;
using tarvelo::PriceDbOpenFailure;
using tarvelo::PriceDbOpenResult;
using tarvelo::RunPriceDbConverter;

// A stand-in converter: a shell script given the same two arguments ($1 the file, $2 the copy).
QString WriteScript(const QTemporaryDir& folder, const QString& body) {
  const QString path = folder.filePath(QStringLiteral("converter.sh"));
  QFile script(path);
  script.open(QIODevice::WriteOnly | QIODevice::Truncate);
  script.write("#!/bin/sh\n" + body.toUtf8() + "\n");
  // Closed before it is run, because Linux refuses to execute a file that is still open for
  // writing.
  script.close();
  // The execute bit lets the script be started directly; its first line then names the shell.
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Every way a conversion can go wrong ends in a failure with its own reason, never in a copy.
TEST(PriceDbConverterProcess, EveryFailureOfTheConverterIsAFailedOpenWithItsReason) {
  struct Case {
    const char* name;
    const char* script;  // null: no converter at all
    const char* reason;  // a part of the reason
    PriceDbOpenFailure failure = PriceDbOpenFailure::kUnreadable;
  };
  // Text printed with status 1 becomes the reason, a silent status 3 is named by its number, and
  // status 4 means that the copy could not be written. The reader warning case writes a copy and
  // exits with 0, yet its text on standard error makes it a failure. In the last case exec puts
  // sleep in the shell's place, so stopping the process leaves no child behind.
  const Case cases[] = {
      {"no converter", nullptr, "converter is missing", PriceDbOpenFailure::kConverterMissing},
      {"crash", "kill -SEGV $$", "stopped the price database reader"},
      {"reason of its own", "echo 'the table catalogue of the file is damaged'; exit 1",
       "the table catalogue of the file is damaged"},
      {"silent failure", "exit 3", "failed (exit status 3)"},
      {"reader warning", "echo 'page from map does not match' >&2; : > \"$2\"",
       "the file is damaged: page from map does not match"},
      {"no copy written", "exit 0", "wrote no copy"},
      {"copy cannot be written", "echo 'the converted copy cannot be written: disk full'; exit 4",
       "cannot be written: disk full", PriceDbOpenFailure::kCopyNotWritten},
      {"hangs", "exec sleep 600", "took longer than 0.3 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PriceDbConverter converter;
    converter.program = c.script ? WriteScript(folder, QString::fromUtf8(c.script))
                                 : folder.filePath(QStringLiteral("absent"));
    // Short enough for the hanging script to be stopped quickly; the 300 ms appear as 0.3 s in its
    // message.
    converter.limits.wallMilliseconds = 300;
    const QString copy = folder.filePath(QStringLiteral("copy.sqlite"));
    const PriceDbOpenResult failure = RunPriceDbConverter(converter, "in.mdb", copy);
    EXPECT_EQ(failure.failure, c.failure);
    EXPECT_TRUE(failure.message.contains(QString::fromUtf8(c.reason)))
        << failure.message.toStdString();
  }
}

TEST(PriceDbConverterProcess, TheConverterRunsUnderItsLimitsAndGetsTheTwoPaths) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PriceDbConverter converter;
  // The shell's ulimit prints seconds, and 512-byte blocks for file sizes.
  converter.program = WriteScript(
      folder, QStringLiteral("echo \"$1|$(basename \"$2\")|$(ulimit -t)|$(ulimit -c)|$(ulimit -f)\""
                             "; exit 1"));
  // The script prints what it was given and exits with 1, so the values come back as the failure's
  // message. The 512000 bytes set below are printed as 1000 blocks of 512, and the 0 between the
  // two limits means that no core file may be written.
  converter.limits.cpuSeconds = 7;
  converter.limits.outputFileBytes = 512 * 1000;
  const PriceDbOpenResult report =
      RunPriceDbConverter(converter, "in.mdb", folder.filePath(QStringLiteral("copy.sqlite")));
  EXPECT_EQ(report.message, QStringLiteral("in.mdb|copy.sqlite|7|0|1000"));
}

TEST(PriceDbConverterProcess, ASuccessfulConversionLeavesItsCopy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PriceDbConverter converter;
  converter.program = WriteScript(folder, QStringLiteral("echo done > \"$2\""));
  const QString copy = folder.filePath(QStringLiteral("copy.sqlite"));
  // Success takes a zero status, a copy at the given path and, unlike the warning case above,
  // nothing on standard error.
  EXPECT_TRUE(RunPriceDbConverter(converter, "in.mdb", copy));
  EXPECT_TRUE(QFile::exists(copy));
}

}  // namespace
