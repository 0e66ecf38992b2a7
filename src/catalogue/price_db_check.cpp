#include "catalogue/price_db_check.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include "catalogue/price_db_host.h"
#include "catalogue/price_db_status_text.h"
#include "jet/jet_header.h"
#include "platform/message_box.h"
#include "update/http_downloader.h"

namespace tarvelo {
namespace {

const QString kVersionTable = QStringLiteral("vemtudat");
const QString kVersionColumn = QStringLiteral("数据库");

// Replaces `to` in one step, so the old copy stays whole until the new one is.
bool RenameOver(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(from).toStdString(),
                          QFile::encodeName(to).toStdString(), error);
  return !error;
}

// What a web host sends in place of a file it cannot give (an error page, a login page) is no
// price database, and must not take the place of one.
bool IsPriceDbDownload(int httpStatus, const QString& path) {
  if (httpStatus / 100 != 2) return false;
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && ReadJetHeader(file.read(kJet4PageSize)).has_value();
}

}  // namespace

PriceDbCheck::PriceDbCheck(PriceDbHost& host, MessagePresenter& boxes, PriceDbCheckSetup setup)
    : host_(host),
      boxes_(boxes),
      setup_(std::move(setup)),
      connection_(PriceDbOpenOptions{setup_.converter, true}),
      records_([&boxes](const QString& description) {
        boxes.show({description, {}, MessageIcon::None, MessageButtons::Ok});
      }) {}

PriceDbCheck::~PriceDbCheck() {
  cancel_.store(1);
  if (worker_.joinable()) worker_.join();
  // What the worker handed over and this thread has not run yet goes with this object.
}

void PriceDbCheck::CheckPriceDb(const UpdateManifest& manifest) {
  if (checked_) return;
  checked_ = true;
  manifest_ = manifest;
  if (!QFileInfo::exists(setup_.path)) {
    decide(std::nullopt);
    return;
  }
  startWorker(&PriceDbCheck::openOffUiThread);
}

void PriceDbCheck::startWorker(void (PriceDbCheck::*job)()) {
  // The previous job has handed over its last step already and is ending.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread(job, this);
}

void PriceDbCheck::openOffUiThread() {
  const OpenedConnection opened = openFile();
  toUiThread([this, opened] {
    adoptAndReadVersion(opened);
    decide(priceDbVersion_);
  });
}

void PriceDbCheck::RefreshPriceDb() {
  toUiThread([this] {
    closeDatabase();
    host_.showProgressBar(true);
  });
  download();
  if (cancelled()) return;  // the check is going away
  // A failed download leaves the copy that was there, which serves on with its own prices.
  if (!QFileInfo::exists(setup_.path)) {
    // The notice, the disabled items and the bar stay: there is no retry in this run.
    toUiThread([this] { emit finished(); });
    return;
  }
  toUiThread([this] {
    host_.setCatalogueTabsEnabled(true);
    host_.showProgressBar(false);
  });
  const OpenedConnection opened = openFile();
  toUiThread([this, opened] {
    adoptAndReadVersion(opened);
    host_.setStatusText(PriceDbVersionLine(priceDbVersion_));
    emit finished();
  });
}

PriceDbCheck::OpenedConnection PriceDbCheck::openFile() const {
  // Kept converted, so that the next run opens the same file at once.
  auto opened = std::make_shared<PriceDbConnection>(PriceDbOpenOptions{setup_.converter, true});
  if (!cancelled()) opened->OpenConnection(setup_.path, setup_.password);
  return opened;
}

void PriceDbCheck::download() {
  // Downloaded beside the copy and renamed over it when complete: a failed or stopped download
  // leaves the previous copy as it was.
  const QFileInfo target(setup_.path);
  QTemporaryFile partial(target.absoluteFilePath() + QStringLiteral(".XXXXXX.download"));
  if (!partial.open()) return;
  partial.close();
  HttpDownloader downloader(boxes_);
  const bool downloaded = downloader.DownloadToFile(
      manifest_.dbUrl, partial.fileName(),
      [this](qint64 total, qint64, qint64, qint64 receivedThisCall) {
        toUiThread([this, total, receivedThisCall] {
          host_.displayDownloadProgress(total, receivedThisCall);
        });
      },
      {}, &cancel_);
  // A stopped download reports success too; it holds only the start of the file.
  if (!downloaded || cancelled() ||
      !IsPriceDbDownload(downloader.responseStatus(), partial.fileName())) {
    return;
  }
  if (RenameOver(partial.fileName(), setup_.path)) partial.setAutoRemove(false);
}

void PriceDbCheck::adoptAndReadVersion(const OpenedConnection& opened) {
  connection_ = std::move(*opened);
  records_.AttachRecordSet(connection_);
  // A connection that failed to open fails the table too, and the version stays empty.
  records_.OpenTable(kVersionTable);
  records_.ReadText(kVersionColumn, priceDbVersion_);
}

void PriceDbCheck::decide(const std::optional<QString>& priceDbVersion) {
  if (const auto reason = PriceDbDownloadNeeded(priceDbVersion, manifest_.latestDbVersion)) {
    host_.setStatusText(PriceDbNotice(*reason));
    host_.setCatalogueTabsEnabled(false);
    startWorker(&PriceDbCheck::RefreshPriceDb);
    return;
  }
  host_.setStatusText(PriceDbVersionLine(priceDbVersion_));
  // A login that came before the manifest left the items disabled until now.
  host_.setCatalogueTabsEnabled(true);
  emit finished();
}

void PriceDbCheck::closeDatabase() {
  records_.CloseRecordSet();
  connection_.CloseConnection();
}

}  // namespace tarvelo
