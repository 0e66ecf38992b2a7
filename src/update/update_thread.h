#pragma once

#include "update/update_worker.h"

#include <QThread>

#include <memory>

namespace tarvelo {

// Runs one UpdateWorker on a thread of its own, from construction to destruction. Connect the
// worker's signals before handing it over: connected to an object of the UI thread they are
// queued, and Qt drops what is still queued for a receiver that is destroyed. Destroying this
// cancels the update and waits for the thread (a download stops once the piece under way has
// arrived, or within about a second when nothing arrives), so that no download or swap outlives
// the window that owns it.
class UpdateThread {
 public:
  explicit UpdateThread(std::unique_ptr<UpdateWorker> worker);
  ~UpdateThread();

  UpdateThread(const UpdateThread&) = delete;
  UpdateThread& operator=(const UpdateThread&) = delete;

 private:
  QThread thread_;
  // Owned by the thread from the start; deleted there when it ends, after this object asked it
  // to, so the pointer is valid for the whole life of this object.
  UpdateWorker* const worker_;
};

}  // namespace tarvelo
