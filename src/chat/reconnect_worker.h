#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tarvelo {

// Connects a link again: one attempt at once, then after each failure a pause and the next one,
// until the owner reports a success or lets the worker go. An attempt only starts a connection,
// on the owner's thread; its outcome comes back through attemptFailed, so nothing here waits and
// the worker's end is immediate.
class ReconnectWorker {
 public:
  using Attempt = std::function<void()>;

  ReconnectWorker(Attempt attempt, std::chrono::milliseconds pause);

  ReconnectWorker(const ReconnectWorker&) = delete;
  ReconnectWorker& operator=(const ReconnectWorker&) = delete;

  // Schedules the next attempt after the pause.
  void attemptFailed();

 private:
  const std::chrono::milliseconds pause_;
  QTimer next_;
};

}  // namespace tarvelo
