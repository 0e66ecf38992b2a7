/*
 * Defines columns in two steps: MakeJetColumn derives flags and length from the type, then
 * LayOutJetColumns assigns places once the whole list is known. The second step relies on the
 * flags and lengths of the first.
 */
#include "jet/writer/jet_writer_columns.h"

namespace tarvelo::jet {
namespace {

// Bytes a fixed-length value takes in a row; a Boolean lives in the null mask only.
uint16_t FixedSize(JetType type) {
  switch (type) {
    case JetType::Boolean:
    case JetType::Byte:
      // Nonzero for a Boolean as well, because IsFixed takes zero to mean variable length.
      return 1;
    case JetType::Integer:
      return 2;
    case JetType::Long:
      return 4;
    case JetType::DateTime:
      return 8;
    default:
      return 0;
  }
}

bool IsFixed(JetType type) {
  return FixedSize(type) != 0;
}

}  // namespace

JetColumnDef MakeJetColumn(const QString& name, JetType type, uint8_t extraFlags) {
  JetColumnDef column;
  column.name = name;
  column.type = type;
  column.flags = column_flag::kNullable | extraFlags;
  if (IsFixed(type)) {
    column.flags |= column_flag::kFixed;
    column.length = FixedSize(type);
  } else if (type == JetType::Text || type == JetType::Binary) {
    // Room for 255 UTF-16 characters of two bytes each.
    column.length = 510;
  }
  return column;
}

void LayOutJetColumns(std::vector<JetColumnDef>& columns) {
  uint16_t fixedEnd = 0;
  uint16_t varCount = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    JetColumnDef& column = columns[i];
    column.number = static_cast<uint16_t>(i);
    if (!column.fixed()) {
      // Long, Text, Boolean, Integer get fixed offset 0, slot 0, no place, and fixed offset 4.
      column.varIndex = varCount++;
    } else if (column.type != JetType::Boolean) {
      column.fixedOffset = fixedEnd;
      fixedEnd = static_cast<uint16_t>(fixedEnd + column.length);
    }
  }
}

}  // namespace tarvelo::jet
