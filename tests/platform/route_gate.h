#pragma once

#include <condition_variable>
#include <mutex>

// Holds back the answers of a loopback server's route while closed. Declare it after the server:
// its end opens it, so that the server's threads can finish before the server stops.
class RouteGate {
 public:
  explicit RouteGate(bool open = false) : open_(open) {}
  ~RouteGate() { open(); }
  RouteGate(const RouteGate&) = delete;
  RouteGate& operator=(const RouteGate&) = delete;

  void close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  // Called by the route's handler, on the server's thread.
  void wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_;
};
