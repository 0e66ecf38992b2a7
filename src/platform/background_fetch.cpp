#include "platform/background_fetch.h"

#include <QMetaObject>

namespace tarvelo {

BackgroundFetch::BackgroundFetch(QObject* parent) : QObject(parent) {}

BackgroundFetch::~BackgroundFetch() {
  cancel();
}

void BackgroundFetch::start(Job job) {
  cancel();
  cancel_ = std::make_shared<HttpCancel>();
  const quint64 generation = ++generation_;
  worker_ = std::thread([this, job = std::move(job), cancel = cancel_, generation] {
    HttpGetResult result = job(*cancel);
    if (cancel->cancelled()) return;
    // Dropped with this object if it goes first; its destructor joins this thread before that.
    QMetaObject::invokeMethod(
        this,
        [this, generation, result = std::move(result)] {
          if (generation != generation_) return;
          worker_.join();
          emit finished(result);
        },
        Qt::QueuedConnection);
  });
}

void BackgroundFetch::get(const QString& url, const HttpGetOptions& options) {
  start([url, options](HttpCancel& cancel) { return HttpGet(url, options, &cancel); });
}

void BackgroundFetch::cancel() {
  ++generation_;
  if (!worker_.joinable()) return;
  // The transfer wakes and ends at once, so the join does not wait for the network.
  cancel_->cancel();
  worker_.join();
}

}  // namespace tarvelo
