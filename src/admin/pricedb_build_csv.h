#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace tarvelo::admin {

// A CSV file: the header row and the records under it. An unquoted empty field is Null; a
// quoted empty field ("") is an empty text, the way the export tools write them.
struct CsvTable {
  QStringList header;
  std::vector<std::vector<std::optional<QString>>> rows;
};

// Reads UTF-8 CSV text (RFC 4180: comma separated, fields in double quotes may hold commas,
// line breaks and doubled quotes; records end with CRLF or LF; a leading byte-order mark is
// skipped). On failure, the reason with its line number.
std::variant<CsvTable, QString> ParseCsv(QByteArrayView bytes);

// One field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
QString CsvField(const QString& value);
// The table as UTF-8 CSV with "\n" line ends; a Null stays an unquoted empty field and an empty
// text becomes "", so that ParseCsv reads back the same table.
QByteArray FormatCsv(const CsvTable& table);

}  // namespace tarvelo::admin
