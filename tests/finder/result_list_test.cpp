// The finders' list over its model: rows handed to the view in batches as it scrolls, texts and
// markup made as a row is shown.
#include "finder/result_list.h"

#include <gtest/gtest.h>

#include <QHeaderView>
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

  void ClickHeader(int column) {
    QHeaderView* header = list_->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // The rows as the view shows them from the top, fetched or not.
  std::vector<ResultRow> ShownRows() {
    ScrollToTheEnd();
    std::vector<ResultRow> rows;
    for (int row = 0; row < model()->rowCount(); ++row) {
      rows.push_back({model()->index(row, 0).data().toString(),
                      model()->index(row, 1).data().toString(),
                      model()->index(row, 2).data().toString()});
    }
    return rows;
  }

  bool InView(const QModelIndex& index) const {
    return list_->viewport()->rect().contains(list_->visualRect(index));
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

TEST_F(ResultListTest, HeaderClicksSortAscendingThenDescendingAndShowTheIndicator) {
  FillResultList(list_, NotebookRows(QStringLiteral("100")));
  WaitForFirstBatch();
  std::vector<ResultRow> ascending = ExpectedRows(100);
  // Until a click, the query's order and no indicator.
  EXPECT_FALSE(list_->header()->isSortIndicatorShown());

  ClickHeader(2);
  EXPECT_TRUE(list_->header()->isSortIndicatorShown());
  EXPECT_EQ(list_->header()->sortIndicatorSection(), 2);
  EXPECT_EQ(list_->header()->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(ShownRows(), ascending);

  ClickHeader(2);
  EXPECT_EQ(list_->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(ShownRows(), std::vector<ResultRow>(ascending.rbegin(), ascending.rend()));

  // Another column starts ascending; models by the number in them.
  ClickHeader(1);
  EXPECT_EQ(list_->header()->sortIndicatorSection(), 1);
  EXPECT_EQ(list_->header()->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(ShownRows(), ascending);
}

TEST_F(ResultListTest, TheSelectedRowStaysSelectedAndInViewAcrossASort) {
  FillResultList(list_, NotebookRows(QStringLiteral("100")));
  const std::vector<ResultRow> expected = ExpectedRows(100);
  WaitForFirstBatch();
  ClickRow(1);
  const int fetched = model()->rowCount();

  // The second cheapest becomes the last but one: far beyond the rows the view has fetched.
  SortResultList(list_, {2, Qt::DescendingOrder});
  EXPECT_EQ(SelectedResultRow(list_), expected[1]);
  const QModelIndex selected = list_->selectionModel()->selectedRows().value(0);
  EXPECT_EQ(selected.row(), std::ssize(expected) - 2);
  EXPECT_EQ(list_->currentIndex().row(), selected.row());
  EXPECT_GT(model()->rowCount(), fetched);
  EXPECT_TRUE(InView(selected));

  // Every brand is the same: the query's order, the row back in second place.
  SortResultList(list_, {0, Qt::AscendingOrder});
  EXPECT_EQ(SelectedResultRow(list_), expected[1]);
  EXPECT_EQ(list_->selectionModel()->selectedRows().value(0).row(), 1);
  EXPECT_TRUE(InView(list_->selectionModel()->selectedRows().value(0)));
}

TEST_F(ResultListTest, ANewResultIsListedInTheChosenOrderFromTheTop) {
  SortResultList(list_, {2, Qt::DescendingOrder});
  FillResultList(list_, NotebookRows(QStringLiteral("100")));
  WaitForFirstBatch();
  ClickRow(3);
  FillResultList(list_, NotebookRows(QStringLiteral("200")));
  EXPECT_FALSE(SelectedResultRow(list_));
  const std::vector<ResultRow> ascending = ExpectedRows(200);
  EXPECT_EQ(ShownRows(), std::vector<ResultRow>(ascending.rbegin(), ascending.rend()));
}

}  // namespace
}  // namespace tarvelo
