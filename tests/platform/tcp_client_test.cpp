#include "platform/tcp_client.h"

#include <gtest/gtest.h>

#include <QTcpServer>

#include <thread>

#include "pump_events.h"

namespace tarvelo {
namespace {

class TcpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&client_, &TcpClient::dataArrived,
                     [this](const QByteArray& bytes) { arrivals_.append(bytes); });
  }

  // The server's side of the client's newest connection.
  QTcpSocket* accept() {
    if (!server_.waitForNewConnection(5000)) return nullptr;
    return server_.nextPendingConnection();
  }

  QTcpServer server_;
  TcpClient client_;
  QList<QByteArray> arrivals_;
};

TEST_F(TcpClientTest, SendsAllBytesAndDeliversWhatArrives) {
  ASSERT_TRUE(client_.connectTo(QStringLiteral("127.0.0.1"), server_.serverPort()));
  QTcpSocket* peer = accept();
  ASSERT_TRUE(peer);

  const QByteArray big(200000, 'z');  // more than one socket write takes
  EXPECT_TRUE(client_.send(big));
  QByteArray received;
  ASSERT_TRUE(PumpEventsUntil([&] {
    peer->waitForReadyRead(10);
    received += peer->readAll();
    return received.size() >= big.size();
  }));
  EXPECT_EQ(received, big);

  peer->write("hello");
  peer->flush();
  ASSERT_TRUE(PumpEventsUntil([&] { return !arrivals_.isEmpty(); }));
  EXPECT_EQ(arrivals_.join(), "hello");
}

TEST_F(TcpClientTest, ConnectClosesTheSocketItHeld) {
  ASSERT_TRUE(client_.connectTo(QStringLiteral("127.0.0.1"), server_.serverPort()));
  QTcpSocket* first = accept();
  ASSERT_TRUE(first);
  ASSERT_TRUE(client_.connectTo(QStringLiteral("localhost"), server_.serverPort()));
  QTcpSocket* second = accept();
  ASSERT_TRUE(second);
  EXPECT_TRUE(first->state() == QAbstractSocket::UnconnectedState ||
              first->waitForDisconnected(5000));

  // Only the new connection carries data.
  EXPECT_TRUE(client_.send("new"));
  ASSERT_TRUE(second->waitForReadyRead(5000));
  EXPECT_EQ(second->readAll(), "new");
}

TEST_F(TcpClientTest, FailsWithoutAPeer) {
  EXPECT_FALSE(client_.send("early")) << "not connected yet";
  const quint16 port = server_.serverPort();
  server_.close();
  EXPECT_FALSE(client_.connectTo(QStringLiteral("127.0.0.1"), port));
  EXPECT_FALSE(client_.isConnected());
  EXPECT_FALSE(client_.send("aaaa"));
}

TEST_F(TcpClientTest, AWorkerThreadConnectsThroughTheOwningThread) {
  std::atomic<int> result = -1;
  std::thread worker([&] {
    result = client_.connectTo(QStringLiteral("127.0.0.1"), server_.serverPort()) ? 1 : 0;
  });
  // The connection is made by this thread's event loop while the worker waits.
  const bool finished = PumpEventsUntil([&] { return result != -1; }, 15000);
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(client_.isConnected());
}

}  // namespace
}  // namespace tarvelo
