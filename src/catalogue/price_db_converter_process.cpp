/*
 * Runs the converter program as a child process under resource limits and translates how it ended
 * into a PriceDbOpenResult. The limits are applied in the child before the program starts, while
 * the parent keeps the wall clock. The outcome is then judged in a fixed order: timeout, death by
 * signal, exit status, warnings on standard error, and last whether the copy exists. The child
 * gives its reason on standard output, and just the first line of either stream reaches the
 * message.
 */
#include "catalogue/price_db_converter_process.h"

#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include "base/address_sanitizer.h"
#include "platform/program_location.h"

namespace tarvelo {
namespace {

constexpr qsizetype kReasonMaxLength = 300;

// Soft and hard limit get the same value, so an unprivileged child cannot raise it again.
void SetLimit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  setrlimit(resource, &limit);
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void ApplyLimits(const PriceDbConverterLimits& limits) {
  // Under AddressSanitizer the other limits have to do.
  if (!kAddressSanitizerBuild) SetLimit(RLIMIT_AS, static_cast<rlim_t>(limits.addressSpaceBytes));
  // Running out of CPU time ends the child by a signal, which the parent sees as CrashExit and not
  // as an exit status.
  SetLimit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds));
  SetLimit(RLIMIT_FSIZE, static_cast<rlim_t>(limits.outputFileBytes));
  SetLimit(RLIMIT_CORE, 0);  // no core files of a crashed conversion in the user's folders
}

// Trimming comes before the split, so leading blank lines do not hide the reason: "\n\nbad
// page\nmore" gives "bad page". Output of blanks alone gives an empty string, which the caller
// takes as nothing reported.
QString FirstLine(const QByteArray& output) {
  QString line = QString::fromUtf8(output).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
  if (line.size() > kReasonMaxLength) line = line.left(kReasonMaxLength) + QStringLiteral("…");
  return line;
}

PriceDbOpenResult Unreadable(const QString& reason) {
  return {PriceDbOpenFailure::kUnreadable, reason};
}

QString ConverterProgram(const PriceDbConverter& converter) {
  if (!converter.program.isEmpty()) return converter.program;
  return ProgramFolder() + QLatin1Char('/') + QLatin1String(kPriceDbConverterName);
}

}  // namespace

PriceDbOpenResult RunPriceDbConverter(const PriceDbConverter& converter, const QString& jetPath,
                                      const QString& sqlitePath) {
  const QString program = ConverterProgram(converter);
  if (!QFileInfo(program).isExecutable()) {
    return {PriceDbOpenFailure::kConverterMissing,
            QStringLiteral("the price database converter is missing: %1").arg(program)};
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments({jetPath, sqlitePath});
  // A child that reads standard input gets end of file at once instead of waiting for it.
  process.setStandardInputFile(QProcess::nullDevice());
  // The reader's debugging switches would write to standard error, which counts as a warning.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("MDBOPTS"));
  process.setProcessEnvironment(environment);
  const PriceDbConverterLimits limits = converter.limits;
  // Has to be set before start(), which is when the modifier is run in the child.
  process.setChildProcessModifier([limits] { ApplyLimits(limits); });

  process.start();
  if (!process.waitForStarted()) {
    return {PriceDbOpenFailure::kConverterMissing,
            QStringLiteral("the price database converter cannot be started: %1")
                .arg(process.errorString())};
  }
  // The CPU limit does not count time spent sleeping or blocked, so a child that merely waits is
  // caught here.
  if (!process.waitForFinished(limits.wallMilliseconds)) {
    process.kill();
    // Waits without a timeout until the killed child is gone, so that it can no longer write to
    // the output path after the return.
    process.waitForFinished(-1);
    // Divided as a floating-point number to keep fractions: 30000 ms is shown as 30 s, 2500 ms as
    // 2.5 s.
    return Unreadable(
        QStringLiteral("reading the file took longer than %1 s; it is damaged or far too large")
            .arg(limits.wallMilliseconds / 1000.0));
  }
  // Tested before the exit code, which QProcess defines only for a normal exit.
  if (process.exitStatus() == QProcess::CrashExit) {
    return Unreadable(QStringLiteral(
        "the file stopped the price database reader (it is damaged, or needed more memory or "
        "time than allowed)"));
  }
  const QString warning = FirstLine(process.readAllStandardError());
  if (process.exitCode() != 0) {
    const QString reason = FirstLine(process.readAllStandardOutput());
    const QString detail =
        reason.isEmpty() ? QStringLiteral("the price database converter failed (exit status %1)")
                               .arg(process.exitCode())
                         : reason;
    // Status 4 blames the disk or folder; any other non-zero status, such as 1, is put down to the
    // file.
    if (process.exitCode() == kPriceDbConverterCopyNotWritten) {
      return {PriceDbOpenFailure::kCopyNotWritten, detail};
    }
    return Unreadable(detail);
  }
  // Exit status 0 is not enough: one line on standard error rejects the copy.
  if (!warning.isEmpty()) return Unreadable(QStringLiteral("the file is damaged: %1").arg(warning));
  if (!QFileInfo(sqlitePath).isFile()) {
    return Unreadable(QStringLiteral("the price database converter wrote no copy"));
  }
  return {};
}

}  // namespace tarvelo
