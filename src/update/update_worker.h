#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

namespace tarvelo {

class MessagePresenter;

inline constexpr char kSwappingStatusText[] = "文件下载完毕,请不要关闭程序,正在替换新程序...";

struct UpdatePlan {
  QString programUrl;
  QString programFolder;    // the folder of the running executable
  QString programFileName;  // the running executable's name, without folder
  QString publicKeyHex;     // the key that the new build must be signed with
};

// Starts the swap script in the folder (detached); false when it cannot be started.
using SwapStarter = std::function<bool(const QString& folder)>;

// Downloads the new build next to the running one, checks its signature and hands over to the
// swap script. It lives on a thread of its own (see UpdateThread) and never touches the main
// window: it asks for every change by a signal, which a queued connection carries to the
// window's thread, in the order emitted.
class UpdateWorker : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    Swapping,        // script written and started (or not startable); the window is asked to close
    DownloadFailed,  // nothing swapped; the window keeps its downloading look
    NotAuthentic,    // the download was deleted; the window keeps its downloading look
    Cancelled,       // stopped by cancel(); the download was deleted and nothing swapped
  };
  Q_ENUM(Outcome)

  // `boxes` (which the downloader reports an unusable HTTP client to) must outlive run().
  UpdateWorker(UpdatePlan plan, MessagePresenter& boxes, SwapStarter start);

  // The whole update; emits finished() at the end.
  void run();
  // Callable from any thread: the download stops after the piece it is receiving, and nothing is
  // swapped from then on.
  void cancel() { cancel_.store(1); }

 signals:
  // The changes asked of the main window, in the order of an update.
  void disableAccountLabels();
  void showProgressBar();
  void setProgressPosition(int position);
  void switchOffControlButtons();
  void setStatusText(const QString& text);
  // Closing the main window ends the program, so that the swap script can replace it.
  void closeWindow();
  void finished(tarvelo::UpdateWorker::Outcome outcome);

 private:
  Outcome update();
  bool cancelled() const { return cancel_.load() & 1; }
  bool writeSwapScript() const;
  void makeExecutableLikeRunningProgram(const QString& path) const;

  const UpdatePlan plan_;
  MessagePresenter& boxes_;
  const SwapStarter start_;
  // The downloader's cancel flag: its lowest bit stops the transfer after the current piece.
  std::atomic<int> cancel_{0};
};

}  // namespace tarvelo
