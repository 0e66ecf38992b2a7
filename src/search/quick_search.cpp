/*
 * Prepares the index and runs the queries on one worker thread, fed by two single-slot requests
 * that the mutex guards and the condition variable announces. A new request overwrites one not yet
 * taken, and a waiting prepare goes before a waiting text. The worker alone touches the index,
 * while state changes and results go back as queued calls on this object, so state_ is used on its
 * own thread only.
 */
#include "search/quick_search.h"

#include <QFileInfo>

#include <utility>

#include "catalogue/price_db_converted_copy.h"
#include "catalogue/price_db_kept_copy.h"
#include "search/search_index.h"

namespace tarvelo {
namespace {

// How many SQLite steps a query runs between two looks at whether a newer text waits.
constexpr int kStepsBetweenLooks = 1000;

}  // namespace

QuickSearch::QuickSearch(QObject* parent) : QObject(parent) {
  worker_ = std::thread(&QuickSearch::run, this);
}

QuickSearch::~QuickSearch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker uses the mutex, the index and the flags, so it must end before the members are
  // destroyed.
  worker_.join();
}

void QuickSearch::prepare(const QString& jetPath) {
  {
    const std::lock_guard lock(mutex_);
    pendingPrepare_ = jetPath;
  }
  wake_.notify_all();
}

void QuickSearch::search(const QString& text) {
  {
    const std::lock_guard lock(mutex_);
    pendingText_ = text;
    // Set under the same lock as the text, so run() cannot clear the flag for a text it has not
    // taken.
    newerText_ = true;
  }
  wake_.notify_all();
}

void QuickSearch::run() {
  for (;;) {
    std::optional<QString> jetPath;
    std::optional<QString> text;
    {
      std::unique_lock lock(mutex_);
      // A text typed before any index waits for it.
      wake_.wait(lock, [this] { return stopping_ || pendingPrepare_ || (pendingText_ && index_); });
      if (stopping_) return;
      if (pendingPrepare_) {
        jetPath = std::exchange(pendingPrepare_, std::nullopt);
      } else {
        text = std::exchange(pendingText_, std::nullopt);
        newerText_ = false;
      }
    }
    if (jetPath) {
      prepareOffUiThread(*jetPath);
    } else {
      searchOffUiThread(*text);
    }
  }
}

void QuickSearch::prepareOffUiThread(const QString& jetPath) {
  setState(State::kPreparing);
  SqliteDatabase index;
  const std::optional<QString> keptPath = KeptCopyPath(jetPath);
  if (keptPath && QFileInfo::exists(*keptPath)) {
    const QString indexPath = SearchIndexPath(*keptPath);
    index = OpenSearchIndex(indexPath);
    if (!index) {
      const ConvertedCopy copy = OpenConvertedCopy(*keptPath);
      if (copy.database && BuildSearchIndex(copy.database.get(), indexPath, &stopping_)) {
        index = OpenSearchIndex(indexPath);
      }
    }
    if (index) RemoveOtherSearchIndexes(jetPath, indexPath);
  }
  if (!index) {
    // The index of an earlier copy would list another version's prices.
    index_.reset();
    setState(State::kFailed);
    return;
  }
  // A nonzero return makes SQLite abort the running statement. The handler belongs to the
  // connection, so it stays in force after the move below.
  sqlite3_progress_handler(
      index.get(), kStepsBetweenLooks,
      [](void* self) -> int {
        const auto* search = static_cast<const QuickSearch*>(self);
        return search->newerText_.load() || search->stopping_.load() ? 1 : 0;
      },
      this);
  index_ = std::move(index);
  setState(State::kReady);
}

void QuickSearch::searchOffUiThread(const QString& text) {
  const QuickSearchQuery query = ParseQuickSearch(text);
  SearchHits hits;
  bool more = false;
  if (!query.isEmpty()) {
    // One row beyond the limit tells whether more exist: 201 rows give more = true and are cut to
    // 200, exactly 200 give false.
    std::optional<SearchHits> found = RunQuickSearch(index_.get(), query, kShownRows + 1);
    // The newer text answers instead.
    if (!found && (newerText_.load() || stopping_.load())) return;
    // A query that failed for another reason is still answered, with no rows.
    if (found) hits = std::move(*found);
    more = hits.size() > static_cast<std::size_t>(kShownRows);
    if (more) hits.resize(kShownRows);
  }
  QMetaObject::invokeMethod(
      this, [this, text, hits = std::move(hits), more] { emit found(text, hits, more); },
      Qt::QueuedConnection);
}

void QuickSearch::setState(State state) {
  QMetaObject::invokeMethod(
      this,
      [this, state] {
        state_ = state;
        emit stateChanged(state);
      },
      Qt::QueuedConnection);
}

}  // namespace tarvelo
