#include "jet/jet_catalogue_check.h"

#include <QtEndian>

#include <cstring>
#include <memory>

namespace tarvelo {
namespace {

constexpr qsizetype kBlockHeaderSize = 6;     // length (4 bytes) and type (2 bytes)
constexpr qsizetype kPropertyHeaderSize = 8;  // length, type, name index, value size
constexpr quint16 kNamesBlock = 0x80;

quint16 Word(QByteArrayView bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.data() + at);
}

// A list of names: each a 16-bit length and that many bytes.
bool NamesAreSafe(QByteArrayView names) {
  for (qsizetype at = 0; at < names.size();) {
    if (at + 2 > names.size()) return false;
    at += 2 + Word(names, at);
    if (at > names.size()) return false;
  }
  return true;
}

// A block of properties: a header with the block's name, then records that each must move on.
bool PropertiesAreSafe(QByteArrayView block) {
  if (block.size() < 6) return false;
  qsizetype at = 6 + Word(block, 4);
  if (at > block.size()) return false;
  while (at < block.size()) {
    if (at + kPropertyHeaderSize > block.size()) return false;
    const quint16 length = Word(block, at);
    // libmdb stops by itself where the value would run past the block.
    if (at + kPropertyHeaderSize + Word(block, at + 6) > block.size()) return true;
    if (length == 0) return false;
    at += length;
  }
  return true;
}

bool ColumnIsLvProp(const MdbColumn* column) {
  return g_ascii_strcasecmp(column->name, "LvProp") == 0;
}

struct TableDeleter {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

}  // namespace

bool PropertyBlobIsSafe(QByteArrayView blob) {
  // libmdb parses only blobs that start with one of these tags.
  if (blob.size() < 4 ||
      (std::memcmp(blob.data(), "KKD", 4) != 0 && std::memcmp(blob.data(), "MR2", 4) != 0)) {
    return true;
  }
  for (qsizetype at = 4; at < blob.size();) {
    if (at + kBlockHeaderSize > blob.size()) return false;
    const quint32 length = qFromLittleEndian<quint32>(blob.data() + at);
    if (length < kBlockHeaderSize || length > static_cast<quint64>(blob.size() - at)) return false;
    const QByteArrayView block = blob.sliced(at + kBlockHeaderSize, length - kBlockHeaderSize);
    const quint16 type = Word(blob, at + 4);
    if (type == kNamesBlock ? !NamesAreSafe(block) : !PropertiesAreSafe(block)) return false;
    at += length;
  }
  return true;
}

bool CatalogueIsSafeForLibmdb(MdbHandle* mdb) {
  MdbCatalogEntry entry{};
  entry.mdb = mdb;
  entry.object_type = MDB_TABLE;
  entry.table_pg = kJetCatalogueTablePage;
  std::strcpy(entry.object_name, "MSysObjects");
  std::unique_ptr<MdbTableDef, TableDeleter> table(mdb_read_table(&entry));
  // Without a readable catalogue table libmdb gives up by itself.
  if (!table || !mdb_read_columns(table.get())) return true;
  int lvProp = -1;
  for (unsigned i = 0; i < table->num_cols; ++i) {
    if (ColumnIsLvProp(static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i)))) lvProp = i;
  }
  if (lvProp < 0) return true;
  bool safe = true;
  ForEachLibmdbRow(table.get(), [&](const std::vector<MdbField>& row) {
    const MdbField& field = row[lvProp];
    if (!safe || field.is_null) return;
    const LongValue blob = ReadLongValue(mdb, FieldBytes(mdb, field));
    safe = !blob.cyclic && PropertyBlobIsSafe(blob.bytes);
  });
  return safe;
}

}  // namespace tarvelo
