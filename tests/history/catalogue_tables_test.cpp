/*
 * Checks the price and the kind name shown for a catalogue table: the table's name picks a markup
 * category, and the amount held for it is added to the stored price.
 */
#include "history/catalogue_tables.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(ShownPrice, AddsTheMarkupOfTheTablesCategoryAsTheCatalogueWindowsDo) {
  PriceMarkups markups;
  markups[MarkupCategory::kMainboard] = "10";
  markups[MarkupCategory::kNotebook] = "200";
  markups[MarkupCategory::kCooler] = "5";
  struct Case {
    const char* table;
    const char* price;
    const char* shown;
    const char* kind;
  };
  // 899 plus the mainboard markup of 10 gives 909. A price that is no number passes through
  // unchanged, and an unknown table such as 新表 serves as its own kind name.
  const Case cases[] = {
      {"数据库表", "899", "909", "主板"},
      {"笔记本表", "4999", "5199", "笔记本"},
      {"散热器表", "99", "104", "散热器"},
      {"CPU表", "699", "699", "CPU"},            // no markup sent for the category
      {"显卡表", "799.50", "799.5", "显卡"},     // no markup, but the number conversion
      {"手机表", "5288.00", "5288.00", "手机"},  // as stored
      {"键盘鼠标表", "面议", "面议", "键鼠"},
      {"新表", "100", "100", "新表"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownPrice(c.table, c.price, markups), QString::fromUtf8(c.shown)) << c.table;
    EXPECT_EQ(ProductKindName(c.table), QString::fromUtf8(c.kind)) << c.table;
  }
}

}  // namespace
}  // namespace tarvelo
