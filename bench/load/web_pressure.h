#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace tarvelo::load {

// Connections that hold the web host: idle ones that never send, slow ones that send a request
// one byte a second; and timed GETs beside them.
class WebPressure : public QObject {
 public:
  explicit WebPressure(quint16 port);
  ~WebPressure() override;
  // Opens the connections; false when not all connected in time.
  bool open(int idle, int slow, int timeoutMs);
  int stillOpen() const;
  // One whole GET on a fresh connection; its time in ms, or a negative number on failure.
  double timeGet(const QString& path, int timeoutMs);

 private:
  void dripOneByte();

  const quint16 port_;
  std::vector<std::unique_ptr<QTcpSocket>> idle_;
  std::vector<std::unique_ptr<QTcpSocket>> slow_;
  QTimer drip_;
  int dripped_ = 0;
};

}  // namespace tarvelo::load
