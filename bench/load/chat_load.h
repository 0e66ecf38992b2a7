#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

#include "net/data_cipher.h"
#include "net/wire_receiver.h"

namespace tarvelo::load {

// Chat clients spread evenly over the rooms, each posting one line per period; every line
// carries its send time, so each delivery gives a relay latency.
class ChatLoad : public QObject {
 public:
  struct Figures {
    quint64 sent = 0;
    quint64 expected = 0;  // sent lines times the members of their room, the poster included
    quint64 delivered = 0;
    std::vector<double> latenciesMs;
  };

  ChatLoad(quint16 port, const QByteArray& key, int clients, const QStringList& rooms);
  ~ChatLoad() override;
  // Connects every client and enters its room; false when not all made it in time.
  bool enter(int timeoutMs);
  void startPosting(int periodMs);
  void stopPosting();
  const Figures& figures() const { return figures_; }

 private:
  struct Client {
    std::unique_ptr<QTcpSocket> socket;
    std::unique_ptr<WireReceiver> receiver;
    int room = 0;
    bool entered = false;
    qint64 nextPostUs = 0;
    quint64 posted = 0;
  };
  void received(Client& client);
  void post();

  const DataCipher cipher_;
  const QStringList rooms_;
  std::vector<Client> clients_;
  std::vector<int> members_;  // per room
  QTimer poster_;
  qint64 periodUs_ = 0;
  Figures figures_;
};

}  // namespace tarvelo::load
