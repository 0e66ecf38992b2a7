#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace tarvelo::jet {

enum class JetType : uint8_t {
  Boolean = 0x01,
  Byte = 0x02,
  Integer = 0x03,
  Long = 0x04,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0A,
  Ole = 0x0B,
  Memo = 0x0C,
};

namespace column_flag {
inline constexpr uint8_t kFixed = 0x01;
inline constexpr uint8_t kNullable = 0x02;
inline constexpr uint8_t kSystem = 0x10;  // set on the columns of the system tables
inline constexpr uint8_t kSecurityId = 0x20;
}  // namespace column_flag

// One column of a table definition and where its values sit in a row.
struct JetColumnDef {
  QString name;
  JetType type = JetType::Text;
  uint8_t flags = column_flag::kNullable;
  bool compressedText = false;  // Text and Memo values may be stored compressed
  uint16_t number = 0;          // position in the table and in a row's null mask
  uint16_t varIndex = 0;        // variable-length columns: slot in the row's offset table
  uint16_t fixedOffset = 0;     // fixed-length columns: place in the row's fixed area
  uint16_t length = 0;          // bytes: the fixed size, 510 for Text, 0 for long values

  bool fixed() const { return (flags & column_flag::kFixed) != 0; }
  bool longValue() const { return type == JetType::Memo || type == JetType::Ole; }
};

// A column of `type` that has not been placed yet; `extraFlags` adds to the flags the type
// implies.
JetColumnDef MakeJetColumn(const QString& name, JetType type, uint8_t extraFlags = 0);

// Numbers the columns in their order, packs the fixed ones into the fixed area and gives the
// others their offset-table slots.
void LayOutJetColumns(std::vector<JetColumnDef>& columns);

}  // namespace tarvelo::jet
