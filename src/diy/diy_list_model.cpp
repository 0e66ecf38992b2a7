#include "diy/diy_list_model.h"

namespace tarvelo {

void DiyListModel::show(DiyList list) {
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

int DiyListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

QVariant DiyListModel::data(const QModelIndex& index, int role) const {
  // A combo that accepts typed text reads its items in the edit role.
  if ((role != Qt::DisplayRole && role != Qt::EditRole) ||
      !checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return {};
  }
  return list_.text(index.row());
}

Qt::ItemFlags DiyListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace tarvelo
