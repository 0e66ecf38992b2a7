#include "finder/result_list_choice.h"

namespace tarvelo {

bool SelectFirstResult(QTreeView* list) {
  QAbstractItemModel* model = list->model();
  // The list hands rows to the view as it scrolls; right after a fill it may hold none yet.
  if (model->rowCount() == 0 && model->canFetchMore({})) model->fetchMore({});
  const QModelIndex first = model->index(0, 0);
  if (!first.isValid()) return false;
  list->setCurrentIndex(first);
  list->scrollTo(first);
  return true;
}

}  // namespace tarvelo
