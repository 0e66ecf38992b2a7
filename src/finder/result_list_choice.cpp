#include "finder/result_list_choice.h"

namespace tarvelo {

bool SelectFirstResult(QTreeView* list) {
  const QModelIndex first = list->model()->index(0, 0);
  if (!first.isValid()) return false;
  list->setCurrentIndex(first);
  list->scrollTo(first);
  return true;
}

}  // namespace tarvelo
