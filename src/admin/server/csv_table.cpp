/*
 * Reads and writes CSV text held in memory. ParseCsv decodes the UTF-8 first, walks the characters
 * with a small state machine and then checks the shape of the table. FormatCsv goes the other way,
 * passing every cell through Quoted.
 */
#include "admin/server/csv_table.h"

#include <QStringDecoder>

namespace tarvelo::admin::server {
namespace {

// Doubles the quotes and wraps the value only where a special character calls for it: a"b becomes
// "a""b", while ab stays bare.
QString Quoted(const QString& value) {
  if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
      !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'))) {
    return value;
  }
  QString escaped = value;
  escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

std::optional<CsvTable> ParseCsv(const QByteArray& utf8) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(utf8);
  if (decoder.hasError()) return std::nullopt;

  QList<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  // Tells an empty field from no field at all: the record a, has two fields and a lone "" has one,
  // while a blank line has none.
  bool fieldStarted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"')) {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == QLatin1Char('"')) {
      if (!field.isEmpty()) return std::nullopt;  // a quote inside an unquoted field
      quoted = true;
      fieldStarted = true;
    } else if (c == QLatin1Char(',')) {
      record.append(field);
      field.clear();
      fieldStarted = true;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      // CR LF counts as one line end.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        record.append(field);
        records.append(record);
      }
      record.clear();
      field.clear();
      fieldStarted = false;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) return std::nullopt;
  // The last record may lack its line end.
  if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
    record.append(field);
    records.append(record);
  }
  if (records.isEmpty()) return std::nullopt;
  CsvTable table{records.takeFirst(), records};
  for (const QStringList& row : table.rows) {
    // Each row must be as wide as the header, so a column index taken from the header is valid in
    // every row.
    if (row.size() != table.header.size()) return std::nullopt;
  }
  return table;
}

QByteArray FormatCsv(const CsvTable& table) {
  QString text;
  auto appendRow = [&text](const QStringList& row) {
    QStringList cells;
    for (const QString& value : row) cells.append(Quoted(value));
    text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
  };
  appendRow(table.header);
  for (const QStringList& row : table.rows) appendRow(row);
  return text.toUtf8();
}

}  // namespace tarvelo::admin::server
