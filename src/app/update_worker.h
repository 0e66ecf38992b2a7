#pragma once

#include <QString>

#include <functional>

namespace tarvelo {

class MessagePresenter;

// What the update changes on the main window. Called on the worker thread: an implementation
// hands every call to the UI thread.
class UpdateWindow {
 public:
  virtual ~UpdateWindow() = default;
  virtual void disableAccountLabels() = 0;
  virtual void showProgressBar() = 0;
  virtual void setProgressPosition(int position) = 0;
  virtual void switchOffControlButtons() = 0;
  virtual void setStatusText(const QString& text) = 0;
  // Closing the main window ends the program.
  virtual void close() = 0;
};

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
// swap script. Runs on a worker thread of its own; the window must outlive run().
class UpdateWorker {
 public:
  enum class Outcome {
    Swapping,        // script written and started (or not startable); the window is closing
    DownloadFailed,  // nothing swapped; the window keeps its downloading look
    NotAuthentic,    // the download was deleted; the window keeps its downloading look
  };

  UpdateWorker(UpdatePlan plan, UpdateWindow& window, MessagePresenter& boxes, SwapStarter start);

  Outcome run();

 private:
  bool writeSwapScript() const;
  void makeExecutableLikeRunningProgram(const QString& path) const;

  const UpdatePlan plan_;
  UpdateWindow& window_;
  MessagePresenter& boxes_;
  const SwapStarter start_;
};

}  // namespace tarvelo
