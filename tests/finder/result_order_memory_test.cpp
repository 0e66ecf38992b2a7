// A finder list's last order in the user's settings file, as the next start reads it.
#include "finder/result_order_memory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tarvelo {
namespace {

const QStringList kTitles = {QStringLiteral("品牌"), QStringLiteral("型号"),
                             QStringLiteral("价格")};

TEST(ResultOrderMemoryTest, AnOrderIsReadBackFromTheFileByTheNextStart) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tarvelo.ini"));
  for (const ResultListOrder order : {ResultListOrder{2, Qt::DescendingOrder},
                                      ResultListOrder{0, Qt::AscendingOrder}, ResultListOrder{}}) {
    SCOPED_TRACE(order.column);
    {
      Settings settings(path);
      ASSERT_TRUE(RememberOrder(settings, kNotebookOrderKeys, kTitles, order));
    }
    const Settings next(path);
    EXPECT_EQ(RememberedOrder(next, kNotebookOrderKeys, kTitles), order);
    // Each finder keeps its own.
    EXPECT_EQ(RememberedOrder(next, kPhoneOrderKeys, kTitles), ResultListOrder());
  }
}

TEST(ResultOrderMemoryTest, WhatTheListCannotSortByGivesTheQueryOrder) {
  struct Case {
    const char* lines;
    ResultListOrder order;
  };
  const Case cases[] = {
      {"", {}},
      {"NotebookSortColumn=价格\nNotebookSortOrder=descending\n", {2, Qt::DescendingOrder}},
      {"NotebookSortColumn=型号\nNotebookSortOrder=ascending\n", {1, Qt::AscendingOrder}},
      // A column the list does not have (an older list's, or edited by hand).
      {"NotebookSortColumn=重量\nNotebookSortOrder=ascending\n", {}},
      {"NotebookSortColumn=2\nNotebookSortOrder=ascending\n", {}},
      {"NotebookSortOrder=ascending\n", {}},
      // A direction that is neither.
      {"NotebookSortColumn=价格\nNotebookSortOrder=sideways\n", {}},
      {"NotebookSortColumn=价格\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvelo.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[finder]\n") + c.lines);
    file.close();
    EXPECT_EQ(RememberedOrder(Settings(path), kNotebookOrderKeys, kTitles), c.order);
  }
}

}  // namespace
}  // namespace tarvelo
