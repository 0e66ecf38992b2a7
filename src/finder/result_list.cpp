#include "finder/result_list.h"

#include <QHeaderView>
#include <QStringList>

namespace tarvelo {

namespace {

ResultListModel* ModelOf(const QTreeView* list) {
  return static_cast<ResultListModel*>(list->model());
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
  list->setModel(new ResultListModel(titles, list));
  // Fixed widths as declared: the last column must not stretch to the list's edge.
  list->header()->setStretchLastSection(false);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    list->setColumnWidth(static_cast<int>(i), columns[i].width);
  }
}

void FillResultList(QTreeView* list, ResultRows rows) {
  ModelOf(list)->show(std::move(rows));
}

std::optional<ResultRow> SelectedResultRow(const QTreeView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  return ModelOf(list)->rows().row(static_cast<std::size_t>(selected.front().row()));
}

}  // namespace tarvelo
