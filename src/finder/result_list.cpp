/*
 * Sets up a QTreeView as a result list over a ResultListModel and passes fills, sorts and reads on
 * to that model. SetResultListColumns must run before any function here that fills, sorts or reads
 * the list, because the view's model is cast without a check. Header clicks sort the list and,
 * after RememberResultListOrder, are also written to the settings.
 */
#include "finder/result_list.h"

#include <QHeaderView>
#include <QStringList>

namespace tarvelo {

namespace {

ResultListModel* ModelOf(const QTreeView* list) {
  return static_cast<ResultListModel*>(list->model());
}

QStringList TitlesOf(const QTreeView* list) {
  QStringList titles;
  const ResultListModel* model = ModelOf(list);
  for (int column = 0; column < model->columnCount(); ++column) {
    titles.append(model->headerData(column, Qt::Horizontal).toString());
  }
  return titles;
}

// A click on the sorted column turns its direction; on another column, sorts by it ascending.
ResultListOrder OrderAfterClick(ResultListOrder order, int column) {
  // From the query's order (column -1) a click on column 2 gives column 2 ascending, the next
  // click descending, the one after ascending again.
  if (order.column != column) return {column, Qt::AscendingOrder};
  return {column, order.direction == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder};
}

}  // namespace

QWidget* ResultListControl(const ControlSpec& spec, QWidget* parent) {
  if (spec.kind != ControlKind::ReportListView) return nullptr;
  auto* list = new QTreeView(parent);
  MakeReportList(list);
  return list;
}

void SetResultListColumns(QTreeView* list, std::span<const ResultListColumn> columns) {
  QStringList titles;
  for (const ResultListColumn& column : columns) titles.append(QString::fromUtf8(column.title));
  // A view does not take ownership of its model, so the list is made the model's parent.
  list->setModel(new ResultListModel(titles, list));
  // Fixed widths as declared: the last column must not stretch to the list's edge.
  list->header()->setStretchLastSection(false);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    list->setColumnWidth(static_cast<int>(i), columns[i].width);
  }
  list->header()->setSectionsClickable(true);
  QObject::connect(list->header(), &QHeaderView::sectionClicked, list, [list](int column) {
    SortResultList(list, OrderAfterClick(ModelOf(list)->order(), column));
  });
}

void SortResultList(QTreeView* list, ResultListOrder order) {
  ModelOf(list)->sort(order.column, order.direction);
  QHeaderView* header = list->header();
  // In the query's order no column is sorted, so the indicator is hidden.
  header->setSortIndicatorShown(!order.byQuery());
  header->setSortIndicator(order.column, order.direction);
  // Read after the sort: the model has moved the selected indexes by now, so the first one gives
  // the row's new place.
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    list->scrollToTop();
  } else {
    list->scrollTo(selected.front());
  }
}

void RememberResultListOrder(QTreeView* list, Settings& settings, const ResultOrderKeys& keys) {
  // A remembered column that the list does not have leaves the query's order. The handler below
  // holds `settings` by reference, so the settings must outlive the list.
  SortResultList(list, RememberedOrder(settings, keys, TitlesOf(list)));
  // Connected after the header's sorting: the order remembered is the one just made.
  QObject::connect(list->header(), &QHeaderView::sectionClicked, list, [list, &settings, keys] {
    RememberOrder(settings, keys, TitlesOf(list), ModelOf(list)->order());
  });
}

void FillResultList(QTreeView* list, ResultRows rows) {
  ModelOf(list)->show(std::move(rows));
}

std::optional<ResultRow> SelectedResultRow(const QTreeView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  // The index counts view rows; row() turns it into the query's row under the current sort.
  return ModelOf(list)->row(selected.front().row());
}

}  // namespace tarvelo
