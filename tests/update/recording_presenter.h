/*
 * Keeps a copy of each message box request under a mutex, for a test to check afterwards.
 */
#pragma once

#include "platform/message_box.h"

#include <QList>

#include <mutex>

// Records every box instead of showing it and answers with a preset answer.
class RecordingPresenter : public tarvelo::MessagePresenter {
 public:
  explicit RecordingPresenter(tarvelo::MessageAnswer answer = tarvelo::MessageAnswer::Ok)
      : answer_(answer) {}

  tarvelo::MessageAnswer show(const tarvelo::MessageBoxRequest& request) override {
    std::lock_guard lock(mutex_);
    shown_.append(request);
    return answer_;
  }
  // Returns a copy taken under the lock, so the caller can read it while another thread calls
  // show().
  QList<tarvelo::MessageBoxRequest> shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  const tarvelo::MessageAnswer answer_;
  mutable std::mutex mutex_;
  QList<tarvelo::MessageBoxRequest> shown_;
};
