#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace tarvelo {

// Connects a link again on a thread of its own: one attempt after another, with a pause between
// them, until one succeeds or the worker is stopped. The attempt itself runs on the thread of
// `context` (the window that owns the link), which reports whether it connected; the worker only
// paces the attempts and asks, before each one, whether it should go on.
class ReconnectWorker {
 public:
  using Attempt = std::function<bool()>;

  ReconnectWorker(QObject* context, Attempt attempt, std::chrono::milliseconds pause);
  // Stops before the next attempt and waits for the thread; an attempt already queued to the
  // context is dropped with the context's destruction or finds the worker stopped.
  ~ReconnectWorker();

  ReconnectWorker(const ReconnectWorker&) = delete;
  ReconnectWorker& operator=(const ReconnectWorker&) = delete;

 private:
  struct Shared;
  static void run(const std::shared_ptr<Shared>& shared, QObject* context, const Attempt& attempt,
                  std::chrono::milliseconds pause);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace tarvelo
