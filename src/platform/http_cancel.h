#pragma once

#include <functional>
#include <mutex>

namespace tarvelo {

// Lets another thread end a transfer at once: the transfer registers how to wake its wait, and
// cancel() sets the flag and wakes it.
class HttpCancel {
 public:
  // Any thread; the transfer ends at its next check, and a transfer not yet started never runs.
  void cancel();
  bool cancelled() const;
  // For the transfer: `wake` interrupts its wait; an empty function unregisters it.
  void setWake(std::function<void()> wake);

 private:
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  std::function<void()> wake_;
};

}  // namespace tarvelo
