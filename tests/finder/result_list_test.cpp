// The finders' list over its model: rows handed to the view in batches as it scrolls, texts and
// markup made as a row is shown.
#include "finder/result_list.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <memory>

#include "../platform/pump_events.h"

namespace tarvelo {
namespace {

constexpr int kRows = 8 * ResultListModel::kFetchBatch + 40;
constexpr ResultListColumn kColumns[] = {{"品牌", 100}, {"型号", 150}, {"价格", 80}};

// A result of kRows rows as a query gives it, in columns 价格, 品牌, 型号: every seventh row has
// no model and is never listed.
PriceDbResult Notebooks() {
  PriceDbResult result;
  result.fieldNames = {QStringLiteral("价格"), QStringLiteral("品牌"), QStringLiteral("型号")};
  for (int row = 0; row < kRows; ++row) {
    const QString model = row % 7 == 3 ? QString() : QStringLiteral("型号 %1").arg(row);
    for (const QString& cell : {QString::number(1000 + row), QStringLiteral("联想"), model}) {
      result.cellText += cell.toUtf8();
      result.cellEnds.append(result.cellText.size());
    }
    ++result.rowCount;
  }
  return result;
}

ResultRows NotebookRows(const QString& markup) {
  return ResultRows(Notebooks(), {{"品牌", "型号", "价格"}, 1, markup});
}

// The listed rows of Notebooks(), as the list must show them with `markup` added.
std::vector<ResultRow> ExpectedRows(int markup) {
  std::vector<ResultRow> rows;
  for (int row = 0; row < kRows; ++row) {
    if (row % 7 == 3) continue;
    rows.push_back({QStringLiteral("联想"), QStringLiteral("型号 %1").arg(row),
                    QString::number(1000 + row + markup)});
  }
  return rows;
}

class ResultListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 200);
    list_ = static_cast<QTreeView*>(
        ResultListControl({"列表", ControlKind::ReportListView, nullptr, {}}, &window_));
    list_->setGeometry(0, 0, 400, 200);
    SetResultListColumns(list_, kColumns);
    window_.show();
  }

  QAbstractItemModel* model() const { return list_->model(); }

  // Lets the view lay the new rows out, which fetches the first batch.
  void WaitForFirstBatch() {
    ASSERT_TRUE(PumpEventsUntil([this] { return model()->rowCount() > 0; }));
  }

  // Scrolls to the end until the view has fetched every row.
  void ScrollToTheEnd() {
    ASSERT_TRUE(PumpEventsUntil([this] {
      QScrollBar* bar = list_->verticalScrollBar();
      bar->setValue(bar->maximum());
      return !model()->canFetchMore({});
    }));
  }

  void ClickRow(int row) {
    const QModelIndex index = model()->index(row, 0);
    list_->scrollTo(index);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list_->visualRect(index).center());
  }

  QWidget window_;
  QTreeView* list_ = nullptr;
};

TEST_F(ResultListTest, RowsBeyondTheFirstBatchAreShownAndSelectedAsListed) {
  FillResultList(list_, NotebookRows(QStringLiteral("100")));
  const std::vector<ResultRow> expected = ExpectedRows(100);
  WaitForFirstBatch();
  // The view knows the rows it shows and a little more, however many rows the query gave.
  EXPECT_LT(model()->rowCount(), std::ssize(expected) / 2);

  ScrollToTheEnd();
  ASSERT_EQ(model()->rowCount(), std::ssize(expected));
  for (const int row : {0, ResultListModel::kFetchBatch - 1, ResultListModel::kFetchBatch,
                        static_cast<int>(expected.size()) - 1}) {
    SCOPED_TRACE(row);
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(model()->index(row, column).data().toString(), expected[row][column]);
    }
    ClickRow(row);
    EXPECT_EQ(SelectedResultRow(list_), expected[row]);
  }
  EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("型号"));
}

TEST_F(ResultListTest, ANewResultStartsAtTheTopWithItsOwnMarkupAndNoSelection) {
  FillResultList(list_, NotebookRows(QStringLiteral("100")));
  WaitForFirstBatch();
  ScrollToTheEnd();
  ClickRow(model()->rowCount() - 1);
  ASSERT_TRUE(SelectedResultRow(list_));

  // The markup changed between two queries: the new rows show the new one.
  FillResultList(list_, NotebookRows(QStringLiteral("200")));
  EXPECT_FALSE(SelectedResultRow(list_));
  WaitForFirstBatch();
  EXPECT_LT(model()->rowCount(), kRows / 2);
  EXPECT_EQ(model()->index(0, 2).data().toString(), ExpectedRows(200)[0][2]);
  ClickRow(1);
  EXPECT_EQ(SelectedResultRow(list_), ExpectedRows(200)[1]);

  FillResultList(list_, {});
  EXPECT_EQ(model()->rowCount(), 0);
  EXPECT_FALSE(model()->canFetchMore({}));
}

}  // namespace
}  // namespace tarvelo
