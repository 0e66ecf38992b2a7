#pragma once

#include <QWidget>

namespace tarvelo {

// Calls fn on every descendant widget of `window` that belongs to it: the walk does not enter
// other windows (dialogs owned by it have their own records).
template <typename Fn>
void ForEachChildWidget(QWidget* window, Fn&& fn) {
  for (QObject* object : window->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    fn(child);
    ForEachChildWidget(child, fn);
  }
}

}  // namespace tarvelo
