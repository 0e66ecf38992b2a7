/*
 * Carries one update from download to hand-over, reporting progress through the window interface.
 * run() downloads under a fixed name in the program folder, checks the signature, sets
 * permissions, writes the swap script and starts it. A failed download or signature check deletes
 * the file and returns early, before the script is written and without closing the window.
 */
#include "app/update_worker.h"

#include "app/http_downloader.h"
#include "app/progress_display.h"
#include "app/swap_script.h"
#include "app/update_signature.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarvelo {

UpdateWorker::UpdateWorker(UpdatePlan plan, UpdateWindow& window, MessagePresenter& boxes,
                           SwapStarter start)
    : plan_(std::move(plan)), window_(window), boxes_(boxes), start_(std::move(start)) {}

UpdateWorker::Outcome UpdateWorker::run() {
  HttpDownloader downloader(boxes_);
  window_.disableAccountLabels();
  window_.showProgressBar();

  const QDir folder(plan_.programFolder);
  const QString target = folder.filePath(QString::fromLatin1(kUpdateDownloadName));
  // Clears a leftover from an earlier run, which could otherwise satisfy the existence check after
  // the download.
  QFile::remove(target);
  const bool downloaded = downloader.DownloadToFile(
      plan_.programUrl, target, [this](qint64 total, qint64, qint64, qint64 receivedThisCall) {
        if (const auto position = ProgressBarPosition(total, receivedThisCall)) {
          window_.setProgressPosition(*position);
        }
      });
  window_.switchOffControlButtons();

  if (!downloaded || !QFile::exists(target)) {
    QFile::remove(target);
    return Outcome::DownloadFailed;
  }
  // This must come before the file is made executable and the script is started, since the script
  // puts the new build in place.
  if (VerifyProgramSignature(target, QStringView(plan_.publicKeyHex)) !=
      SignatureCheck::Authentic) {
    QFile::remove(target);
    return Outcome::NotAuthentic;
  }
  makeExecutableLikeRunningProgram(target);

  window_.setStatusText(QString::fromUtf8(kSwappingStatusText));
  // Whether or not the script could be written and started, the program closes: the old build
  // stays in place unless the script ran.
  if (writeSwapScript()) start_(plan_.programFolder);
  window_.close();
  return Outcome::Swapping;
}

bool UpdateWorker::writeSwapScript() const {
  // QSaveFile writes to a temporary file and renames it in commit(), so a failed write returns
  // false and leaves no half-written script to start.
  QSaveFile script(QDir(plan_.programFolder).filePath(QString::fromLatin1(kSwapScriptName)));
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write(SwapScriptText(plan_.programFileName));
  return script.commit();
}

// A downloaded file is not executable; the new build gets the running program's permissions.
void UpdateWorker::makeExecutableLikeRunningProgram(const QString& path) const {
  // The owner bits are added on top of the running program's: 0755 stays 0755, while 0644 becomes
  // 0744.
  const QFile running(QDir(plan_.programFolder).filePath(plan_.programFileName));
  QFile::setPermissions(
      path, running.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace tarvelo
