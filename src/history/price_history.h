#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>
#include <vector>

#include "catalogue/sqlite_handle.h"
#include "history/price_changes.h"

namespace tarvelo {

// What recording a version brought: the changes since the version recorded before it.
struct PriceHistoryUpdate {
  QString version;
  QString previousVersion;
  qint64 versionId = 0;
  std::vector<PriceChange> changes;
};

// The program's price history. Lives on the UI thread; recording runs on a worker thread with a
// connection of its own, so that opening the price database never waits for it. The UI thread
// reads (plots, alerts) through `database()`.
class PriceHistory : public QObject {
  Q_OBJECT

 public:
  explicit PriceHistory(QString historyPath, QObject* parent = nullptr);
  // Waits for a recording under way: it is one transaction of a few tens of milliseconds.
  ~PriceHistory() override;

  PriceHistory(const PriceHistory&) = delete;
  PriceHistory& operator=(const PriceHistory&) = delete;

  // After the price database at `jetPath` has been opened with `version`: records its prices
  // when the version is new to the history. Reads the kept converted copy, never the file.
  void recordOpened(const QString& jetPath, const QString& version);

  // The UI thread's connection; null when the history file cannot be opened.
  sqlite3* database();

 signals:
  // A version new to the history was recorded after another one: what changed since.
  void changed(const PriceHistoryUpdate& update);
  // Every recording's end, also of a version seen before or one that failed.
  void recordingEnded();

 private:
  void record(const QString& jetPath, const QString& version);

  const QString path_;
  SqliteDatabase database_;
  bool databaseTried_ = false;
  std::thread worker_;
};

}  // namespace tarvelo
