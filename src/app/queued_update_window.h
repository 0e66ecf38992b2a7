#pragma once

#include "app/update_worker.h"

#include <QObject>
#include <QPointer>

namespace tarvelo {

// Hands every change that the update worker makes to the main window over to the thread of
// `context` (the window), so that the worker never touches a widget. Changes that arrive after
// the window is gone are dropped.
class QueuedUpdateWindow : public UpdateWindow {
 public:
  QueuedUpdateWindow(QObject* context, UpdateWindow& window) : context_(context), window_(window) {}

  void disableAccountLabels() override;
  void showProgressBar() override;
  void setProgressPosition(int position) override;
  void switchOffControlButtons() override;
  void setStatusText(const QString& text) override;
  void close() override;

 private:
  template <typename Change>
  void post(Change change);

  QPointer<QObject> context_;
  UpdateWindow& window_;
};

}  // namespace tarvelo
