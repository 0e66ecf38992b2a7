#pragma once

#include <QTreeView>

namespace tarvelo {

// Selects the list's first row, as a click on it would, so that the window shows its details.
// False when the list is empty.
bool SelectFirstResult(QTreeView* list);

}  // namespace tarvelo
