#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <vector>

#include "net/data_cipher.h"

namespace tarvelo::load {

// Logins on fresh ServerLink connections, one by one or as a flood at a fixed rate. Each attempt
// ends answered (a yanzheng reply), closed by the server, or without an answer at its deadline.
class LoginFlood : public QObject {
 public:
  enum class Outcome { Pending, Answered, Accepted, Closed, NoAnswer };
  struct Attempt {
    qint64 startUs = 0;
    qint64 endUs = 0;
    Outcome outcome = Outcome::Pending;
  };

  LoginFlood(quint16 port, const QByteArray& key, int deadlineMs = 5000);
  // Starts one login; its index in attempts().
  std::size_t launch(const QString& name, const QString& password);
  // Known and unknown names alike, all with a wrong password, at this rate until stopped.
  void startFlood(int perSecond);
  void stopFlood();
  bool settled() const { return pending_ == 0; }
  const std::vector<Attempt>& attempts() const { return attempts_; }
  // Runs the event loop until the attempt has ended; its duration in ms.
  double timeOne(const QString& name, const QString& password);

 private:
  void end(std::size_t index, QTcpSocket* socket, Outcome outcome);
  void tick();

  const quint16 port_;
  const DataCipher cipher_;
  const int deadlineMs_;
  std::vector<Attempt> attempts_;
  int pending_ = 0;
  QTimer ticker_;
  int perSecond_ = 0;
  qint64 floodStartUs_ = 0;
  quint64 floodLaunched_ = 0;
};

}  // namespace tarvelo::load
