#include "update/update_worker.h"

#include "update/http_downloader.h"
#include "update/progress_display.h"
#include "update/swap_script.h"
#include "update/update_signature.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarvelo {

UpdateWorker::UpdateWorker(UpdatePlan plan, MessagePresenter& boxes, SwapStarter start)
    : plan_(std::move(plan)), boxes_(boxes), start_(std::move(start)) {}

void UpdateWorker::run() {
  emit finished(update());
}

UpdateWorker::Outcome UpdateWorker::update() {
  HttpDownloader downloader(boxes_);
  emit disableAccountLabels();
  emit showProgressBar();

  const QDir folder(plan_.programFolder);
  const QString target = folder.filePath(QString::fromLatin1(kUpdateDownloadName));
  const auto discard = [&target](Outcome outcome) {
    QFile::remove(target);
    return outcome;
  };
  QFile::remove(target);
  const bool downloaded = downloader.DownloadToFile(
      plan_.programUrl, target,
      [this](qint64 total, qint64, qint64, qint64 receivedThisCall) {
        if (const auto position = ProgressBarPosition(total, receivedThisCall)) {
          emit setProgressPosition(*position);
        }
      },
      {}, &cancel_);
  // A cancelled download reports success; what it left is only the start of the build.
  if (cancelled()) return discard(Outcome::Cancelled);
  emit switchOffControlButtons();

  if (!downloaded || !QFile::exists(target)) return discard(Outcome::DownloadFailed);
  if (VerifyProgramSignature(target, QStringView(plan_.publicKeyHex)) !=
      SignatureCheck::Authentic) {
    return discard(Outcome::NotAuthentic);
  }
  // Cancelled while checking: the program is ending without a swap.
  if (cancelled()) return discard(Outcome::Cancelled);
  makeExecutableLikeRunningProgram(target);

  emit setStatusText(QString::fromUtf8(kSwappingStatusText));
  // Whether or not the script could be written and started, the program closes: the old build
  // stays in place unless the script ran.
  if (writeSwapScript()) start_(plan_.programFolder);
  emit closeWindow();
  return Outcome::Swapping;
}

bool UpdateWorker::writeSwapScript() const {
  QSaveFile script(QDir(plan_.programFolder).filePath(QString::fromLatin1(kSwapScriptName)));
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write(SwapScriptText(plan_.programFileName));
  return script.commit();
}

// A downloaded file is not executable; the new build gets the running program's permissions.
void UpdateWorker::makeExecutableLikeRunningProgram(const QString& path) const {
  const QFile running(QDir(plan_.programFolder).filePath(plan_.programFileName));
  QFile::setPermissions(
      path, running.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace tarvelo
