// The order of a finder's rows by a list column: prices by the number shown, texts as Chinese is
// ordered, equal rows in the query's order.
#include "finder/result_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarvelo {
namespace {

// A query's rows of brand, model and price, listed as a finder lists them.
ResultRows Rows(const std::vector<ResultRow>& rows, const std::optional<QString>& markup = {}) {
  PriceDbResult result;
  result.fieldNames = {QStringLiteral("品牌"), QStringLiteral("型号"), QStringLiteral("价格")};
  for (const ResultRow& row : rows) {
    for (const QString& cell : row) {
      result.cellText += cell.toUtf8();
      result.cellEnds.append(result.cellText.size());
    }
    ++result.rowCount;
  }
  return ResultRows(result, {{"品牌", "型号", "价格"}, 1, markup});
}

// The texts of `column` of `rows` in the order given.
QStringList Sorted(const ResultRows& rows, ResultListOrder order, std::size_t column) {
  QStringList texts;
  for (const std::size_t row : SortedRows(rows, order)) texts.append(rows.text(row, column));
  return texts;
}

TEST(ResultOrderTest, PricesSortByTheNumberShownWithTheMarkup) {
  const std::vector<ResultRow> rows = {{"甲", "A", "900"}, {"乙", "B", "10000"},
                                       {"丙", "C", "0"},   {"丁", "D", "2000"},
                                       {"戊", "E", "50"},  {"己", "F", "面议"}};
  struct Case {
    const char* markup;
    Qt::SortOrder direction;
    QStringList models;
  };
  // A price of 0 and one that is no number are shown as stored (both count as 0, the first of
  // them first); a discount can take a small price below them.
  const Case cases[] = {
      {"", Qt::AscendingOrder, {"C", "F", "E", "A", "D", "B"}},
      {"100", Qt::AscendingOrder, {"C", "F", "E", "A", "D", "B"}},
      {"100", Qt::DescendingOrder, {"B", "D", "A", "E", "C", "F"}},
      {"-100", Qt::AscendingOrder, {"E", "C", "F", "A", "D", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.markup) + (c.direction == Qt::AscendingOrder ? " up" : " down"));
    EXPECT_EQ(Sorted(Rows(rows, QString::fromUtf8(c.markup)), {2, c.direction}, 1), c.models);
  }
  // Not as texts: "10100" would come before "1000".
  EXPECT_EQ(Sorted(Rows(rows, QStringLiteral("100")), {2, Qt::AscendingOrder}, 2),
            QStringList({"0", "面议", "150", "1000", "2100", "10100"}));
}

TEST(ResultOrderTest, EqualRowsKeepTheQueryOrderInBothDirections) {
  const ResultRows rows = Rows({{"联想", "1", "3000"},
                                {"华硕", "2", "2000"},
                                {"联想", "3", "2000"},
                                {"华硕", "4", "3000"},
                                {"联想", "5", "2000"}});
  EXPECT_EQ(Sorted(rows, {2, Qt::AscendingOrder}, 1), QStringList({"2", "3", "5", "1", "4"}));
  EXPECT_EQ(Sorted(rows, {2, Qt::DescendingOrder}, 1), QStringList({"1", "4", "2", "3", "5"}));
  EXPECT_EQ(Sorted(rows, {0, Qt::AscendingOrder}, 1), QStringList({"2", "4", "1", "3", "5"}));
  EXPECT_EQ(Sorted(rows, {0, Qt::DescendingOrder}, 1), QStringList({"1", "3", "5", "2", "4"}));
}

TEST(ResultOrderTest, TextsSortAsChineseIsReadWithNumbersByValue) {
  // By pinyin: dai, hong, hua, hui, lian, shen; Chinese collation puts Latin letters after them.
  const ResultRows brands = Rows({{"联想", "a", "1"},
                                  {"华硕", "b", "1"},
                                  {"宏碁", "c", "1"},
                                  {"戴尔", "d", "1"},
                                  {"惠普", "e", "1"},
                                  {"神舟", "f", "1"},
                                  {"Apple", "g", "1"}});
  EXPECT_EQ(Sorted(brands, {0, Qt::AscendingOrder}, 0),
            QStringList({"戴尔", "宏碁", "华硕", "惠普", "联想", "神舟", "Apple"}));
  EXPECT_EQ(Sorted(brands, {0, Qt::DescendingOrder}, 0),
            QStringList({"Apple", "神舟", "联想", "惠普", "华硕", "宏碁", "戴尔"}));

  const ResultRows models = Rows({{"", "K10 i5", "1"}, {"", "K9 i7", "1"}, {"", "k100", "1"}});
  EXPECT_EQ(Sorted(models, {1, Qt::AscendingOrder}, 1), QStringList({"K9 i7", "K10 i5", "k100"}));
}

}  // namespace
}  // namespace tarvelo
