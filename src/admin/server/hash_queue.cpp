/*
 * Runs costly jobs on a fixed set of threads behind one queue. submit estimates the wait and
 * queues or refuses; each worker takes the oldest job, asks whether it is still wanted, checks its
 * age, then runs it and feeds the time taken into the estimate. One mutex guards the queue, the
 * cost, the counts and the stop flag.
 */
#include "admin/server/hash_queue.h"

#include <algorithm>

namespace tarvelo::admin::server {
namespace {

// Weight of the newest job in the cost average: it follows a change of load within a few jobs.
constexpr double kNewestWeight = 0.2;

}  // namespace

HashQueue::HashQueue(const Limits& limits)
    : limits_(limits),
      costNs_(static_cast<double>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(limits.firstCost).count())) {
  const int threads = std::max(1, limits.threads);
  workers_.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { runWorker(); });
}

HashQueue::~HashQueue() {
  shutdown();
}

std::size_t HashQueue::bound() const {
  const double waitNs = static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(limits_.maxWait).count());
  // With a maxWait of 500 ms, two workers and a cost of 100 ms, ten jobs may wait. The minimum of
  // one keeps the queue usable when a single job costs more than maxWait.
  const double jobs = waitNs * static_cast<double>(workers_.size()) / std::max(costNs_, 1.0);
  return std::max<std::size_t>(1, static_cast<std::size_t>(jobs));
}

bool HashQueue::submit(std::function<bool()> wanted, std::function<void()> work,
                       std::function<void()> late) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || jobs_.size() >= bound()) {
      ++counts_.refused;
      return false;
    }
    jobs_.push_back({std::move(wanted), std::move(work), std::move(late), Clock::now()});
  }
  ready_.notify_one();
  return true;
}

void HashQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    jobs_.clear();
  }
  ready_.notify_all();
  // Joined without the mutex, which a worker needs to record its last job.
  for (std::thread& worker : workers_) worker.join();
}

HashQueue::Counts HashQueue::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

std::size_t HashQueue::queued() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void HashQueue::runWorker() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The callbacks run unlocked, so submit is not held up by them.
    if (!job.wanted()) {
      std::lock_guard lock(mutex_);
      ++counts_.dropped;
      continue;
    }
    const Clock::time_point started = Clock::now();
    // With 500 ms allowed, a job is late after 750 ms.
    if (started - job.queuedAt > limits_.maxWait * 3 / 2) {
      job.late();
      std::lock_guard lock(mutex_);
      ++counts_.late;
      continue;
    }
    job.work();
    const double ns = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started).count());
    std::lock_guard lock(mutex_);
    // An average of 100 ms moves to 120 ms after a job of 200 ms.
    costNs_ += kNewestWeight * (ns - costNs_);
    ++counts_.run;
  }
}

int DefaultHashThreads() {
  // hardware_concurrency may return 0 when unknown; the result is then still one.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

}  // namespace tarvelo::admin::server
