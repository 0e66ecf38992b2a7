#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

#include "platform/http_get.h"

namespace tarvelo {

// One transfer at a time on a worker thread; its answer comes back to this object's thread as
// `finished`. A new start, cancel() and the object's end cancel the transfer under way at once,
// and its answer is never delivered, so a stale answer cannot overwrite a newer one.
class BackgroundFetch : public QObject {
  Q_OBJECT

 public:
  // Runs on the worker thread; an HTTP job passes `cancel` on to HttpGet.
  using Job = std::function<HttpGetResult(HttpCancel& cancel)>;

  explicit BackgroundFetch(QObject* parent = nullptr);
  ~BackgroundFetch() override;

  void start(Job job);
  // HttpGet of `url` off this thread.
  void get(const QString& url, const HttpGetOptions& options = {});
  void cancel();
  bool isBusy() const { return worker_.joinable(); }

 signals:
  void finished(const HttpGetResult& result);

 private:
  std::thread worker_;
  std::shared_ptr<HttpCancel> cancel_;
  // Counts the transfers started, so that an answer queued before a cancel is recognised.
  quint64 generation_ = 0;
};

}  // namespace tarvelo
