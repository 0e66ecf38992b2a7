/*
 * Walks a libmdb table and collects the values that its rows keep on other pages. The walk hands
 * over fields that are positions in the handle's page buffer, FieldBytes turns one into a view of
 * that buffer, and ReadLongValue follows such a view to the full bytes. The views copy nothing, so
 * a visitor has to use or copy them before the next row is fetched.
 */
#include "jet/libmdb_rows.h"

#include "jet/jet_long_value.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace tarvelo {
namespace {

// Keeps the low 13 bits of a row's start, its place in the page; libmdb leaves flag bits above
// them.
constexpr int kRowOffsetMask = 0x1fff;

}  // namespace

void ForEachLibmdbRow(MdbTableDef* table,
                      const std::function<void(const std::vector<MdbField>& row)>& visit) {
  MdbHandle* mdb = table->entry->mdb;
  const unsigned columnCount = table->num_cols;
  std::vector<MdbField> cracked(columnCount);
  std::vector<MdbField> row(columnCount);
  mdb_rewind_table(table);
  while (mdb_fetch_row(table)) {
    // The row just fetched is still on the current page: crack it again to see its Null flags,
    // which the fetch itself does not keep.
    int start = 0;
    size_t size = 0;
    // The fetch has already moved cur_row past the row it returned, hence the minus one.
    if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0) continue;
    std::fill(cracked.begin(), cracked.end(), MdbField{});
    const int count = mdb_crack_row(table, start & kRowOffsetMask, size, cracked.data());
    if (count < 0) continue;
    MdbField null{};
    null.is_null = 1;
    // Starting from Null covers columns the row has no entry for.
    std::fill(row.begin(), row.end(), null);
    for (unsigned i = 0; i < std::min<unsigned>(count, columnCount); ++i) {
      const int column = cracked[i].colnum;
      // Fields are placed by their column number and not by their order in the cracked list.
      if (column >= 0 && static_cast<unsigned>(column) < columnCount) row[column] = cracked[i];
    }
    visit(row);
  }
}

QByteArrayView FieldBytes(MdbHandle* mdb, const MdbField& field) {
  if (field.start < 0 || field.siz < 0 || field.start + field.siz > mdb->fmt->pg_size) return {};
  return {reinterpret_cast<const char*>(mdb->pg_buf) + field.start, field.siz};
}

qsizetype LongValueLength(QByteArrayView field) {
  return qFromLittleEndian<quint32>(field.data()) & kLongValueLengthMask;
}

LongValue ReadLongValue(MdbHandle* mdb, QByteArrayView field) {
  LongValue value;
  // A field too short to hold the length and pointer gives an empty value.
  if (field.size() < kLongValueFieldSize) return value;
  const quint32 flags = qFromLittleEndian<quint32>(field.data());
  if (flags & kLongValueInline) {
    value.bytes = field.sliced(kLongValueFieldSize).toByteArray();
    return value;
  }
  const bool singlePage = flags & kLongValueSinglePage;
  QSet<qint32> visited;
  for (qint32 pageRow = qFromLittleEndian<qint32>(field.data() + 4); pageRow != 0;) {
    if (visited.contains(pageRow)) {
      value.cyclic = true;
      break;
    }
    visited.insert(pageRow);
    void* page = nullptr;
    int start = 0;
    size_t size = 0;
    // What was gathered from earlier pages is kept when the next one cannot be found.
    if (mdb_find_pg_row(mdb, pageRow, &page, &start, &size) != 0) break;
    const auto* bytes = static_cast<const char*>(page) + start;
    if (singlePage) {
      value.bytes.append(bytes, static_cast<qsizetype>(size));
      break;
    }
    const auto length = static_cast<qsizetype>(size);
    // A record in a chain starts with the pointer to the next one, so a shorter record ends the
    // value.
    if (length < kLongValueNextPointerSize) break;
    value.bytes.append(bytes + kLongValueNextPointerSize, length - kLongValueNextPointerSize);
    pageRow = qFromLittleEndian<qint32>(bytes);
  }
  return value;
}

}  // namespace tarvelo
