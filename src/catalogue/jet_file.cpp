/*
 * Opens a Jet 3 or Jet 4 database through libmdb and streams a table's rows as decoded values to a
 * caller's sink. Open reads the table catalogue once; tableNames and readTable then walk that
 * list. For each row, readTable fetches it, cracks it into fields and lets RowDecoder turn each
 * field into a value. Fields are only offsets into the handle's page buffer, so a row must be
 * decoded before the next one is fetched.
 */
#include "catalogue/jet_file.h"

// glib first, so that its C++ parts are not declared inside libmdb's extern "C" block.
#include <glib.h>
#include <mdbtools.h>

#include <QFile>
#include <QtEndian>

#include <algorithm>

#include "catalogue/jet_text.h"
#include "catalogue/jet_value_text.h"

namespace tarvelo {
namespace {

// A row's start carries flags above its low 13 bits: 0x8123 means offset 0x0123.
constexpr int kRowOffsetMask = 0x1fff;
// These flags share one 32-bit word with the length, which has the low 24 bits. With neither flag
// set, the value is a chain of pages.
constexpr quint32 kMemoInline = 0x80000000;
constexpr quint32 kMemoSinglePage = 0x40000000;
constexpr quint32 kMemoLengthMask = 0x00ffffff;
constexpr int kMemoHeaderSize = 12;
constexpr int kGuidSize = 16;
constexpr int kNumericSize = 17;
constexpr int kNextPageSize = 4;  // each page of a long value starts with the next page's address

struct TableDeleter {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

QString NameText(const char* name) {
  return QString::fromUtf8(name);
}

// Reads a value stored outside the row (Memo, OLE object): inline, on one page, or as a chain of
// pages. A broken chain ends the value where it breaks.
QByteArray ReadLongValue(MdbHandle* mdb, QByteArrayView header, QByteArrayView inlineBytes) {
  // Callers must pass at least kMemoHeaderSize bytes, since eight are read here unchecked. A word
  // of 0x40000005 means five bytes on a single page.
  const quint32 flags = qFromLittleEndian<quint32>(header.data());
  const qsizetype length = flags & kMemoLengthMask;
  // The stored length may exceed what the row holds, so the smaller of the two counts.
  if (flags & kMemoInline)
    return inlineBytes.first(std::min(length, inlineBytes.size())).toByteArray();
  qint32 pageRow = qFromLittleEndian<qint32>(header.data() + 4);
  const bool singlePage = flags & kMemoSinglePage;
  QByteArray value;
  // A chain can visit each page at most once before it must have ended.
  for (qint64 pagesLeft = 1 + length / 64; pageRow != 0 && pagesLeft > 0; --pagesLeft) {
    // The page budget ends a chain that loops through pages adding no bytes: a length of 130
    // allows 1 + 130 / 64 = 3 pages.
    void* page = nullptr;
    int start = 0;
    size_t size = 0;
    if (mdb_find_pg_row(mdb, pageRow, &page, &start, &size) != 0) break;
    const auto* bytes = static_cast<const char*>(page) + start;
    if (singlePage) {
      value.append(bytes, std::min<qsizetype>(static_cast<qsizetype>(size), length));
      break;
    }
    // Without room for the next address, the length computed below would be negative.
    if (size < kNextPageSize) break;
    value.append(bytes + kNextPageSize, static_cast<qsizetype>(size) - kNextPageSize);
    if (value.size() >= length) break;
    pageRow = qFromLittleEndian<qint32>(bytes);
  }
  // The last page may hold more than the value needs; a value cut short by a broken chain stays
  // short.
  value.truncate(length);
  return value;
}

// Turns one cracked field into a value by its column type. It reads the handle's current page, and
// a field too short for its type gives an empty value instead of a read past its end.
class RowDecoder {
 public:
  RowDecoder(MdbHandle* mdb, int version) : mdb_(mdb), version_(version) {}

  JetValue decode(const MdbColumn& column, const MdbField& field) const {
    // A Boolean is stored in the Null flag itself, so this must come before the Null test: a set
    // is_null means false here, not an empty value.
    if (column.col_type == MDB_BOOL) return JetBooleanText(!field.is_null).toUtf8();
    // Offsets come from the file, so a field reaching past the page is dropped: on a 4096-byte
    // page, start 4090 with size 8 ends at 4098.
    if (field.is_null || field.start < 0 || field.siz < 0 ||
        field.start + field.siz > mdb_->fmt->pg_size) {
      return {};
    }
    const char* data = reinterpret_cast<const char*>(mdb_->pg_buf) + field.start;
    const QByteArrayView bytes(data, field.siz);
    switch (column.col_type) {
      case MDB_BYTE:
        return fixed<quint8>(bytes);
      case MDB_INT:
        return fixed<qint16>(bytes);
      case MDB_LONGINT:
      case MDB_COMPLEX:
        return fixed<qint32>(bytes);
      case MDB_FLOAT:
        if (bytes.size() < 4) return {};
        return JetSingleAsDouble(qFromLittleEndian<float>(data));
      case MDB_DOUBLE:
        if (bytes.size() < 8) return {};
        return qFromLittleEndian<double>(data);
      case MDB_MONEY:
        if (bytes.size() < 8) return {};
        // Money is a 64-bit count of ten-thousandths: 123456 becomes 12.3456.
        return static_cast<double>(qFromLittleEndian<qint64>(data)) / 10000.0;
      case MDB_DATETIME:
        if (bytes.size() < 8) return {};
        return JetDateText(qFromLittleEndian<double>(data)).toUtf8();
      case MDB_TEXT:
        return text(bytes);
      case MDB_MEMO:
        if (bytes.size() < kMemoHeaderSize) return {};
        // The pieces are joined before decoding, so a character split between two pages stays
        // whole.
        return text(ReadLongValue(mdb_, bytes, bytes.sliced(kMemoHeaderSize)));
      case MDB_OLE:
        if (bytes.size() < kMemoHeaderSize) return {};
        return JetBinaryText(ReadLongValue(mdb_, bytes, bytes.sliced(kMemoHeaderSize))).toUtf8();
      case MDB_REPID:
        if (bytes.size() < kGuidSize) return {};
        return JetGuidText(bytes.first(kGuidSize)).toUtf8();
      case MDB_NUMERIC:
        if (bytes.size() < kNumericSize) return {};
        // libmdb reads the number from the page buffer itself, so it gets the offset and not the
        // bytes.
        return numeric(column, field.start);
      default:
        return JetBinaryText(bytes).toUtf8();
    }
  }

 private:
  // Number's signedness decides the widening: 0xFF as quint8 gives 255, 0xFFFF as qint16 gives -1.
  template <typename Number>
  static JetValue fixed(QByteArrayView bytes) {
    if (bytes.size() < static_cast<qsizetype>(sizeof(Number))) return {};
    return static_cast<qint64>(qFromLittleEndian<Number>(bytes.data()));
  }

  QByteArray text(QByteArrayView stored) const {
    return version_ == 3 ? Jet3TextToUtf8(stored, mdb_->f->code_page) : Jet4TextToUtf8(stored);
  }

  // Decimal numbers keep every digit as text; the trailing zeros of the fraction go.
  QByteArray numeric(const MdbColumn& column, int start) const {
    char* printed = mdb_numeric_to_string(mdb_, start, column.col_scale, column.col_prec);
    QByteArray value(printed);
    g_free(printed);
    // Only a fraction loses zeros: "12.500" becomes "12.5" and "3.00" becomes "3", but "100"
    // stays.
    if (value.contains('.')) {
      while (value.endsWith('0')) value.chop(1);
      if (value.endsWith('.')) value.chop(1);
    }
    return value;
  }

  MdbHandle* mdb_;
  int version_;
};

}  // namespace

// Owns the libmdb handle, so each early return from Open closes the file too.
struct JetFile::Handle {
  MdbHandle* mdb = nullptr;
  ~Handle() {
    if (mdb) mdb_close(mdb);
  }
};

JetFile::JetFile(std::unique_ptr<Handle> handle, int version)
    : handle_(std::move(handle)), version_(version) {}

// Defined here because destroying the handle needs the complete Handle type.
JetFile::~JetFile() = default;

// Gives either a file with an empty message, or no file and the reason.
JetFile::Opened JetFile::Open(const QString& path) {
  auto handle = std::make_unique<Handle>();
  handle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
  if (!handle->mdb) return {nullptr, QStringLiteral("the file is not a readable Access database")};
  const guint32 jetVersion = handle->mdb->f->jet_version;
  if (jetVersion != MDB_VER_JET3 && jetVersion != MDB_VER_JET4) {
    return {nullptr, QStringLiteral("only Jet 3 and Jet 4 databases (.mdb) are read")};
  }
  if (!mdb_read_catalog(handle->mdb, MDB_TABLE)) {
    return {nullptr, QStringLiteral("the table catalogue of the file cannot be read")};
  }
  const int version = jetVersion == MDB_VER_JET3 ? 3 : 4;
  return {std::unique_ptr<JetFile>(new JetFile(std::move(handle), version)), {}};
}

// Lists user tables only; readTable does not apply that filter and also finds the others by name.
QStringList JetFile::tableNames() const {
  QStringList names;
  MdbHandle* mdb = handle_->mdb;
  for (guint i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) {
      names.append(NameText(entry->object_name));
    }
  }
  return names;
}

// Returns nothing on success, else the error text. On an error `columns` is left untouched;
// otherwise it is complete before the first row reaches the sink.
std::optional<QString> JetFile::readTable(const QString& name, std::vector<JetColumn>& columns,
                                          const RowSink& sink) const {
  MdbHandle* mdb = handle_->mdb;
  const QByteArray utf8Name = name.toUtf8();
  MdbCatalogEntry* entry = nullptr;
  for (guint i = 0; i < mdb->num_catalog && !entry; ++i) {
    auto* candidate = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    // The match is exact and case-sensitive, and the first entry wins.
    if (candidate->object_type == MDB_TABLE && utf8Name == candidate->object_name)
      entry = candidate;
  }
  if (!entry) return QStringLiteral("there is no table \"%1\"").arg(name);
  TablePtr table(mdb_read_table(entry));
  if (!table || !mdb_read_columns(table.get())) {
    return QStringLiteral("the definition of table \"%1\" cannot be read").arg(name);
  }

  const unsigned columnCount = table->num_cols;
  columns.clear();
  for (unsigned i = 0; i < columnCount; ++i) {
    const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    columns.push_back(
        {NameText(column->name), column->col_type == MDB_TEXT || column->col_type == MDB_MEMO});
  }

  const RowDecoder decoder(mdb, version_);
  // mdb_crack_row fills one entry per table column, so this must hold columnCount entries.
  std::vector<MdbField> fields(columnCount);
  std::vector<JetValue> row(columnCount);
  mdb_rewind_table(table.get());
  while (mdb_fetch_row(table.get())) {
    // The row just fetched is still on the current page: crack it again to see its Null flags,
    // which the fetch itself does not keep.
    int start = 0;
    size_t size = 0;
    // The fetch has already moved cur_row past the row it delivered, hence the minus one.
    if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0) continue;
    std::fill(fields.begin(), fields.end(), MdbField{});
    const int cracked = mdb_crack_row(table.get(), start & kRowOffsetMask, size, fields.data());
    if (cracked < 0) continue;
    // The vector is reused, so without this a cell missing from this row would show the previous
    // row's value.
    std::fill(row.begin(), row.end(), JetValue{});
    for (unsigned i = 0; i < std::min<unsigned>(cracked, columnCount); ++i) {
      const MdbField& field = fields[i];
      // The column number indexes both `row` and the table's columns, so it is checked before
      // either use.
      if (field.colnum < 0 || static_cast<unsigned>(field.colnum) >= columnCount) continue;
      const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, field.colnum));
      row[field.colnum] = decoder.decode(*column, field);
    }
    sink(row);
  }
  return std::nullopt;
}

}  // namespace tarvelo
