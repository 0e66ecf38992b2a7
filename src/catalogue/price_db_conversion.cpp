#include "catalogue/price_db_conversion.h"

#include <QSaveFile>

#include <algorithm>

#include "catalogue/sqlite_handle.h"
#include "jet/jet_file.h"
#include "jet/jet_text_rules.h"

namespace tarvelo {
namespace {

QString QuotedName(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SqliteError(sqlite3* database) {
  return QString::fromUtf8(sqlite3_errmsg(database));
}

bool Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The columns the browsing windows look rows up by with "=": indexed so that such a lookup does
// not scan the table. Equal keys stay in stored order inside an index, so a lookup still returns
// its rows in the order the file holds them.
constexpr const char* kLookupColumns[] = {"型号", "品牌", "平台"};

// Indexes the lookup columns of one copied table; the reason on failure.
std::optional<QString> IndexLookupColumns(const QString& table,
                                          const std::vector<JetColumn>& columns,
                                          sqlite3* database) {
  for (const char* lookup : kLookupColumns) {
    const QString name = QString::fromUtf8(lookup);
    const auto column = std::find_if(columns.begin(), columns.end(), [&](const JetColumn& c) {
      return c.isText && c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (column == columns.end()) continue;
    const QByteArray create =
        QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
            .arg(QuotedName(QStringLiteral("lookup %1 %2").arg(table, column->name)),
                 QuotedName(table), QuotedName(column->name))
            .toUtf8();
    if (!Execute(database, create.constData())) {
      return QStringLiteral("table \"%1\": %2").arg(table, SqliteError(database));
    }
  }
  return std::nullopt;
}

void Bind(sqlite3_stmt* insert, int index, const JetValue& value) {
  if (const auto* number = std::get_if<qint64>(&value)) {
    sqlite3_bind_int64(insert, index, *number);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(insert, index, *real);
  } else if (const auto* text = std::get_if<QByteArray>(&value)) {
    // The row outlives the step that stores it, so SQLite need not copy the text first.
    sqlite3_bind_text(insert, index, text->constData(), static_cast<int>(text->size()),
                      SQLITE_STATIC);
  } else {
    sqlite3_bind_null(insert, index);
  }
}

// Copies one table of the file into the database; the reason on failure.
std::optional<QString> CopyTable(const JetFile& file, const QString& name, sqlite3* database) {
  std::vector<JetColumn> columns;
  SqliteStatement insert;
  QString failure;
  const auto prepare = [&]() -> bool {
    QStringList definitions;
    QStringList markers;
    for (const JetColumn& column : columns) {
      // Text compares as the engine compares it; other columns keep numbers as numbers.
      definitions.append(
          QuotedName(column.name) +
          (column.isText ? QStringLiteral(" TEXT COLLATE %1").arg(QLatin1String(kJetTextCollation))
                         : QString()));
      markers.append(QStringLiteral("?"));
    }
    const QByteArray create = QStringLiteral("CREATE TABLE %1 (%2)")
                                  .arg(QuotedName(name), definitions.join(QLatin1String(", ")))
                                  .toUtf8();
    const QByteArray insertSql = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                     .arg(QuotedName(name), markers.join(QLatin1Char(',')))
                                     .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (!Execute(database, create.constData()) ||
        sqlite3_prepare_v2(database, insertSql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
      failure = SqliteError(database);
      return false;
    }
    insert.reset(statement);
    return true;
  };

  bool prepared = false;
  const std::optional<QString> readFailure =
      file.readTable(name, columns, [&](const std::vector<JetValue>& row) {
        if (!prepared) prepared = prepare();
        if (!insert || !failure.isEmpty()) return;
        for (size_t i = 0; i < row.size(); ++i) Bind(insert.get(), static_cast<int>(i) + 1, row[i]);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) failure = SqliteError(database);
        sqlite3_reset(insert.get());
      });
  if (readFailure) return readFailure;
  if (!prepared && !columns.empty()) prepare();  // a table without rows
  if (columns.empty()) return QStringLiteral("table \"%1\" has no columns").arg(name);
  if (!failure.isEmpty()) return QStringLiteral("table \"%1\": %2").arg(name, failure);
  return IndexLookupColumns(name, columns, database);
}

// Writes the whole database as one SQLite file, replacing what is at `path` only once every byte
// is on disk: a full disk or a read-only folder leaves the file that was there whole.
std::optional<QString> WriteDatabase(sqlite3* database, const QString& path) {
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(database, "main", &size, 0);
  if (!bytes) return QStringLiteral("the converted copy cannot be serialised");
  QSaveFile file(path);
  // Unbuffered, so that a write the disk cuts short shows in what write() returns.
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       file.write(reinterpret_cast<const char*>(bytes), size) == size &&
                       file.commit();
  sqlite3_free(bytes);
  if (!written) {
    return QStringLiteral("the converted copy cannot be written: %1").arg(file.errorString());
  }
  return std::nullopt;
}

}  // namespace

std::optional<ConversionFailure> ConvertJetToSqlite(const QString& jetPath,
                                                    const QString& sqlitePath) {
  const JetFile::Opened opened = JetFile::open(jetPath);
  if (!opened.file) return ConversionFailure{opened.error};

  // Built in memory and written out in one piece: page by page through a file costs more in
  // system calls than all the inserts.
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(
      ":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(raw);
  const QByteArray setup = QStringLiteral(
                               "PRAGMA temp_store = MEMORY; PRAGMA application_id = %1;"
                               "PRAGMA user_version = %2; BEGIN")
                               .arg(kConvertedPriceDbApplicationId)
                               .arg(kConvertedPriceDbFormat)
                               .toUtf8();
  if (rc != SQLITE_OK || !InstallJetTextRules(database.get()) ||
      !Execute(database.get(), setup.constData())) {
    return ConversionFailure{
        QStringLiteral("no database to convert into: %1").arg(SqliteError(database.get()))};
  }
  for (const QString& table : opened.file->tableNames()) {
    if (const std::optional<QString> failure = CopyTable(*opened.file, table, database.get())) {
      return ConversionFailure{*failure};
    }
  }
  if (!Execute(database.get(), "COMMIT")) {
    return ConversionFailure{QStringLiteral("the converted copy cannot be finished: %1")
                                 .arg(SqliteError(database.get()))};
  }
  if (const std::optional<QString> failure = WriteDatabase(database.get(), sqlitePath)) {
    return ConversionFailure{*failure, true};
  }
  return std::nullopt;
}

}  // namespace tarvelo
