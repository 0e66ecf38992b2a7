/*
 * Builds small price catalogues for the search tests, first as plain texts in memory and then as a
 * SQLite file. A test takes the ready tables or fills a map of its own and hands it to
 * WriteCatalogue, which creates the tables in key order and inserts the rows in vector order, all
 * through Exec. Columns are declared without a type and values are quoted literals, so a price
 * such as 5288.0 stays the text it was.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "catalogue/price_db_conversion.h"
#include "catalogue/sqlite_handle.h"

namespace tarvelo::testing {

// A table as the converter leaves it: its columns and rows of texts.
struct CatalogueTable {
  QStringList columns;
  // Cells match columns by position, so a row needs exactly as many cells as there are columns;
  // SQLite rejects the INSERT otherwise.
  std::vector<QStringList> rows;
};
using CatalogueTables = std::map<QString, CatalogueTable>;

// Products for the search: models with spaces, Chinese, case, FTS5 syntax characters, an empty
// model, and brands only in the tables the configurator chooses by brand.
inline CatalogueTables SearchFixtureTables() {
  const auto row = [](std::initializer_list<const char*> cells) {
    QStringList texts;
    for (const char* cell : cells) texts << QString::fromUtf8(cell);
    return texts;
  };
  return {
      {QStringLiteral("平台表"), {{"平台"}, {row({"P1"}), row({"P2"})}}},
      {QStringLiteral("CPU表"),
       {{"平台", "型号", "保修", "单价"},
        {row({"P1", "Intel 酷睿i5 3470 3.2GHz 盒装", "3年", "1299"}),
         row({"P1", "Intel 酷睿i5 3450 3.1GHz 盒装", "3年", "1199"}), row({"P2", "", "3年", "1"}),
         row({"P2", "AMD A8-5600K 盒装", "3年", "699"})}}},
      {QStringLiteral("内存表"),
       {{"型号", "保修", "单价"},
        {row({"金士顿 8G DDR3 1600", "终身", "369"}),
         row({"金士顿 4G DDR3 1600", "终身", "199"})}}},
      {QStringLiteral("显卡表"),
       {{"品牌", "型号", "保修", "单价"},
        {row({"华硕", "GTX660-DC2O-2GD5", "3年", "1799"}),
         row({"微星", "N660 TF 2GD5/OC", "3年", "1699.50"}),
         row({"七彩虹", "iGame660 \"Ti\" OR-X* (烈焰)", "3年", "1999"})}}},
      {QStringLiteral("笔记本表"),
       {{"品牌", "型号", "价格"}, {row({"联想", "IdeaPad Y480N-IFI i5-3210M", "4999"})}}},
      {QStringLiteral("手机表"),
       {{"品牌", "机型", "价格"}, {row({"苹果", "iPhone 5 16G", "5288.0"})}}},
  };
}

// A failed ASSERT returns from Exec alone: the test is marked as failed, but the caller still goes
// on to its next statement.
inline void Exec(sqlite3* database, const QString& sql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql.toStdString();
}

// Doubling the quote inside the text keeps it from ending the literal or name early: a'b with the
// single quote becomes 'a''b'.
inline QString Quoted(QString text, QChar quote) {
  return quote + text.replace(quote, QString(2, quote)) + quote;
}

// Writes `tables` to a SQLite file as the converter would: the converted copy's marks included.
inline void WriteCatalogue(const QString& path, const CatalogueTables& tables) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
  const SqliteDatabase database(raw);
  Exec(database.get(), QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = %2")
                           .arg(kConvertedPriceDbApplicationId)
                           .arg(kConvertedPriceDbFormat));
  for (const auto& [name, table] : tables) {
    QStringList columns;
    for (const QString& column : table.columns) columns << Quoted(column, '"');
    Exec(database.get(), QStringLiteral("CREATE TABLE %1 (%2)")
                             .arg(Quoted(name, '"'), columns.join(QLatin1Char(','))));
    for (const QStringList& cells : table.rows) {
      QStringList values;
      for (const QString& cell : cells) values << Quoted(cell, '\'');
      // Both texts go into one arg call, which replaces the markers in a single pass, so a %1 or
      // %2 inside a cell is not taken for a marker.
      Exec(database.get(), QStringLiteral("INSERT INTO %1 VALUES (%2)")
                               .arg(Quoted(name, '"'), values.join(QLatin1Char(','))));
    }
  }
}

}  // namespace tarvelo::testing
