#pragma once

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tarvelo::load {

inline qint64 NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Runs the event loop for the time, or until `done` holds (checked every few milliseconds).
template <typename Done>
void RunUntil(int timeoutMs, Done done) {
  const qint64 end = NowUs() + qint64{timeoutMs} * 1000;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || NowUs() >= end) loop.quit();
  });
  check.start(5);
  loop.exec();
}

inline void RunFor(int ms) {
  RunUntil(ms, [] { return false; });
}

// The value below which `share` (0..1) of the values lie; 0 for none.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace tarvelo::load
