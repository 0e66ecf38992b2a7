/*
 * Sets the flag and calls the wake function under one mutex, so once setWake({}) returns no
 * earlier wake is still running.
 */
#include "platform/http_cancel.h"

namespace tarvelo {

void HttpCancel::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (wake_) wake_();
}

bool HttpCancel::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

void HttpCancel::setWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace tarvelo
