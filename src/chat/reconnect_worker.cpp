#include "chat/reconnect_worker.h"

namespace tarvelo {

ReconnectWorker::ReconnectWorker(Attempt attempt, std::chrono::milliseconds pause) : pause_(pause) {
  next_.setSingleShot(true);
  QObject::connect(&next_, &QTimer::timeout, std::move(attempt));
  // The first attempt follows from the event loop, as every later one does.
  next_.start(0);
}

void ReconnectWorker::attemptFailed() {
  // A server that refuses at once would otherwise be asked again and again without rest.
  next_.start(pause_);
}

}  // namespace tarvelo
