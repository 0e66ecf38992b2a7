#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "finder/result_rows.h"

namespace tarvelo {

// A finder's result list as the view reads it: the rows of the last query, handed to the view a
// batch at a time as it scrolls towards them, each cell's text made when the view paints it.
class ResultListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The view asks for this many more rows each time its last row comes into sight.
  static constexpr int kFetchBatch = 256;

  ResultListModel(QStringList titles, QObject* parent);

  // Replaces every row with `rows`; the view starts again at the top, nothing selected.
  void show(ResultRows rows);
  // All the rows of the last query, fetched or not.
  const ResultRows& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  QStringList titles_;
  ResultRows rows_;
  int fetched_ = 0;  // the rows the view knows of
};

}  // namespace tarvelo
