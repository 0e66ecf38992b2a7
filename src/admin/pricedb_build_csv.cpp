/*
 * Converts between CSV bytes and CsvTable in both directions. Reading decodes the whole input
 * first and then runs a cursor over the text, record by record and field by field, stopping at the
 * first error. Writing chooses the quoting so that the difference between Null and empty text
 * survives a round trip.
 */
#include "admin/pricedb_build_csv.h"

#include <QStringDecoder>

namespace tarvelo::admin {
namespace {

using Record = std::vector<std::optional<QString>>;

// Holds the text by reference, so the string must outlive the parser. The cursor and line number
// move forward only, so one object serves for a single parse.
class CsvParser {
 public:
  explicit CsvParser(const QString& text) : text_(text) {}

  std::variant<CsvTable, QString> parse() {
    CsvTable table;
    bool haveHeader = false;
    while (at_ < text_.size()) {
      // Quoted fields can span lines, so the starting line is kept for the field count message.
      const int recordLine = line_;
      Record record;
      if (const auto problem = readRecord(record)) return *problem;
      if (!haveHeader) {
        for (const auto& field : record) table.header.append(field.value_or(QString()));
        haveHeader = true;
        continue;
      }
      // A blank line reads as one Null field: an error under a header of several columns, a row
      // under a header of one.
      if (record.size() != static_cast<std::size_t>(table.header.size())) {
        return QStringLiteral("line %1: %2 fields where the header has %3")
            .arg(recordLine)
            .arg(record.size())
            .arg(table.header.size());
      }
      table.rows.push_back(std::move(record));
    }
    if (!haveHeader) return QStringLiteral("no header row");
    return table;
  }

 private:
  // After a comma the loop reads another field even at the end of the text, so "a," gives two
  // fields, the second Null. A last record without a line end is accepted.
  std::optional<QString> readRecord(Record& record) {
    while (true) {
      std::optional<QString> field;
      if (const auto problem = readField(field)) return problem;
      record.push_back(std::move(field));
      if (at_ >= text_.size()) return std::nullopt;
      const QChar c = text_[at_];
      if (c == u',') {
        ++at_;
        continue;
      }
      if (endOfLine()) return std::nullopt;
      return QStringLiteral("line %1: unexpected character after a field").arg(line_);
    }
  }

  // Consumes a record end (CRLF or LF) when one is at the cursor.
  bool endOfLine() {
    if (text_[at_] == u'\n') {
      ++at_;
    } else if (text_[at_] == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n') {
      at_ += 2;
    } else {
      return false;
    }
    ++line_;
    return true;
  }

  // Must agree with endOfLine() on what ends a record: a CR without an LF after it is ordinary
  // data in both.
  bool atFieldEnd() const {
    if (at_ >= text_.size()) return true;
    const QChar c = text_[at_];
    return c == u',' || c == u'\n' ||
           (c == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n');
  }

  std::optional<QString> readField(std::optional<QString>& field) {
    if (at_ < text_.size() && text_[at_] == u'"') return readQuoted(field);
    const qsizetype start = at_;
    while (!atFieldEnd()) {
      if (text_[at_] == u'"') {
        return QStringLiteral("line %1: a quote inside an unquoted field").arg(line_);
      }
      ++at_;
    }
    // With no characters consumed the field stays unset, which is how Null is told from the empty
    // text that readQuoted() stores.
    if (at_ > start) field = text_.mid(start, at_ - start);
    return std::nullopt;
  }

  std::optional<QString> readQuoted(std::optional<QString>& field) {
    const int startLine = line_;
    ++at_;
    QString value;
    while (true) {
      if (at_ >= text_.size()) {
        return QStringLiteral("line %1: a quoted field is not closed").arg(startLine);
      }
      const QChar c = text_[at_++];
      // Only the LF is counted, so a CRLF inside quotes advances the line number once.
      if (c == u'\n') ++line_;
      if (c != u'"') {
        // A quote directly followed by another stands for one quote: "a""b" gives a"b. Any other
        // quote closes the field, with the cursor just behind it.
        value.append(c);
      } else if (at_ < text_.size() && text_[at_] == u'"') {
        value.append(c);
        ++at_;
      } else {
        break;
      }
    }
    if (!atFieldEnd()) {
      return QStringLiteral("line %1: text after the closing quote of a field").arg(line_);
    }
    field = std::move(value);
    return std::nullopt;
  }

  const QString& text_;
  qsizetype at_ = 0;
  int line_ = 1;
};

}  // namespace

std::variant<CsvTable, QString> ParseCsv(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes);
  // Checked before parsing, because the decoder puts replacement characters in place of invalid
  // bytes and the parser would take those as data.
  if (decoder.hasError()) return QStringLiteral("the file is not UTF-8 text");
  return CsvParser(text).parse();
}

QString CsvField(const QString& value) {
  if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
      !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'))) {
    return value;
  }
  QString quoted = value;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray FormatCsv(const CsvTable& table) {
  QStringList lines;
  QStringList cells;
  for (const QString& name : table.header) cells.append(CsvField(name));
  lines.append(cells.join(QLatin1Char(',')));
  for (const auto& row : table.rows) {
    cells.clear();
    for (const std::optional<QString>& value : row) {
      // CsvField returns an empty value unquoted, which would read back as Null, so empty text is
      // written as a quoted pair here.
      cells.append(!value             ? QString()
                   : value->isEmpty() ? QStringLiteral("\"\"")
                                      : CsvField(*value));
    }
    lines.append(cells.join(QLatin1Char(',')));
  }
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

}  // namespace tarvelo::admin
