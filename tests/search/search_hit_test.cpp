/*
 * Checks how a search hit becomes text, without a database, an index or an event loop.
 * FindSearchTable turns a table name into its SearchTable, SearchHitTexts combines that table, the
 * hit and the markups into five texts, and SearchHitsText joins such rows with tabs and line
 * breaks. The last test holds the search tables against the configurator's rows.
 */
#include "search/search_hit.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct PriceCase {
  const char* table;
  const char* stored;
  const char* shown;
};

TEST(SearchHitTextsTest, PricesCarryTheMarkupAsTheListingWindowShowsThem) {
  PriceMarkups markups;
  markups[MarkupCategory::kCpu] = QStringLiteral("30");
  markups[MarkupCategory::kNotebook] = QStringLiteral("200");
  markups[MarkupCategory::kMemory] = QStringLiteral("-19.5");
  // The markup is added to numeric prices: 1299 + 30 = 1329 and 369 - 19.5 = 349.5. A price of 0
  // stays 0 although the CPU markup is 30.
  const PriceCase cases[] = {
      {"CPU表", "1299", "1329"},
      {"内存表", "369", "349.5"},
      {"笔记本表", "4999", "5199"},
      {"硬盘表", "459", "459"},         // no markup sent for the category: 0
      {"显卡表", "1699.50", "1699.5"},  // no markup, yet written as a number
      {"手机表", "5288.0", "5288.0"},   // as stored
      {"CPU表", "询价", "询价"},        // not a number: as stored
      {"CPU表", "0", "0"},
  };
  for (const PriceCase& c : cases) {
    const SearchTable* table = FindSearchTable(QString::fromUtf8(c.table));
    ASSERT_NE(table, nullptr) << c.table;
    const SearchHit hit{table, QString(), QStringLiteral("M"), QString(),
                        QString::fromUtf8(c.stored)};
    // The price is the last of the five texts.
    EXPECT_EQ(SearchHitTexts(hit, markups).last(), QString::fromUtf8(c.shown))
        << c.table << " " << c.stored;
  }
}

TEST(SearchHitTextsTest, ListsKindBrandModelWarrantyAndPrice) {
  const SearchHit hit{FindSearchTable(QStringLiteral("显卡表")), QStringLiteral("华硕"),
                      QStringLiteral("GTX660"), QStringLiteral("3年"), QStringLiteral("1799")};
  const QStringList texts = SearchHitTexts(hit, PriceMarkups{});
  EXPECT_EQ(texts, (QStringList{"显卡", "华硕", "GTX660", "3年", "1799"}));
  // An empty brand keeps its tab, so the columns stay aligned, and no line break follows the last
  // row.
  EXPECT_EQ(SearchHitsText({texts, {"CPU", "", "X", "1年", "10"}}),
            QStringLiteral("显卡\t华硕\tGTX660\t3年\t1799\nCPU\t\tX\t1年\t10"));
}

TEST(SearchTablesTest, CoverEveryConfiguratorRowAndOpenItThere) {
  // Runs over kDiyRows itself, so a configurator row added without a matching search table fails
  // here.
  for (const DiyRow& row : kDiyRows) {
    const SearchTable* table = FindSearchTable(QString::fromUtf8(row.table));
    ASSERT_NE(table, nullptr) << row.table;
    EXPECT_EQ(table->target, SearchTarget::kConfigurator);
    EXPECT_EQ(table->diyRow, row.id) << row.table;
    EXPECT_EQ(table->markup, row.markup) << row.table;
    // Chosen by brand in the configurator exactly when searched by brand.
    EXPECT_EQ(table->brandColumn != nullptr, row.brandCombo != nullptr) << row.table;
  }
  EXPECT_EQ(FindSearchTable(QStringLiteral("笔记本表"))->target, SearchTarget::kNotebookFinder);
  EXPECT_EQ(FindSearchTable(QStringLiteral("手机表"))->target, SearchTarget::kPhoneFinder);
  // A name that is not among the search tables gives null, so callers have to check before using
  // the result.
  EXPECT_EQ(FindSearchTable(QStringLiteral("平台表")), nullptr);
}

}  // namespace
}  // namespace tarvelo
