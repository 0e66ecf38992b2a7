/*
 * Checks how price changes become table rows and how such rows become tab-separated text. The
 * markup is added to both prices before the difference and percentage are worked out, and these
 * two are kept as numbers beside the eight texts.
 */
#include "history/price_change_rows.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

PriceChange Change(const char* table, const char* model, PriceChangeKind kind, const char* before,
                   const char* after) {
  return {{QString::fromUtf8(table), QStringLiteral("联想"), QString::fromUtf8(model)},
          kind,
          QString::fromUtf8(before),
          QString::fromUtf8(after)};
}

TEST(PriceChangeRows, ShowPricesWithTheMarkupAndTheirDifference) {
  PriceMarkups markups;
  markups[MarkupCategory::kNotebook] = "200";
  const std::vector<PriceChange> changes = {
      Change("笔记本表", "Y480", PriceChangeKind::kFell, "4999", "4799"),
      Change("CPU表", "i3", PriceChangeKind::kRose, "699.5", "700"),
      Change("显卡表", "GTX", PriceChangeKind::kNew, "", "799"),
      Change("手机表", "iPhone", PriceChangeKind::kGone, "5288", ""),
  };
  // The third argument lists the models whose alert is met, so only the notebook gets 已达提醒价 after
  // its state.
  const std::vector<PriceChangeRow> rows =
      PriceChangeRows(changes, markups, {{"笔记本表", "联想", "Y480"}});
  ASSERT_EQ(rows.size(), 4u);
  // The notebook goes from 5199 to 4999, and -200 of 5199 is -3.8%, where the stored 4999 would
  // give -4.0%. New and gone models have just one price, so both figures stay empty.
  const QStringList expected[] = {
      {"笔记本", "联想", "Y480", "5199", "4999", "-200", "-3.8%", "降价 已达提醒价"},
      {"CPU", "联想", "i3", "699.5", "700", "+0.5", "+0.1%", "涨价"},
      {"显卡", "联想", "GTX", "", "799", "", "", "新品"},
      {"手机", "联想", "iPhone", "5288", "", "", "", "下架"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].texts, expected[i]) << i;
  EXPECT_EQ(rows[0].difference, -200.0);
  // The number is rounded to one decimal like its text.
  EXPECT_EQ(rows[0].percentage, -3.8);
  EXPECT_FALSE(rows[2].difference.has_value());
}

TEST(PriceChangesText, IsAHeaderAndOneTabSeparatedLinePerRow) {
  // The empty brand still takes its tab, which keeps the later columns in place.
  EXPECT_EQ(PriceChangesText({{"CPU", "", "i3", "699", "649", "-50", "-7.2%", "降价"}}),
            QStringLiteral("类别\t品牌\t型号\t原价\t现价\t差价\t幅度\t状态\n"
                           "CPU\t\ti3\t699\t649\t-50\t-7.2%\t降价\n"));
}

}  // namespace
}  // namespace tarvelo
