/*
 * Turns calls made on the worker's thread into closures that post() queues on the context's
 * thread, where they reach the real window.
 */
#include "app/queued_update_window.h"

#include "platform/ui_thread.h"

namespace tarvelo {

template <typename Change>
void QueuedUpdateWindow::post(Change change) {
  // The closure binds the window itself, not this object, so a queued change does not need this
  // object to be alive. Values such as the status text are copied into it, as the caller has moved
  // on by then.
  QObject* context = context_.data();
  if (!context) return;
  // Queued on the context: Qt drops the call when the context is destroyed before it runs.
  RunOnUiThread(context, [&window = window_, change] { change(window); });
}

void QueuedUpdateWindow::disableAccountLabels() {
  post([](UpdateWindow& w) { w.disableAccountLabels(); });
}
void QueuedUpdateWindow::showProgressBar() {
  post([](UpdateWindow& w) { w.showProgressBar(); });
}
void QueuedUpdateWindow::setProgressPosition(int position) {
  post([position](UpdateWindow& w) { w.setProgressPosition(position); });
}
void QueuedUpdateWindow::switchOffControlButtons() {
  post([](UpdateWindow& w) { w.switchOffControlButtons(); });
}
void QueuedUpdateWindow::setStatusText(const QString& text) {
  post([text](UpdateWindow& w) { w.setStatusText(text); });
}
void QueuedUpdateWindow::close() {
  post([](UpdateWindow& w) { w.close(); });
}

}  // namespace tarvelo
