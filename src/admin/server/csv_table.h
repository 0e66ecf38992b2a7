#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo::admin::server {

// A UTF-8 CSV file (RFC 4180 quoting): the header row and the data rows.
struct CsvTable {
  QStringList header;
  QList<QStringList> rows;

  qsizetype column(const QString& name) const { return header.indexOf(name); }
};

// Nothing when the quoting is broken or the text is not UTF-8.
std::optional<CsvTable> ParseCsv(const QByteArray& utf8);
QByteArray FormatCsv(const CsvTable& table);

}  // namespace tarvelo::admin::server
