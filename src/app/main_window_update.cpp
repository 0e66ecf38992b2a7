#include "app/main_window.h"

#include "app/queued_update_window.h"
#include "app/swap_script_runner.h"
#include "base/settings.h"
#include "platform/message_box.h"
#include "platform/program_location.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <thread>

namespace tarvelo {

namespace {

// The update's view of the main window; only ever called on the window's thread (through
// QueuedUpdateWindow), and only while the window exists.
class MainWindowUpdateSide : public UpdateWindow {
 public:
  explicit MainWindowUpdateSide(MainWindow& window) : window_(window) {}

  void disableAccountLabels() override { window_.setAccountLabelsEnabled(false); }
  void showProgressBar() override { window_.showProgressBar(); }
  void setProgressPosition(int position) override { window_.setProgressPosition(position); }
  void switchOffControlButtons() override { window_.switchOffControlButtons(); }
  void setStatusText(const QString& text) override { window_.setStatusText(text); }
  void close() override { window_.close(); }

 private:
  MainWindow& window_;
};

// The new build starts with the settings file this run was given, so that it talks to the same
// servers; the swap runs in the program folder, hence an absolute path.
QStringList RestartArguments() {
  const QString settingsFile = Settings::PathFromArguments(QCoreApplication::arguments());
  if (settingsFile.isEmpty()) return {};
  return {QStringLiteral("--config"), QFileInfo(settingsFile).absoluteFilePath()};
}

}  // namespace

void StartUpdateOnWorkerThread(MainWindow& window, const UpdatePlan& plan,
                               std::shared_ptr<MessagePresenter> boxes) {
  // The worker may outlive the window (the user closes it mid-download): it owns everything it
  // uses, and its queued changes are dropped once the window is gone.
  auto side = std::make_shared<MainWindowUpdateSide>(window);
  auto queued = std::make_shared<QueuedUpdateWindow>(&window, *side);
  const QString programFile = ProgramFilePath();
  const QStringList restartArguments = RestartArguments();
  std::thread([plan, side, queued, boxes, programFile, restartArguments] {
    UpdateWorker worker(plan, *queued, *boxes,
                        [programFile, restartArguments](const QString& folder) {
                          return StartSwapScript(programFile, folder, restartArguments);
                        });
    worker.run();
  }).detach();
}

}  // namespace tarvelo
