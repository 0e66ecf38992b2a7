/*
 * Checks the summaries of a notebook and a phone: three labelled fields, a blank line and a source
 * line, joined by CR LF.
 */
#include "finder/summary_text.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tarvelo {
namespace {

TEST(SummaryTextTest, FiveLinesSeparatedByCrLfWithoutAFinalBreak) {
  struct Case {
    const char* name;
    QString text;
    QStringList lines;
  };
  const Case cases[] = {
      {"notebook",
       NotebookSummary({"联想", "IdeaPad Y480N-IFI i5-3210M", "5099"}),
       {"品牌：联想", "型号：IdeaPad Y480N-IFI i5-3210M", "价格：5099", "",
        "·本信息来自[Tarvelo]·"}},
      {"phone",
       PhoneSummary({"iPhone 5 16G", "iOS 6", "5288"}),
       {"型号：iPhone 5 16G", "系统：iOS 6", "价格：5288", "", "·本信息来自[Tarvelo]·"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, c.lines.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(c.text.endsWith(QLatin1Char('\n')));
    // Equal counts mean that each line feed belongs to a CR LF pair; five lines give four of each.
    EXPECT_EQ(c.text.count(QLatin1Char('\n')), c.text.count(QStringLiteral("\r\n")));
  }
}

}  // namespace
}  // namespace tarvelo
