#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace tarvelo {

// Workers never touch a window themselves: they queue the change to the thread of `context`
// (a window or the application), which runs it from its event loop.
template <typename Function>
void RunOnUiThread(QObject* context, Function&& function) {
  QMetaObject::invokeMethod(context, std::forward<Function>(function), Qt::QueuedConnection);
}

}  // namespace tarvelo
