/*
 * Serves a query's rows to a view in batches and sorts them without moving them. rows_ stays in
 * the query's order, sorted_ maps view rows to query rows, and fetched_ is the number of rows the
 * view has been told of, which rowCount() reports. Each change to fetched_ therefore happens
 * inside a reset or an insertion, so that the view's count never differs from the model's.
 */
#include "finder/result_list_model.h"

#include <algorithm>
#include <numeric>

namespace tarvelo {

ResultListModel::ResultListModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

void ResultListModel::show(ResultRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  sorted_ = order_.byQuery() ? std::vector<std::size_t>() : SortedRows(rows_, order_);
  // The view starts from no rows and asks for the first batch through canFetchMore and fetchMore.
  fetched_ = 0;
  endResetModel();
}

void ResultListModel::sort(int column, Qt::SortOrder direction) {
  if (column >= columnCount()) return;
  order_ = column < 0 ? ResultListOrder() : ResultListOrder{column, direction};
  std::vector<std::size_t> sorted =
      order_.byQuery() ? std::vector<std::size_t>() : SortedRows(rows_, order_);
  const std::vector<int> viewRows = viewRowsOf(sorted);
  int needed = fetched_;
  for (const QModelIndex& held : persistentIndexList()) {
    // A held row may move past the fetched rows, where no index can be valid. With 256 rows
    // fetched and the selected row moving to view row 900, 901 rows are needed.
    if (held.isValid()) needed = std::max(needed, viewRows[queryRow(held.row())] + 1);
  }
  // Done before the layout change starts, as an insertion must not be nested in it; the new rows
  // still enter in the old order.
  fetchUpTo(needed);

  emit layoutAboutToBeChanged({}, VerticalSortHint);
  // Listed afresh, since receivers of layoutAboutToBeChanged may have made more persistent
  // indexes.
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& held : from) {
    to.append(held.isValid() ? createIndex(viewRows[queryRow(held.row())], held.column())
                             : QModelIndex());
  }
  // Replaced only now, because queryRow() above had to read the old order to identify the held
  // rows.
  sorted_ = std::move(sorted);
  changePersistentIndexList(from, to);
  emit layoutChanged({}, VerticalSortHint);
}

std::size_t ResultListModel::queryRow(int viewRow) const {
  const auto row = static_cast<std::size_t>(viewRow);
  return sorted_.empty() ? row : sorted_[row];
}

std::vector<int> ResultListModel::viewRowsOf(const std::vector<std::size_t>& sorted) const {
  std::vector<int> viewRows(rows_.size());
  if (sorted.empty()) {
    std::iota(viewRows.begin(), viewRows.end(), 0);
    return viewRows;
  }
  // Inverts the order: `sorted` {2, 0, 1} gives view rows {1, 2, 0}.
  for (std::size_t at = 0; at < sorted.size(); ++at) viewRows[sorted[at]] = static_cast<int>(at);
  return viewRows;
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fetched_;
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return rows_.text(queryRow(index.row()), static_cast<std::size_t>(index.column()));
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= titles_.size()) {
    return {};
  }
  return titles_[section];
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool ResultListModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && static_cast<std::size_t>(fetched_) < rows_.size();
}

void ResultListModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  // With 600 rows and 512 fetched this stops at 600 instead of 768.
  fetchUpTo(std::min<int>(fetched_ + kFetchBatch, static_cast<int>(rows_.size())));
}

void ResultListModel::fetchUpTo(int count) {
  if (count <= fetched_) return;
  // The last row is inclusive here, hence count - 1.
  beginInsertRows({}, fetched_, count - 1);
  fetched_ = count;
  endInsertRows();
}

}  // namespace tarvelo
