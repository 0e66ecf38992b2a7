#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "catalogue/sqlite_handle.h"
#include "search/search_hit.h"

namespace tarvelo {

// The quick search of the program: its index and its queries, on a worker thread of its own so
// that neither the build of an index nor a slow query holds the UI thread. Lives on the UI
// thread; answers come back by queued signals. Only the latest text is searched: a text typed
// while an older one is searched interrupts it.
class QuickSearch : public QObject {
  Q_OBJECT

 public:
  // The most rows a search gives.
  static constexpr int kShownRows = 200;

  explicit QuickSearch(QObject* parent = nullptr);
  // Stops a build or a search under way and waits for the worker.
  ~QuickSearch() override;

  QuickSearch(const QuickSearch&) = delete;
  QuickSearch& operator=(const QuickSearch&) = delete;

  // After the price database at `jetPath` has been opened: the index of its kept copy, built when
  // the copy has none yet.
  void prepare(const QString& jetPath);
  // Searches `text` once an index is ready; found() answers.
  void search(const QString& text);

  enum class State { kNoIndex, kPreparing, kReady, kFailed };
  State state() const { return state_; }

 signals:
  void stateChanged(State state);
  // The products of `text` (at most kShownRows), and whether more exist.
  void found(const QString& text, const SearchHits& hits, bool more);

 private:
  void run();
  void prepareOffUiThread(const QString& jetPath);
  void searchOffUiThread(const QString& text);
  void setState(State state);

  State state_ = State::kNoIndex;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QString> pendingPrepare_;
  std::optional<QString> pendingText_;
  // Ends a build or a query under way: the object is going away.
  std::atomic<bool> stopping_{false};
  // A newer text is waiting: the query under way gives way to it.
  std::atomic<bool> newerText_{false};
  SqliteDatabase index_;  // the worker's only
  std::thread worker_;
};

}  // namespace tarvelo
