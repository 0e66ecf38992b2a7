/*
 * Checks that QueuedUpdateWindow carries changes made on a worker thread over to the window's own
 * thread, in order, and drops them once its context object is gone. A recording window sits at the
 * far end, and the queued calls reach it only while PumpEventsUntil turns the event loop.
 */
#include "app/queued_update_window.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>
#include <thread>

#include "../platform/pump_events.h"

namespace tarvelo {
namespace {

// Records each change with whether it ran on the thread that owns the window.
class ThreadCheckingWindow : public UpdateWindow {
 public:
  void disableAccountLabels() override { record("disableAccountLabels"); }
  void showProgressBar() override { record("showProgressBar"); }
  void setProgressPosition(int position) override { record(QString::number(position)); }
  void switchOffControlButtons() override { record("switchOffControlButtons"); }
  void setStatusText(const QString& text) override { record(text); }
  void close() override { record("close"); }

  QStringList changes;
  bool allOnOwnThread = true;

 private:
  void record(const QString& change) {
    changes.append(change);
    // One change on a foreign thread leaves the flag false for good, whatever follows.
    allOnOwnThread = allOnOwnThread && QThread::currentThread() == owner_;
  }
  // Taken at construction, so the window must be built on the thread that is meant to own it.
  QThread* const owner_ = QThread::currentThread();
};

void MakeEveryChange(UpdateWindow& window) {
  window.disableAccountLabels();
  window.showProgressBar();
  window.setProgressPosition(5000);
  window.switchOffControlButtons();
  window.setStatusText("正在替换");
  window.close();
}

TEST(QueuedUpdateWindow, WorkerChangesRunInOrderOnTheWindowsThread) {
  QObject context;
  ThreadCheckingWindow window;
  QueuedUpdateWindow queued(&context, window);
  std::thread worker([&] { MakeEveryChange(queued); });
  worker.join();
  // The worker has finished, yet nothing has arrived: its calls wait for this thread's event loop,
  // which has not turned yet.
  EXPECT_TRUE(window.changes.isEmpty());
  ASSERT_TRUE(PumpEventsUntil([&] { return window.changes.size() == 6; }));
  EXPECT_EQ(window.changes, QStringList({"disableAccountLabels", "showProgressBar", "5000",
                                         "switchOffControlButtons", "正在替换", "close"}));
  EXPECT_TRUE(window.allOnOwnThread);
}

TEST(QueuedUpdateWindow, ChangesForAClosedWindowAreDropped) {
  ThreadCheckingWindow window;
  auto context = std::make_unique<QObject>();
  QueuedUpdateWindow queued(context.get(), window);
  std::thread([&] { queued.setStatusText("queued before the window closed"); }).join();
  // One change is already queued when the context dies and six more are made afterwards; neither
  // kind may arrive.
  context.reset();
  MakeEveryChange(queued);
  // The condition never holds, so the pump runs to its limit and gives a stray change time to show
  // up.
  PumpEventsUntil([] { return false; }, 100);
  EXPECT_TRUE(window.changes.isEmpty());
}

}  // namespace
}  // namespace tarvelo
