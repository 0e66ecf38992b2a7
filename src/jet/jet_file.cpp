#include "jet/jet_file.h"

#include <QFile>
#include <QtEndian>

#include "jet/jet_catalogue_check.h"
#include "jet/jet_page_map_check.h"
#include "jet/jet_text.h"
#include "jet/jet_value_text.h"
#include "jet/libmdb_rows.h"

namespace tarvelo {
namespace {

constexpr int kLongValueFieldSize = 12;
constexpr int kGuidSize = 16;
constexpr int kNumericSize = 17;

struct TableDeleter {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

QString NameText(const char* name) {
  return QString::fromUtf8(name);
}

class RowDecoder {
 public:
  RowDecoder(MdbHandle* mdb, int version) : mdb_(mdb), version_(version) {}

  // Decodes into `value`; a Jet 4 Text value reuses the text `value` already holds, since a
  // price list has hundreds of thousands of them.
  void decodeInto(const MdbColumn& column, const MdbField& field, JetValue& value) const {
    const QByteArrayView bytes = FieldBytes(mdb_, field);
    if (column.col_type != MDB_TEXT || version_ != 4 || field.is_null || bytes.isNull()) {
      value = decode(column, field);
      return;
    }
    auto* text = std::get_if<QByteArray>(&value);
    Jet4TextToUtf8(bytes, text ? *text : value.emplace<QByteArray>());
  }

 private:
  JetValue decode(const MdbColumn& column, const MdbField& field) const {
    if (column.col_type == MDB_BOOL) return JetBooleanText(!field.is_null).toUtf8();
    const QByteArrayView bytes = FieldBytes(mdb_, field);
    if (field.is_null || bytes.isNull()) return {};
    const char* data = bytes.data();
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
        return static_cast<double>(qFromLittleEndian<qint64>(data)) / 10000.0;
      case MDB_DATETIME:
        if (bytes.size() < 8) return {};
        return JetDateText(qFromLittleEndian<double>(data)).toUtf8();
      case MDB_TEXT:
        return text(bytes);
      case MDB_MEMO:
        if (bytes.size() < kLongValueFieldSize) return {};
        return text(longValue(bytes));
      case MDB_OLE:
        if (bytes.size() < kLongValueFieldSize) return {};
        return JetBinaryText(longValue(bytes)).toUtf8();
      case MDB_REPID:
        if (bytes.size() < kGuidSize) return {};
        return JetGuidText(bytes.first(kGuidSize)).toUtf8();
      case MDB_NUMERIC:
        if (bytes.size() < kNumericSize) return {};
        return numeric(column, field.start);
      default:
        return JetBinaryText(bytes).toUtf8();
    }
  }

  template <typename Number>
  static JetValue fixed(QByteArrayView bytes) {
    if (bytes.size() < static_cast<qsizetype>(sizeof(Number))) return {};
    return static_cast<qint64>(qFromLittleEndian<Number>(bytes.data()));
  }

  // The stored bytes, no more than the value's declared length.
  QByteArray longValue(QByteArrayView field) const {
    QByteArray value = ReadLongValue(mdb_, field).bytes;
    value.truncate(LongValueLength(field));
    return value;
  }

  QByteArray text(QByteArrayView stored) const {
    return version_ == 3 ? Jet3TextToUtf8(stored, mdb_->f->code_page) : Jet4TextToUtf8(stored);
  }

  // Decimal numbers keep every digit as text; the trailing zeros of the fraction go.
  QByteArray numeric(const MdbColumn& column, int start) const {
    char* printed = mdb_numeric_to_string(mdb_, start, column.col_scale, column.col_prec);
    QByteArray value(printed);
    g_free(printed);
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

struct JetFile::Handle {
  MdbHandle* mdb = nullptr;
  // The whole file, for the checks that go before libmdb reads a table.
  QFile file;
  QByteArrayView bytes;
  ~Handle() {
    if (mdb) mdb_close(mdb);
  }

  std::optional<QString> checkPageMap(quint32 definitionPage) const {
    if (mdb->f->jet_version != MDB_VER_JET4) return std::nullopt;
    return CheckJet4TablePageMap(bytes, definitionPage);
  }
};

JetFile::JetFile(std::unique_ptr<Handle> handle, int version)
    : handle_(std::move(handle)), version_(version) {}

JetFile::~JetFile() = default;

JetFile::Opened JetFile::open(const QString& path) {
  auto handle = std::make_unique<Handle>();
  handle->file.setFileName(path);
  const uchar* mapped =
      handle->file.open(QIODevice::ReadOnly) ? handle->file.map(0, handle->file.size()) : nullptr;
  if (!mapped) return {nullptr, QStringLiteral("the file cannot be read")};
  handle->bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), handle->file.size());
  handle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
  if (!handle->mdb) return {nullptr, QStringLiteral("the file is not a readable Access database")};
  const guint32 jetVersion = handle->mdb->f->jet_version;
  if (jetVersion != MDB_VER_JET3 && jetVersion != MDB_VER_JET4) {
    return {nullptr, QStringLiteral("only Jet 3 and Jet 4 databases (.mdb) are read")};
  }
  if (const std::optional<QString> damage = handle->checkPageMap(kJetCatalogueTablePage)) {
    return {nullptr, QStringLiteral("the table catalogue of the file is damaged: %1").arg(*damage)};
  }
  if (!CatalogueIsSafeForLibmdb(handle->mdb)) {
    return {nullptr, QStringLiteral("the table catalogue of the file is damaged")};
  }
  if (!mdb_read_catalog(handle->mdb, MDB_TABLE)) {
    return {nullptr, QStringLiteral("the table catalogue of the file cannot be read")};
  }
  const int version = jetVersion == MDB_VER_JET3 ? 3 : 4;
  return {std::unique_ptr<JetFile>(new JetFile(std::move(handle), version)), {}};
}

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

std::optional<QString> JetFile::readTable(const QString& name, std::vector<JetColumn>& columns,
                                          const RowSink& sink) const {
  MdbHandle* mdb = handle_->mdb;
  const QByteArray utf8Name = name.toUtf8();
  MdbCatalogEntry* entry = nullptr;
  for (guint i = 0; i < mdb->num_catalog && !entry; ++i) {
    auto* candidate = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (candidate->object_type == MDB_TABLE && utf8Name == candidate->object_name)
      entry = candidate;
  }
  if (!entry) return QStringLiteral("there is no table \"%1\"").arg(name);
  if (const std::optional<QString> damage = handle_->checkPageMap(entry->table_pg)) {
    return QStringLiteral("table \"%1\" is damaged: %2").arg(name, *damage);
  }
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
  std::vector<JetValue> values(columnCount);
  ForEachLibmdbRow(table.get(), [&](const std::vector<MdbField>& fields) {
    for (unsigned i = 0; i < columnCount; ++i) {
      decoder.decodeInto(*static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i)), fields[i],
                         values[i]);
    }
    sink(values);
  });
  return std::nullopt;
}

}  // namespace tarvelo
