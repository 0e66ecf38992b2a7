#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

namespace tarvelo::testing {

// Makes a named pipe at `path` that nobody writes, so whoever opens it to read waits. While the
// watch lives, a reader still waiting after the deadline is set free (the pipe is opened for
// writing and closed again, which reads as an empty file); freedAReader() then says so.
class PipeWatch {
 public:
  explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)) {
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
    watcher_ = std::thread([this] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!stopped_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // Opening for writing without blocking succeeds only while a reader waits.
      while (!stopped_) {
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          freed_ = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  ~PipeWatch() { stop(); }
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;

  bool made() const { return made_; }
  // Ends the watch; true when a reader had to be set free.
  bool freedAReader() {
    stop();
    return freed_;
  }

 private:
  void stop() {
    stopped_ = true;
    if (watcher_.joinable()) watcher_.join();
  }

  QByteArray path_;
  bool made_ = false;
  std::atomic<bool> stopped_ = false;
  std::atomic<bool> freed_ = false;
  std::thread watcher_;
};

}  // namespace tarvelo::testing
