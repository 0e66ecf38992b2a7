#include "search/search_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include "catalogue/sqlite_sql.h"

namespace tarvelo {
namespace {

// Marks the file as the quick search's index ("TQSI").
constexpr int kSearchIndexApplicationId = 0x54515349;

// clang-format off
constexpr const char* kSchema[] = {
    "PRAGMA journal_mode = OFF",  // written once into a file of its own, put in place whole
    "PRAGMA synchronous = OFF",
    "CREATE TABLE products (id INTEGER PRIMARY KEY, source TEXT NOT NULL, brand TEXT NOT NULL,"
    " model TEXT NOT NULL, warranty TEXT NOT NULL, price TEXT NOT NULL, folded TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE product_text USING fts5(folded, content = 'products',"
    " content_rowid = 'id', tokenize = 'trigram')",
};
// clang-format on

// The catalogue's texts as the windows show them: without surrounding blanks.
QString Text(sqlite3_stmt* statement, int column) {
  return ColumnText(statement, column).trimmed();
}

// Copies one table's rows in stored order; a table the copy lacks adds none.
bool CopyTable(sqlite3* catalogue, const SearchTable& table, sqlite3_stmt* insert,
               const std::atomic<bool>* stop) {
  // A column the table has not (no brand, no warranty) reads as an empty text.
  const auto name = [](const char* column) {
    return column != nullptr ? QuotedSqlName(QString::fromUtf8(column)) : QStringLiteral("''");
  };
  const SqliteStatement rows = PrepareSql(
      catalogue, QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 ORDER BY rowid")
                     .arg(name(table.brandColumn), name(table.modelColumn),
                          name(table.warrantyColumn), name(table.priceColumn), name(table.table)));
  if (!rows) return true;
  const QString source = QString::fromUtf8(table.table);
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (stop != nullptr && stop->load()) return false;
    const QString brand = Text(rows.get(), 0);
    const QString model = Text(rows.get(), 1);
    // Every browsing window skips a row without a model.
    if (model.isEmpty()) continue;
    BindText(insert, 1, source);
    BindText(insert, 2, brand);
    BindText(insert, 3, model);
    BindText(insert, 4, Text(rows.get(), 2));
    BindText(insert, 5, Text(rows.get(), 3));
    BindText(insert, 6, FoldSearchText(brand.isEmpty() ? model : brand + QLatin1Char(' ') + model));
    if (sqlite3_step(insert) != SQLITE_DONE) return false;
    sqlite3_reset(insert);
  }
  return step == SQLITE_DONE;
}

bool WriteIndex(sqlite3* catalogue, sqlite3* index, const std::atomic<bool>* stop) {
  // A quoted name of a column the table lacks must fail, not read as a text.
  sqlite3_db_config(catalogue, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  for (const char* statement : kSchema) {
    if (!ExecuteSql(index, statement)) return false;
  }
  if (!ExecuteSql(index, "BEGIN")) return false;
  {
    const SqliteStatement insert = PrepareSql(
        index, QStringLiteral("INSERT INTO products (source, brand, model, warranty, price, folded)"
                              " VALUES (?, ?, ?, ?, ?, ?)"));
    if (!insert) return false;
    for (const SearchTable& table : SearchTables()) {
      if (!CopyTable(catalogue, table, insert.get(), stop)) return false;
    }
  }
  if (stop != nullptr && stop->load()) return false;
  // One pass over the rows builds the trigram index faster than row by row.
  if (!ExecuteSql(index, "INSERT INTO product_text (product_text) VALUES ('rebuild')")) {
    return false;
  }
  const QByteArray marks = QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = %2")
                               .arg(kSearchIndexApplicationId)
                               .arg(kSearchIndexFormat)
                               .toUtf8();
  return ExecuteSql(index, marks.constData()) && ExecuteSql(index, "COMMIT");
}

int IntegerPragma(sqlite3* database, const char* sql) {
  const SqliteStatement statement = PrepareSql(database, QString::fromUtf8(sql));
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW
             ? sqlite3_column_int(statement.get(), 0)
             : -1;
}

}  // namespace

QString SearchIndexPath(const QString& keptCopyPath) {
  return keptCopyPath + QStringLiteral(".search%1").arg(kSearchIndexFormat);
}

void RemoveOtherSearchIndexes(const QString& jetPath, const QString& keep) {
  const QFileInfo jet(jetPath);
  QDir folder = jet.absoluteDir();
  const QString prefix = jet.fileName() + QLatin1Char('.');
  const QString keepName = QFileInfo(keep).fileName();
  // Compared by hand rather than as a pattern: the file's own name may hold pattern characters.
  for (const QString& name : folder.entryList(QDir::Files)) {
    if (name.startsWith(prefix) && name.contains(QLatin1String(".sqlite.search")) &&
        name != keepName) {
      folder.remove(name);
    }
  }
}

bool BuildSearchIndex(sqlite3* catalogue, const QString& indexPath, const std::atomic<bool>* stop) {
  QTemporaryFile partial(indexPath + QStringLiteral(".XXXXXX.part"));
  if (!partial.open()) return false;
  partial.close();
  {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(partial.fileName()).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const SqliteDatabase index(raw);
    if (opened != SQLITE_OK || !WriteIndex(catalogue, index.get(), stop)) return false;
  }
  // In one step over whatever lies there: an index of another format, or a damaged one.
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(partial.fileName()).toStdString(),
                          QFile::encodeName(indexPath).toStdString(), error);
  if (error) return false;
  partial.setAutoRemove(false);
  return true;
}

SqliteDatabase OpenSearchIndex(const QString& indexPath) {
  if (!QFileInfo::exists(indexPath)) return nullptr;
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(QFile::encodeName(indexPath).constData(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase index(raw);
  if (opened != SQLITE_OK) return nullptr;
  sqlite3_db_config(index.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(index.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Searched at every keystroke: its pages are read where the system keeps them.
  ExecuteSql(index.get(), "PRAGMA mmap_size = 1073741824");
  if (IntegerPragma(index.get(), "PRAGMA application_id") != kSearchIndexApplicationId ||
      IntegerPragma(index.get(), "PRAGMA user_version") != kSearchIndexFormat) {
    return nullptr;
  }
  return index;
}

std::optional<SearchHits> RunQuickSearch(sqlite3* index, const QuickSearchQuery& query, int limit) {
  const SqliteStatement statement = PrepareSql(index, QuickSearchSql(query));
  if (!statement) return std::nullopt;
  int parameter = 0;
  if (!query.match.isEmpty()) BindText(statement.get(), ++parameter, query.match);
  for (const QString& term : query.shortTerms) BindText(statement.get(), ++parameter, term);
  sqlite3_bind_int(statement.get(), ++parameter, limit);
  SearchHits hits;
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const SearchTable* table = FindSearchTable(Text(statement.get(), 0));
    if (table == nullptr) continue;
    hits.push_back({table, Text(statement.get(), 1), Text(statement.get(), 2),
                    Text(statement.get(), 3), Text(statement.get(), 4)});
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return hits;
}

}  // namespace tarvelo
