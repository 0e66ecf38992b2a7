/*
 * Writes the CSV input for the price database tests, works out the text that mdb-export should
 * print for the same rows, and runs the mdb tools to get the real text. WriteCsv and
 * ExpectedExport take the same header and rows, so a test compares the two without a stored
 * sample.
 */
#include "pricedb_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tarvelo::admin::testing {
namespace {

QString Quoted(QString value) {
  return u'"' + value.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

void WriteCsv(const QString& dir, const QString& table, const QStringList& header,
              const TextRows& rows) {
  QString text = header.join(u',') + QStringLiteral("\r\n");
  for (const auto& row : rows) {
    QStringList fields;
    for (const auto& value : row) fields.append(value ? Quoted(*value) : QString());
    text += fields.join(u',') + QStringLiteral("\r\n");
  }
  QFile file(QDir(dir).filePath(table + QStringLiteral(".csv")));
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

QString ExpectedExport(const QStringList& header, const TextRows& rows) {
  QString text = header.join(u',') + u'\n';
  for (const auto& row : rows) {
    QStringList fields;
    for (const auto& value : row) {
      // Unlike in WriteCsv, empty text is left unquoted here, so the export comparison cannot tell
      // it from Null.
      fields.append(value && !value->isEmpty() ? Quoted(*value) : QString());
    }
    text += fields.join(u',') + u'\n';
  }
  return text;
}

ToolOutput RunMdbTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // A tool that does not start or runs over two minutes gives the default result, whose exit code
  // of -1 fails a check for 0.
  if (!process.waitForFinished(120000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace tarvelo::admin::testing
