/*
 * Checks that RunOnUiThread queues a worker's change until the event loop of the context object's
 * thread turns. Joining the worker first shows that the call returns without waiting for the
 * change.
 */
#include "platform/ui_thread.h"

#include <gtest/gtest.h>

#include <QThread>

#include <thread>

#include "pump_events.h"

namespace tarvelo {
namespace {

TEST(RunOnUiThread, AWorkerChangeRunsLaterOnTheContextsThread) {
  QObject window;
  std::atomic<QThread*> ranOn = nullptr;
  std::thread worker([&] { RunOnUiThread(&window, [&] { ranOn = QThread::currentThread(); }); });
  worker.join();
  EXPECT_EQ(ranOn, nullptr) << "nothing runs before the event loop does";
  ASSERT_TRUE(PumpEventsUntil([&] { return ranOn != nullptr; }));
  EXPECT_EQ(ranOn, window.thread());
}

}  // namespace
}  // namespace tarvelo
