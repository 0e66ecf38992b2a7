/*
 * Turns one row's values into the bytes a data page stores. A first pass over the columns sizes
 * the fixed area and counts the variable columns; a second puts each value in its place and sets
 * its mask bit, after which the parts are joined. The columns must already be laid out, since
 * their numbers, offsets and indexes decide where values land.
 */
#include "jet/writer/jet_writer_row.h"

#include <QtEndian>

#include <algorithm>

namespace tarvelo::jet {
namespace {

void Append16(QByteArray& out, qsizetype value) {
  char bytes[2];
  qToLittleEndian(static_cast<uint16_t>(value), bytes);
  out.append(bytes, 2);
}

}  // namespace

QByteArray EncodeJetRow(const std::vector<JetColumnDef>& columns, const JetRowValues& values) {
  Q_ASSERT(values.size() == columns.size());
  qsizetype fixedSize = 0;
  int varCount = 0;
  for (const JetColumnDef& column : columns) {
    if (!column.fixed()) {
      ++varCount;
    } else if (column.type != JetType::Boolean) {
      // The area reaches to the furthest column end; gaps and Null values in it stay zero.
      fixedSize = std::max<qsizetype>(fixedSize, column.fixedOffset + column.length);
    }
  }

  QByteArray row;
  Append16(row, static_cast<qsizetype>(columns.size()));
  QByteArray nullMask((static_cast<qsizetype>(columns.size()) + 7) / 8, '\0');
  QByteArray fixedArea(fixedSize, '\0');
  std::vector<QByteArrayView> varValues(varCount);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const JetColumnDef& column = columns[i];
    const std::optional<QByteArray>& value = values[i];
    if (!value) continue;
    // Booleans have no writer here: their value would be the mask bit itself.
    Q_ASSERT(column.type != JetType::Boolean);
    // A set bit means the column has a value: column 10 uses bit 2 of byte 1.
    nullMask[column.number / 8] =
        static_cast<char>(nullMask[column.number / 8] | 1 << column.number % 8);
    if (column.fixed()) {
      Q_ASSERT(value->size() == column.length);
      fixedArea.replace(column.fixedOffset, column.length, *value);
    } else {
      varValues[column.varIndex] = *value;
    }
  }
  row.append(fixedArea);
  if (varCount > 0) {
    std::vector<qsizetype> offsets;
    for (QByteArrayView value : varValues) {
      offsets.push_back(row.size());
      row.append(value);
    }
    // After 4 fixed bytes, values of 3 and 5 bytes start at 6 and 9, so the table reads 14, 9, 6
    // and then the count 2.
    Append16(row, row.size());  // where the variable values end
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset) Append16(row, *offset);
    Append16(row, varCount);
  }
  row.append(nullMask);
  return row;
}

}  // namespace tarvelo::jet
