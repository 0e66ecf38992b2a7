#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvelo::admin::server {

// Password hashing jobs on a few worker threads, in arrival order. The wait is bounded: a job is
// refused at once when the jobs ahead of it would take longer than `maxWait`, judged by what the
// recent jobs cost; a job that has waited half as long again anyway (the machine slowed down) is
// given up at its turn, so that its requester hears within about a second either way. A job whose
// requester has gone by its turn is dropped unrun, so that a flood of abandoned requests costs
// nothing.
class HashQueue {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    int threads = 1;
    Clock::duration maxWait = std::chrono::milliseconds(500);
    Clock::duration firstCost = std::chrono::milliseconds(100);  // until jobs have been timed
  };
  struct Counts {
    std::uint64_t run = 0;
    std::uint64_t dropped = 0;  // the requester had gone
    std::uint64_t refused = 0;  // the queue was full
    std::uint64_t late = 0;     // given up after waiting too long
  };

  explicit HashQueue(const Limits& limits);
  ~HashQueue();
  HashQueue(const HashQueue&) = delete;
  HashQueue& operator=(const HashQueue&) = delete;

  // False, at once and without queuing, when the queue is full or shut down. `wanted` is asked on
  // the worker right before `work` would run; `late` runs there instead when the job has waited
  // too long.
  bool submit(
      std::function<bool()> wanted, std::function<void()> work, std::function<void()> late = [] {});
  // Forgets the queued jobs and waits only for the running ones.
  void shutdown();
  Counts counts() const;
  std::size_t queued() const;

 private:
  struct Job {
    std::function<bool()> wanted;
    std::function<void()> work;
    std::function<void()> late;
    Clock::time_point queuedAt;
  };
  void runWorker();
  std::size_t bound() const;  // callers hold mutex_

  const Limits limits_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  double costNs_;  // a moving average of the recent jobs' run time
  Counts counts_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// One worker fewer than there are cores, and at least one: chat relaying keeps a core.
int DefaultHashThreads();

}  // namespace tarvelo::admin::server
