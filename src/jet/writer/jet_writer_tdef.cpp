/*
 * Encodes a table definition as one page, written strictly from front to back. The fixed header
 * comes first, then a record per column, the column names, the usage maps of the long-value
 * columns and an end mark. Two size fields are written as zero and filled in once the total is
 * known, and the rest of the page is padded.
 */
#include "jet/writer/jet_writer_tdef.h"

#include <QtEndian>

#include "jet/writer/jet_writer_pages.h"

namespace tarvelo::jet {
namespace {

constexpr qsizetype kPageHeaderSize = 8;
// A number the engine writes into every definition and column record of a Jet 4 file.
constexpr uint32_t kDefinitionStamp = 0x0659;
constexpr uint8_t kUserTable = 0x4E;
constexpr uint8_t kSystemTable = 0x53;
constexpr uint8_t kAutoNumberEnabled = 0x01;
constexpr uint16_t kGeneralSortOrder = 0x0409;
constexpr uint8_t kCompressedUnicode = 0x01;
constexpr uint16_t kEndOfList = 0xFFFF;

// Appends numbers in little-endian order. A field's position is simply the sum of the widths
// written before it, so adding or resizing one shifts everything after it.
class Writer {
 public:
  void u8(uint8_t value) { out_.append(static_cast<char>(value)); }
  void u16(uint16_t value) { append(value); }
  void u32(uint32_t value) { append(value); }
  void zeros(qsizetype count) { out_.append(count, '\0'); }
  void text(const QString& text) {
    // The prefix counts bytes, not characters: "Id" becomes 04 00 49 00 64 00.
    u16(static_cast<uint16_t>(text.size() * 2));
    for (QChar c : text) u16(c.unicode());
  }
  QByteArray& bytes() { return out_; }

 private:
  template <typename T>
  void append(T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out_.append(bytes, sizeof(T));
  }
  QByteArray out_;
};

// Every record takes 25 bytes whatever the column's type; the variable index of a fixed column and
// the offset of a variable one are written as 0.
void WriteColumn(Writer& out, const JetColumnDef& column) {
  out.u8(static_cast<uint8_t>(column.type));
  out.u32(kDefinitionStamp);
  out.u16(column.number);
  out.u16(column.fixed() ? 0 : column.varIndex);
  out.u16(column.number);
  out.u16(kGeneralSortOrder);
  out.u16(0);
  out.u8(column.flags);
  out.u8(column.compressedText ? kCompressedUnicode : 0);
  out.u32(0);
  out.u16(column.fixed() ? column.fixedOffset : 0);
  out.u16(column.length);
}

}  // namespace

std::optional<QByteArray> EncodeJetTableDefinition(const JetTableDefinition& table) {
  uint16_t varColumns = 0;
  for (const JetColumnDef& column : table.columns) {
    if (!column.fixed()) ++varColumns;
  }
  const auto columnCount = static_cast<uint16_t>(table.columns.size());

  Writer out;
  out.u8(0x02);
  out.u8(0x01);
  out.u16(0);  // free space, set below
  out.u32(0);  // no continuation page
  out.u32(0);  // definition length, set below
  out.u32(kDefinitionStamp);
  out.u32(table.rowCount);
  out.u32(0);  // next autonumber value
  out.u8(kAutoNumberEnabled);
  out.zeros(3 + 4 + 8);
  out.u8(table.system ? kSystemTable : kUserTable);
  out.u16(columnCount);  // most columns a row has had
  out.u16(varColumns);
  out.u16(columnCount);
  out.u32(0);  // logical indexes
  out.u32(0);  // index entries
  out.u32(table.usedMap);
  out.u32(table.freeMap);
  for (const JetColumnDef& column : table.columns) WriteColumn(out, column);
  // Names follow in a second pass over the same list, so their order matches that of the records.
  for (const JetColumnDef& column : table.columns) out.text(column.name);
  for (const JetLongValueMaps& maps : table.longValueMaps) {
    out.u16(maps.column);
    out.u32(maps.usedMap);
    out.u32(maps.freeMap);
  }
  // Written even when there are no long-value columns, so that the list always has an end.
  out.u16(kEndOfList);
  out.zeros(8);

  QByteArray& page = out.bytes();
  // Must precede the size fields and the padding, which would otherwise work with a negative
  // remainder.
  if (page.size() > kJet4PageSize) return std::nullopt;
  // Both sizes are taken before padding changes page.size(). On a 4096-byte page, 500 bytes
  // written give 3596 free and a definition length of 492.
  qToLittleEndian(static_cast<uint16_t>(kJet4PageSize - page.size()), page.data() + 2);
  qToLittleEndian(static_cast<uint32_t>(page.size() - kPageHeaderSize), page.data() + 8);
  page.append(kJet4PageSize - page.size(), '\0');
  return page;
}

}  // namespace tarvelo::jet
