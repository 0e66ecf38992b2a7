#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvelo::admin::testing {

using TextRows = std::vector<std::vector<std::optional<QString>>>;

// Writes `TABLE.csv` into `dir`: every value quoted, Null as an empty unquoted field.
void WriteCsv(const QString& dir, const QString& table, const QStringList& header,
              const TextRows& rows);

// What `mdb-export FILE TABLE` prints for such a table: the header, then each value quoted with
// inner quotes doubled, Null and empty text as nothing.
QString ExpectedExport(const QStringList& header, const TextRows& rows);

struct ToolOutput {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs one of the independent reader's tools (mdb-export, mdb-schema, mdb-tables).
ToolOutput RunMdbTool(const QString& tool, const QStringList& arguments);

}  // namespace tarvelo::admin::testing
