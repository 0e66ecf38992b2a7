#pragma once

#include <QAbstractListModel>

#include "diy/diy_list.h"

namespace tarvelo {

// A combo box's list over a DiyList: the combo reads the texts it shows, and only those.
class DiyListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Replaces the whole list; the combo selects anew.
  void show(DiyList list);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  DiyList list_;
};

}  // namespace tarvelo
