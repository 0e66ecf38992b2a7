/*
 * Turns a folder of CSV files into one Jet database file. Each file is parsed and becomes a table,
 * the tables are encoded into a byte array in memory, and that array is written out last. The
 * first failure at any stage ends the build with its reason, so the output path is touched only
 * after all the input has been accepted.
 */
#include "admin/pricedb_build.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "admin/pricedb_build_csv.h"
#include "jet/writer/jet_writer.h"

namespace tarvelo::admin {
namespace {

using jet::JetTextColumn;
using jet::JetTextTable;
using jet::kJetTextColumnLength;
using jet::WriteJetDatabase;

// Indexing columns by the position in a row relies on ParseCsv, which has rejected rows whose
// field count differs from the header's.
JetTextTable ToTable(const QString& name, CsvTable csv) {
  JetTextTable table;
  table.name = name;
  for (const QString& column : csv.header) table.columns.push_back({column, false});
  for (const auto& row : csv.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // A Null has no length and never makes a column Memo. A value of exactly
      // kJetTextColumnLength still fits Text; one more makes the whole column Memo.
      if (row[c] && row[c]->size() > kJetTextColumnLength) table.columns[c].memo = true;
    }
  }
  table.rows = std::move(csv.rows);
  return table;
}

std::variant<std::vector<JetTextTable>, QString> ReadTables(const QString& csvDir) {
  const QDir dir(csvDir);
  if (!dir.exists()) return QStringLiteral("%1: no such folder").arg(csvDir);
  // Sorting by name gives the tables the same order on every run.
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*.csv")}, QDir::Files | QDir::Readable, QDir::Name);
  if (files.isEmpty()) return QStringLiteral("%1: no .csv files").arg(csvDir);
  std::vector<JetTextTable> tables;
  for (const QFileInfo& info : files) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
      return QStringLiteral("%1: %2").arg(info.filePath(), file.errorString());
    }
    auto csv = ParseCsv(file.readAll());
    if (auto* problem = std::get_if<QString>(&csv)) {
      return QStringLiteral("%1: %2").arg(info.filePath(), *problem);
    }
    // Only the last suffix is dropped, so a file a.b.csv becomes the table a.b.
    tables.push_back(ToTable(info.completeBaseName(), std::move(std::get<CsvTable>(csv))));
  }
  return tables;
}

}  // namespace

std::optional<QString> BuildPriceDb(const QString& csvDir, const QString& outPath,
                                    const QString& password) {
  auto tables = ReadTables(csvDir);
  if (auto* problem = std::get_if<QString>(&tables)) return *problem;
  const auto database = WriteJetDatabase(std::get<std::vector<JetTextTable>>(tables), password,
                                         QDateTime::currentDateTime());
  if (const auto* problem = std::get_if<QString>(&database)) return *problem;

  // The file appears under its name only once it is complete.
  QSaveFile out(outPath);
  if (!out.open(QIODevice::WriteOnly)) {
    return QStringLiteral("%1: %2").arg(outPath, out.errorString());
  }
  const QByteArray& bytes = std::get<QByteArray>(database);
  // A short write returns before commit(), and QSaveFile then discards its temporary file instead
  // of replacing the target.
  if (out.write(bytes) != bytes.size() || !out.commit()) {
    return QStringLiteral("%1: %2").arg(outPath, out.errorString());
  }
  return std::nullopt;
}

}  // namespace tarvelo::admin
