#include "finder/result_list.h"

#include <QHeaderView>
#include <QStringList>

namespace tarvelo {

void SetResultListColumns(QTreeWidget* list, std::span<const ResultListColumn> columns) {
  QStringList titles;
  for (const ResultListColumn& column : columns) titles.append(QString::fromUtf8(column.title));
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setHeaderLabels(titles);
  // Fixed widths as declared: the last column must not stretch to the list's edge.
  list->header()->setStretchLastSection(false);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    list->setColumnWidth(static_cast<int>(i), columns[i].width);
  }
}

void FillResultList(QTreeWidget* list, const std::vector<ResultRow>& rows) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const ResultRow& row : rows) {
    items.append(new QTreeWidgetItem(QStringList{row[0], row[1], row[2]}));
  }
  // One insertion: the view lays the rows out once.
  list->addTopLevelItems(items);
}

std::optional<ResultRow> SelectedResultRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  const QTreeWidgetItem* item = selected.front();
  return ResultRow{item->text(0), item->text(1), item->text(2)};
}

}  // namespace tarvelo
