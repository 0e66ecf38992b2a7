#include "chat/reconnect_worker.h"

#include "platform/ui_thread.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace tarvelo {

// What the worker thread and the attempts it queues share; outlives both.
struct ReconnectWorker::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  bool stopped = false;
  std::optional<bool> connected;  // the result of the attempt under way
};

ReconnectWorker::ReconnectWorker(QObject* context, Attempt attempt, std::chrono::milliseconds pause)
    : shared_(std::make_shared<Shared>()) {
  thread_ = std::thread([shared = shared_, context, attempt = std::move(attempt), pause] {
    run(shared, context, attempt, pause);
  });
}

ReconnectWorker::~ReconnectWorker() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopped = true;
  }
  shared_->changed.notify_all();
  thread_.join();
}

void ReconnectWorker::run(const std::shared_ptr<Shared>& shared, QObject* context,
                          const Attempt& attempt, std::chrono::milliseconds pause) {
  std::unique_lock lock(shared->mutex);
  while (!shared->stopped) {
    shared->connected.reset();
    RunOnUiThread(context, [shared, attempt] {
      {
        std::lock_guard check(shared->mutex);
        if (shared->stopped) return;
      }
      const bool connected = attempt();
      {
        std::lock_guard done(shared->mutex);
        shared->connected = connected;
      }
      shared->changed.notify_all();
    });
    shared->changed.wait(lock, [&] { return shared->stopped || shared->connected.has_value(); });
    if (shared->stopped || *shared->connected) return;
    // A server that refuses at once would otherwise be asked again and again without rest.
    shared->changed.wait_for(lock, pause, [&] { return shared->stopped; });
  }
}

}  // namespace tarvelo
