#include "admin/server/sqlite_checkpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace tarvelo::admin::server {
namespace {

// Writes gathered into one checkpoint: one sync of the file for all of them.
constexpr std::chrono::seconds kGathering{1};

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(sqlite3* db) : db_(db), thread_([this] { run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close_v2(db_);
}

void SqliteCheckpointer::written() {
  {
    std::lock_guard lock(mutex_);
    pending_ = true;
  }
  wake_.notify_one();
}

void SqliteCheckpointer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (stopping_) return;
    wake_.wait_for(lock, kGathering, [this] { return stopping_; });
    pending_ = false;
    lock.unlock();
    // A checkpoint that could not finish (a reader still on old rows) is taken up by the next.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace tarvelo::admin::server
