/*
 * Builds a small catalogue in memory and checks which of its rows are read as priced models. The
 * expected list fixes the filtering, the trimming and the order at once.
 */
#include "history/priced_rows.h"

#include <gtest/gtest.h>

#include "catalogue/sqlite_sql.h"

namespace tarvelo {
namespace {

// A converted catalogue in memory: a DIY table without brand, one with, the phone table (its
// model is 机型), and tables that hold no prices.
SqliteDatabase Catalogue() {
  sqlite3* raw = nullptr;
  sqlite3_open(":memory:", &raw);
  SqliteDatabase database(raw);
  // Of the six CPU rows, four drop out: one has no model, and the others are priced as a word, as
  // 0 and as nothing. The padded row stays, with the spaces around its model and price removed.
  EXPECT_TRUE(ExecuteSql(database.get(), R"sql(
    CREATE TABLE "CPU表"("平台", "型号", "保修", "单价");
    INSERT INTO "CPU表" VALUES ('1155', 'i3 2120', '3年', '699'), ('1155', '', '3年', '5'),
      ('1155', 'i5 2320', '3年', '面议'), ('1155', 'i7', '3年', '0'), ('1155', 'G540', '3年', ''),
      ('1155', ' 带空格 ', '3年', ' 269 ');
    CREATE TABLE "显卡表"("品牌", "型号", "单价");
    INSERT INTO "显卡表" VALUES ('七彩虹', 'GTX 650', '799.5');
    CREATE TABLE "手机表"("品牌", "机型", "价格");
    INSERT INTO "手机表" VALUES ('苹果', 'iPhone 5 16G', '5288');
    CREATE TABLE "平台表"("平台");
    INSERT INTO "平台表" VALUES ('1155');
    CREATE TABLE "vemtudat"("数据库");
    INSERT INTO "vemtudat" VALUES ('1306');
  )sql"));
  return database;
}

TEST(ReadPricedRows, ReadsEveryModelWithAPriceAndNothingElse) {
  const SqliteDatabase catalogue = Catalogue();
  const std::vector<PricedRow> rows = ReadPricedRows(catalogue.get());
  std::vector<std::tuple<QString, QString, QString, QString>> read;
  for (const PricedRow& row : rows) {
    read.emplace_back(row.key.table, row.key.brand, row.key.model, row.price);
  }
  // Order counts in this comparison: the phone table comes before the 显卡表 rows although it was
  // created after them. A table without a brand column gives an empty brand.
  const std::vector<std::tuple<QString, QString, QString, QString>> expected = {
      {"CPU表", "", "i3 2120", "699"},
      {"CPU表", "", "带空格", "269"},
      {"手机表", "苹果", "iPhone 5 16G", "5288"},
      {"显卡表", "七彩虹", "GTX 650", "799.5"},
  };
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace tarvelo
