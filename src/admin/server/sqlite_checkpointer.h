#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace tarvelo::admin::server {

// Copies a SQLite database's write-ahead log back into its file on a thread and connection of
// its own, at most once a second while writes come in. Left to SQLite, the write that fills the
// log would do it, and wait for the copy and its sync: tens of milliseconds on a large file.
// Passive: it never holds up a reader or a writer.
class SqliteCheckpointer {
 public:
  // The connection is the checkpointer's; it closes it.
  explicit SqliteCheckpointer(sqlite3* db);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  // A write has been committed.
  void written();

 private:
  void run();

  sqlite3* const db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tarvelo::admin::server
