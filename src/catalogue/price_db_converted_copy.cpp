#include "catalogue/price_db_converted_copy.h"

#include <QFile>

#include "catalogue/price_db_conversion.h"
#include "jet/jet_text_rules.h"

namespace tarvelo {
namespace {

// The first column of every row of a statement; nothing when it fails.
std::optional<QStringList> Column(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
  const SqliteStatement statement(raw);
  QStringList values;
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    values.append(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)),
                          sqlite3_column_bytes(statement.get(), 0)));
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return values;
}

}  // namespace

ConvertedCopy OpenConvertedCopy(const QString& sqlitePath) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(sqlitePath).constData(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(raw);
  if (rc != SQLITE_OK) {
    return ConvertedCopy::failed(QStringLiteral("the converted copy cannot be opened: %1")
                                     .arg(QString::fromUtf8(sqlite3_errmsg(database.get()))));
  }
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // The copy is read only and replaced by a new file, never rewritten in place: mapped, its pages
  // are read where the system keeps them. Through SQLite's own small page cache, a list that
  // walks a large table read most of its pages again at every query.
  sqlite3_exec(database.get(), "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
  if (!InstallJetTextRules(database.get())) {
    return ConvertedCopy::failed(QStringLiteral("the converted copy cannot be set up"));
  }
  const std::optional<QStringList> marks =
      Column(database.get(),
             "SELECT application_id FROM pragma_application_id UNION ALL "
             "SELECT user_version FROM pragma_user_version");
  const QStringList expected{QString::number(kConvertedPriceDbApplicationId),
                             QString::number(kConvertedPriceDbFormat)};
  if (!marks || *marks != expected) {
    return ConvertedCopy::failed(QStringLiteral("the converted copy is not one of this program's"));
  }
  const std::optional<QStringList> foreign =
      Column(database.get(), "SELECT name FROM sqlite_schema WHERE type NOT IN ('table', 'index')");
  if (!foreign || !foreign->isEmpty()) {
    return ConvertedCopy::failed(
        QStringLiteral("the converted copy holds more than tables and indexes"));
  }
  // Tables were created in the catalogue order of the source file.
  const std::optional<QStringList> tables =
      Column(database.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
  if (!tables) return ConvertedCopy::failed(QStringLiteral("the converted copy cannot be read"));

  ConvertedCopy copy;
  copy.database = std::move(database);
  copy.tableNames = *tables;
  return copy;
}

}  // namespace tarvelo
