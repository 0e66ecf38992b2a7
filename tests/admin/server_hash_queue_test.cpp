#include <gtest/gtest.h>

#include "admin/server/hash_queue.h"

#include <atomic>
#include <future>

namespace tarvelo::admin::server {
namespace {

using namespace std::chrono_literals;

// One worker held by a job until `release`, so that what is queued behind it stays queued.
class HeldQueue {
 public:
  // With one thread, a first estimate of 100 ms and a 300 ms wait, three jobs may queue.
  HeldQueue() : queue({1, 300ms, 100ms}) {
    EXPECT_TRUE(queue.submit([] { return true; },
                             [this] {
                               started.set_value();
                               gate.get_future().wait();
                             }));
    started.get_future().wait();
  }
  ~HeldQueue() { release(); }
  void release() {
    if (!released.exchange(true)) gate.set_value();
  }
  // A job that counts its runs in `runs`, wanted while `wanted` holds.
  bool submit(std::atomic<int>& runs, const std::atomic<bool>& wanted) {
    return queue.submit([&wanted] { return wanted.load(); }, [&runs] { ++runs; });
  }

  HashQueue queue;
  std::promise<void> started;
  std::promise<void> gate;
  std::atomic<bool> released = false;
};

TEST(HashQueueTest, RefusesAtOnceBeyondTheWaitItMayCause) {
  HeldQueue held;
  std::atomic<int> runs = 0;
  const std::atomic<bool> wanted = true;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(held.submit(runs, wanted)) << i;
  EXPECT_FALSE(held.submit(runs, wanted));
  EXPECT_EQ(held.queue.counts().refused, 1u);

  held.release();
  held.queue.shutdown();
  EXPECT_LE(runs, 3);
}

TEST(HashQueueTest, JobsWhoseRequesterLeftAreDroppedUnrun) {
  HeldQueue held;
  std::atomic<int> goneRuns = 0;
  std::atomic<int> stayedRuns = 0;
  std::atomic<bool> gone = true;
  const std::atomic<bool> stayed = true;
  ASSERT_TRUE(held.submit(goneRuns, gone));
  ASSERT_TRUE(held.submit(goneRuns, gone));
  ASSERT_TRUE(held.submit(stayedRuns, stayed));
  gone = false;  // the connection closed while its login waited
  held.release();
  while (held.queue.counts().run < 2) std::this_thread::yield();

  EXPECT_EQ(goneRuns, 0);
  EXPECT_EQ(stayedRuns, 1);
  EXPECT_EQ(held.queue.counts().dropped, 2u);
}

TEST(HashQueueTest, AJobThatWaitedBeyondTheLongestWaitIsGivenUp) {
  HeldQueue held;
  std::atomic<int> runs = 0;
  std::atomic<int> givenUp = 0;
  ASSERT_TRUE(held.queue.submit([] { return true; }, [&] { ++runs; }, [&] { ++givenUp; }));
  std::this_thread::sleep_for(700ms);  // well beyond the 300 ms wait the queue allows
  held.release();
  while (held.queue.counts().late < 1) std::this_thread::yield();

  EXPECT_EQ(runs, 0);
  EXPECT_EQ(givenUp, 1);
}

TEST(HashQueueTest, ShutdownForgetsTheQueueAndWaitsOnlyForTheRunningJob) {
  HeldQueue held;
  std::atomic<int> runs = 0;
  const std::atomic<bool> wanted = true;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(held.submit(runs, wanted));

  auto shutdown = std::async(std::launch::async, [&] { held.queue.shutdown(); });
  while (held.queue.queued() > 0) std::this_thread::yield();
  held.release();
  shutdown.get();

  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(held.submit(runs, wanted));  // nothing is taken after shutdown
}

TEST(HashQueueTest, EveryJobRunsOnceAcrossTheWorkers) {
  HashQueue queue({3, 10s, 1ms});
  std::atomic<int> runs = 0;
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(queue.submit([] { return true; }, [&] { ++runs; }));
  while (queue.counts().run < 200) std::this_thread::yield();
  EXPECT_EQ(runs, 200);
}

}  // namespace
}  // namespace tarvelo::admin::server
