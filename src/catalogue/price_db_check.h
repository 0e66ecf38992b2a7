#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_converter_process.h"
#include "catalogue/price_db_record_set.h"
#include "catalogue/price_db_version_rule.h"
#include "update/update_manifest_format.h"

namespace tarvelo {

class MessagePresenter;
class PriceDbHost;

struct PriceDbCheckSetup {
  QString path;      // the local copy: PriceDbPath() in the program
  QString password;  // the PriceDbPassword setting
  PriceDbConverter converter;
};

// The program's one connection and record set on the local price database, and the check after
// login that keeps that copy current. Lives on the UI thread. Opening a file (a conversion that a
// damaged file can stretch to the converter's time limit) and the download run on a worker
// thread; every change of the host, the connection and the record set is handed back to the UI
// thread, in the order the check makes them.
class PriceDbCheck : public QObject {
  Q_OBJECT

 public:
  // `host` and `boxes` must outlive this. Failed opens of a table or query are shown through
  // `boxes` as plain boxes; the downloader reports an unusable HTTP client there too.
  PriceDbCheck(PriceDbHost& host, MessagePresenter& boxes, PriceDbCheckSetup setup);
  // Stops a download after its current piece, without touching the local copy, and waits for the
  // worker. An open under way is waited for; the converter's time limit bounds it.
  ~PriceDbCheck() override;

  PriceDbCheck(const PriceDbCheck&) = delete;
  PriceDbCheck& operator=(const PriceDbCheck&) = delete;

  // Reads the local copy's version and downloads a fresh copy from `manifest.dbUrl` when it is
  // missing, unreadable or older than `manifest.latestDbVersion`. Runs once; later calls do
  // nothing.
  void CheckPriceDb(const UpdateManifest& manifest);

  // The version read from the local copy; empty until read, and when it could not be read.
  const QString& PriceDbVersion() const { return priceDbVersion_; }
  // Shared by every catalogue window; each query replaces the previous result.
  PriceDbRecordSet& recordSet() { return records_; }
  const PriceDbConnection& connection() const { return connection_; }

 signals:
  // The check has nothing more to do: the version line is shown, or the download failed.
  void finished();

 private:
  using OpenedConnection = std::shared_ptr<PriceDbConnection>;

  void startWorker(void (PriceDbCheck::*job)());

  // Worker thread. A file is opened into a connection of the worker's own, which the UI thread
  // then takes over.
  void openOffUiThread();
  void RefreshPriceDb();
  OpenedConnection openFile() const;
  // Puts a complete price database from `dbUrl` in place of the local copy; anything else (a
  // failure, an error page, a stop) leaves the copy as it was.
  void download();
  bool cancelled() const { return cancel_.load() & 1; }
  // Runs `step` on the UI thread, after the steps handed over before it.
  template <typename Step>
  void toUiThread(Step step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
  }

  // UI thread.
  void adoptAndReadVersion(const OpenedConnection& opened);
  void decide(const std::optional<QString>& priceDbVersion);
  void closeDatabase();

  PriceDbHost& host_;
  MessagePresenter& boxes_;
  const PriceDbCheckSetup setup_;
  PriceDbConnection connection_;
  PriceDbRecordSet records_;
  QString priceDbVersion_;
  UpdateManifest manifest_;
  bool checked_ = false;
  // Set only by the destructor: stops the download and whatever the worker would do after it.
  std::atomic<int> cancel_{0};
  std::thread worker_;
};

}  // namespace tarvelo
