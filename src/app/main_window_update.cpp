#include "app/main_window.h"

#include "base/settings.h"
#include "platform/program_location.h"
#include "update/swap_script_runner.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvelo {

namespace {

// The new build starts with the settings file this run was given, so that it talks to the same
// servers; the swap runs in the program folder, hence an absolute path.
QStringList RestartArguments() {
  const QString settingsFile = Settings::pathFromArguments(QCoreApplication::arguments());
  if (settingsFile.isEmpty()) return {};
  return {QStringLiteral("--config"), QFileInfo(settingsFile).absoluteFilePath()};
}

std::unique_ptr<UpdateWorker> MakeProgramUpdateWorker(const UpdatePlan& plan,
                                                      MessagePresenter& boxes) {
  const QString programFile = ProgramFilePath();
  const QStringList restartArguments = RestartArguments();
  return std::make_unique<UpdateWorker>(
      plan, boxes, [programFile, restartArguments](const QString& folder) {
        return StartSwapScript(programFile, folder, restartArguments);
      });
}

}  // namespace

void MainWindow::startUpdate(const QString& publicKeyHex) {
  UpdatePlan plan;
  plan.programUrl = manifest_.programUrl;
  plan.programFolder = updateSetup_.programFolder;
  plan.programFileName = ProgramFileName();
  plan.publicKeyHex = publicKeyHex;
  std::unique_ptr<UpdateWorker> worker = updateSetup_.makeWorker
                                             ? updateSetup_.makeWorker(plan)
                                             : MakeProgramUpdateWorker(plan, *boxes_);
  if (!worker) return;

  // The worker emits on its own thread; each change runs here, on the window's thread, and what
  // is still queued when the window goes is dropped with it.
  const UpdateWorker* from = worker.get();
  connect(
      from, &UpdateWorker::disableAccountLabels, this, [this] { setAccountLabelsEnabled(false); },
      Qt::QueuedConnection);
  connect(
      from, &UpdateWorker::showProgressBar, this, [this] { showProgressBar(); },
      Qt::QueuedConnection);
  connect(from, &UpdateWorker::setProgressPosition, this, &MainWindow::setProgressPosition,
          Qt::QueuedConnection);
  connect(from, &UpdateWorker::switchOffControlButtons, this, &MainWindow::switchOffControlButtons,
          Qt::QueuedConnection);
  connect(from, &UpdateWorker::setStatusText, this, &MainWindow::setStatusText,
          Qt::QueuedConnection);
  connect(from, &UpdateWorker::closeWindow, this, &QWidget::close, Qt::QueuedConnection);
  update_ = std::make_unique<UpdateThread>(std::move(worker));
}

}  // namespace tarvelo
