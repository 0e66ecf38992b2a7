#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "finder/result_order.h"
#include "finder/result_rows.h"

namespace tarvelo {

// A finder's result list as the view reads it: the rows of the last query, in the query's order
// or sorted by a column, handed to the view a batch at a time as it scrolls towards them, each
// cell's text made when the view paints it.
class ResultListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The view asks for this many more rows each time its last row comes into sight.
  static constexpr int kFetchBatch = 256;

  ResultListModel(QStringList titles, QObject* parent);

  // Replaces every row with `rows`, in the list's order; the view starts again at the top,
  // nothing selected.
  void show(ResultRows rows);
  // All the rows of the last query, fetched or not, in the query's order.
  const ResultRows& rows() const { return rows_; }
  // The row the view shows at `viewRow`.
  ResultRow row(int viewRow) const { return rows_.row(queryRow(viewRow)); }

  ResultListOrder order() const { return order_; }
  // Sorts by `column` (-1: the query's order), this order kept for later results. The rows the
  // view holds on to (the selected one) keep their identity and are fetched at their new places.
  void sort(int column, Qt::SortOrder direction = Qt::AscendingOrder) override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  std::size_t queryRow(int viewRow) const;
  // Where each of the query's rows stands in the view once `sorted` is the order.
  std::vector<int> viewRowsOf(const std::vector<std::size_t>& sorted) const;
  // Lets the view know at least the first `count` rows.
  void fetchUpTo(int count);

  QStringList titles_;
  ResultRows rows_;
  ResultListOrder order_;
  std::vector<std::size_t> sorted_;  // the query's row at each view row; empty: the query's order
  int fetched_ = 0;                  // the rows the view knows of
};

}  // namespace tarvelo
