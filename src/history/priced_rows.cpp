/*
 * Collects priced rows from a database whose tables are not known beforehand. ReadPricedRows lists
 * the tables, and ReadTable picks each one's columns by name, skips tables without a price or
 * model column, and filters the rows. ModelId reduces a row's key to the number under which the
 * history files it.
 */
#include "history/priced_rows.h"

#include <QStringList>

#include <cmath>

#include <xxhash.h>

#include "base/number_text.h"
#include "catalogue/sqlite_sql.h"

namespace tarvelo {
namespace {

QStringList Column0(sqlite3* database, const QString& sql) {
  QStringList values;
  const SqliteStatement statement = PrepareSql(database, sql);
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    values << ColumnText(statement.get(), 0);
  }
  return values;
}

// The order of names is the preference: a table with both 单价 and 价格 is read by 单价.
QString FirstPresent(const QStringList& columns, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (columns.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
  }
  return {};
}

bool IsPrice(const QString& text) {
  const double price = ToNumber(text);
  return std::isfinite(price) && !IsZeroNumber(price);
}

void ReadTable(sqlite3* catalogue, const QString& table, std::vector<PricedRow>& rows) {
  // The table name is a string value here, not an identifier, so single quotes are doubled: a'b
  // becomes 'a''b'.
  const QStringList columns =
      Column0(catalogue, QStringLiteral("SELECT name FROM pragma_table_info(%1)")
                             .arg('\'' + QString(table).replace('\'', "''") + '\''));
  const QString price = FirstPresent(columns, {"单价", "价格"});
  const QString model = FirstPresent(columns, {"型号", "机型"});
  if (price.isEmpty() || model.isEmpty()) return;
  const QString brand = FirstPresent(columns, {"品牌"});
  // A literal takes the place of a missing brand column, so model and price stay at indexes 1 and
  // 2. One arg call fills in all the names, so a % within a name is not taken for a placeholder.
  const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4")
                          .arg(brand.isEmpty() ? QStringLiteral("''") : QuotedSqlName(brand),
                               QuotedSqlName(model), QuotedSqlName(price), QuotedSqlName(table));
  const SqliteStatement statement = PrepareSql(catalogue, sql);
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    // Trimming keeps stray blanks from giving the same model a second identity.
    PricedRow row{
        {table, ColumnText(statement.get(), 0).trimmed(), ColumnText(statement.get(), 1).trimmed()},
        ColumnText(statement.get(), 2).trimmed()};
    if (!row.key.model.isEmpty() && IsPrice(row.price)) rows.push_back(std::move(row));
  }
}

}  // namespace

qint64 ModelId(const ModelKey& key) {
  // The separator keeps neighbouring parts apart: without it "ab" + "c" and "a" + "bc" would hash
  // alike. The ids are stored in the history file, so changing the separator, the order or the
  // hash would cut models off from their recorded prices.
  const QByteArray identity =
      (key.table + QChar(0x1f) + key.brand + QChar(0x1f) + key.model).toUtf8();
  // SQLite integers are signed; large hashes turn negative but stay distinct.
  return static_cast<qint64>(XXH3_64bits(identity.constData(), identity.size()));
}

std::vector<PricedRow> ReadPricedRows(sqlite3* catalogue) {
  std::vector<PricedRow> rows;
  for (const QString& table :
       Column0(catalogue, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "ORDER BY name"))) {
    ReadTable(catalogue, table, rows);
  }
  return rows;
}

}  // namespace tarvelo
