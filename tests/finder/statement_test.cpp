/*
 * Pins the exact SQL text built for the notebook and phone filters and the value bound for a
 * notebook search. The strings are compared character for character, so a change of spacing,
 * letter case or condition order fails here; no database is opened.
 */
#include <gtest/gtest.h>

#include "finder/notebook_filters.h"
#include "finder/phone_filters.h"

namespace tarvelo {
namespace {

TEST(FinderStatementTest, NotebookFilterJoinsTheSevenConditionsInTheirOrder) {
  std::array<QString, kNotebookGroupCount> conditions;
  for (std::size_t group = 0; group < kNotebookGroupCount; ++group) {
    // anyCondition is the group's unrestricted form, such as 品牌 <> '', so the first statement is
    // the one with nothing narrowed.
    conditions[group] = QString::fromUtf8(kNotebookGroups[group].anyCondition);
  }
  EXPECT_EQ(NotebookFilterStatement(conditions),
            QStringLiteral("Select*from 笔记本表 WHERE 品牌 <> '' AND 类价格 <> '' AND "
                           "类显卡 <> '' AND 类尺寸 <> '' AND 类内存 <> '' AND 类硬盘 <> '' AND "
                           "类cpu <> ''"));
  // Brand is the first condition and CPU the last, so changing these two shows that each index
  // lands in its own place and the five between stay as they were.
  conditions[kBrandGroup] = QStringLiteral("品牌 = '联想'");
  conditions[kCpuGroup] = QStringLiteral("类cpu = '酷睿i5'");
  EXPECT_EQ(NotebookFilterStatement(conditions),
            QStringLiteral("Select*from 笔记本表 WHERE 品牌 = '联想' AND 类价格 <> '' AND "
                           "类显卡 <> '' AND 类尺寸 <> '' AND 类内存 <> '' AND 类硬盘 <> '' AND "
                           "类cpu = '酷睿i5'"));
}

TEST(FinderStatementTest, PhoneFilterHasTwoSpacesBeforeTheFirstAnd) {
  EXPECT_EQ(PhoneFilterCondition({QStringLiteral("品牌 <> ''"), QStringLiteral("价格 <> ''"),
                                  QStringLiteral("系统类 <> ''")}),
            QStringLiteral("品牌 <> ''  and 价格 <> '' and 系统类 <> ''"));
}

TEST(FinderStatementTest, TheSearchTextIsOneBoundPatternThatKeepsItsWildcards) {
  EXPECT_EQ(QString::fromUtf8(kNotebookSearchCondition), QStringLiteral("型号 like ?"));
  EXPECT_EQ(NotebookSearchValues(QStringLiteral("i5")), QStringList{QStringLiteral("%i5%")});
  // The quotes are plain characters of a bound value, while _ and % keep their LIKE meaning.
  EXPECT_EQ(NotebookSearchValues(QStringLiteral("i_-3%' or '1'='1")),
            QStringList{QStringLiteral("%i_-3%' or '1'='1%")});
}

}  // namespace
}  // namespace tarvelo
