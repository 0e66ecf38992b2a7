#include "update/update_thread.h"

namespace tarvelo {

UpdateThread::UpdateThread(std::unique_ptr<UpdateWorker> worker) : worker_(worker.release()) {
  thread_.setObjectName(QStringLiteral("update"));
  worker_->moveToThread(&thread_);
  // The update runs on the new thread as it starts. Whatever its outcome, the thread then waits in
  // its event loop until quit(), so that the worker, deleted only as the thread ends, is still
  // there for cancel().
  QObject::connect(&thread_, &QThread::started, worker_, &UpdateWorker::run);
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

UpdateThread::~UpdateThread() {
  worker_->cancel();
  thread_.quit();
  thread_.wait();
}

}  // namespace tarvelo
