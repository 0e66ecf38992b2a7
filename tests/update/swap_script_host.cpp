// Stands in for the program file in the swap tests: run with the swap option it runs the script;
// started plainly it leaves "started-by-NAME" in its working folder, NAME being its file name,
// holding its arguments one a line.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/program_location.h"
#include "update/swap_script_runner.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (const auto status = tarvelo::RunSwapScriptIfAsked(QCoreApplication::arguments())) {
    return *status;
  }
  QFile marker(
      QDir::current().filePath(QStringLiteral("started-by-") + tarvelo::ProgramFileName()));
  if (!marker.open(QIODevice::WriteOnly)) return 1;
  marker.write(QCoreApplication::arguments().mid(1).join(QLatin1Char('\n')).toUtf8());
  return 0;
}
