/*
 * Exercises TcpClient against a real QTcpServer on the loopback address, with the server and the
 * client object on the test's own thread. Results arrive only while the event loop turns or a
 * socket is waited on, so the tests go through PumpEventsUntil, ConnectAndWait or a blocking wait
 * on the peer. The fixture's tests take the server's end of a connection with accept() and compare
 * both sides. The later tests make their own client with a short time limit and aim it at a port
 * that never answers.
 */
#include "platform/tcp_client.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "connect_and_wait.h"
#include "pump_events.h"
#include "unanswered_port.h"

namespace tarvelo {
namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");

class TcpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No port is given, so the system picks a free one, which the tests read back with
    // serverPort().
    ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&client_, &TcpClient::dataArrived,
                     [this](const QByteArray& bytes) { arrivals_.append(bytes); });
  }

  // The server's side of the client's newest connection; the event loop that made the connection
  // may have taken it in already.
  QTcpSocket* accept() {
    // Null after five seconds without a connection, which callers must check. The returned socket
    // is a child of server_, so the tests do not delete it.
    if (!server_.hasPendingConnections() && !server_.waitForNewConnection(5000)) return nullptr;
    return server_.nextPendingConnection();
  }

  QTcpServer server_;
  TcpClient client_;
  // One entry for each dataArrived signal, so that a test can check the size of the pieces as well
  // as their joined content.
  QList<QByteArray> arrivals_;
};

TEST_F(TcpClientTest, SendsAllBytesAndDeliversWhatArrivesInBoundedPieces) {
  ASSERT_TRUE(ConnectAndWait(client_, kLoopback, server_.serverPort()));
  QTcpSocket* peer = accept();
  ASSERT_TRUE(peer);

  const QByteArray big(200000, 'z');  // more than one socket write takes
  EXPECT_TRUE(client_.send(big));
  QByteArray received;
  // Each pass waits at most 10 ms on the peer, so that the client's event loop soon turns again
  // and can write the next part.
  ASSERT_TRUE(PumpEventsUntil([&] {
    peer->waitForReadyRead(10);
    received += peer->readAll();
    return received.size() >= big.size();
  }));
  EXPECT_EQ(received, big);

  // The socket holds no more than one piece, and no piece is larger.
  const auto* socket = client_.findChild<QTcpSocket*>();
  ASSERT_TRUE(socket);
  EXPECT_EQ(socket->readBufferSize(), TcpClient::kReadChunkBytes);
  const QByteArray stream(1024 * 1024, 's');
  peer->write("hello" + stream);
  peer->flush();
  ASSERT_TRUE(PumpEventsUntil([&] { return arrivals_.join().size() == 5 + stream.size(); }));
  EXPECT_EQ(arrivals_.join(), "hello" + stream);
  for (const QByteArray& piece : arrivals_) EXPECT_LE(piece.size(), TcpClient::kReadChunkBytes);
}

// A receiver that opens a modal box runs a nested event loop: the socket must not take in the
// whole stream meanwhile.
TEST_F(TcpClientTest, ANestedEventLoopInAReceiverDoesNotLetTheSocketBufferGrow) {
  ASSERT_TRUE(ConnectAndWait(client_, kLoopback, server_.serverPort()));
  QTcpSocket* peer = accept();
  ASSERT_TRUE(peer);
  const auto* socket = client_.findChild<QTcpSocket*>();
  ASSERT_TRUE(socket);
  qint64 mostBuffered = 0;
  bool nested = false;
  QObject::connect(&client_, &TcpClient::dataArrived, [&] {
    // Only the first arrival nests. Any later one returns at once, which keeps the recursion to
    // one level.
    if (nested) return;
    nested = true;
    // The result is ignored: running out of the 500 ms is as good an end as the peer finishing,
    // since mostBuffered alone decides the test.
    PumpEventsUntil(
        [&] {
          mostBuffered = std::max(mostBuffered, socket->bytesAvailable());
          return peer->bytesToWrite() == 0 || mostBuffered > TcpClient::kReadChunkBytes;
        },
        500);
  });
  peer->write(QByteArray(16 * 1024 * 1024, 'm'));
  // The flag is set before the inner loop starts, yet this condition is checked again only once
  // processEvents has returned, when the inner loop is over and mostBuffered is final.
  ASSERT_TRUE(PumpEventsUntil([&] { return nested; }));
  EXPECT_LE(mostBuffered, TcpClient::kReadChunkBytes);
}

TEST_F(TcpClientTest, ConnectClosesTheSocketItHeld) {
  ASSERT_TRUE(ConnectAndWait(client_, kLoopback, server_.serverPort()));
  QTcpSocket* first = accept();
  ASSERT_TRUE(first);
  ASSERT_TRUE(ConnectAndWait(client_, QStringLiteral("localhost"), server_.serverPort()));
  QTcpSocket* second = accept();
  ASSERT_TRUE(second);
  // waitForDisconnected returns false on a socket that is already unconnected, so the state is
  // looked at first.
  EXPECT_TRUE(first->state() == QAbstractSocket::UnconnectedState ||
              first->waitForDisconnected(5000));

  // Only the new connection carries data.
  EXPECT_TRUE(client_.send("new"));
  ASSERT_TRUE(second->waitForReadyRead(5000));
  EXPECT_EQ(second->readAll(), "new");
}

TEST_F(TcpClientTest, FailsWithoutAPeer) {
  EXPECT_FALSE(client_.send("early")) << "not connected yet";
  // Read before close(), after which serverPort() gives 0.
  const quint16 port = server_.serverPort();
  server_.close();
  EXPECT_FALSE(ConnectAndWait(client_, kLoopback, port));
  EXPECT_FALSE(client_.isConnected());
  EXPECT_FALSE(client_.send("aaaa"));
}

TEST(TcpClientConnect, APortThatNeverAnswersFailsAtTheLimitWhileTheEventLoopTurns) {
  const UnansweredPort unanswered;
  TcpClient client(nullptr, 300);
  std::optional<bool> connected;
  int ticksAtAnswer = -1;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  QObject::connect(&client, &TcpClient::connectFinished, [&](bool outcome) {
    // The ticks are copied at the moment of the answer, because later ones would say nothing about
    // the wait. An attempt that blocked the thread would leave 0 here.
    connected = outcome;
    ticksAtAnswer = ticks;
  });

  client.connectTo(kLoopback, unanswered.port());
  EXPECT_TRUE(client.isConnecting()) << "the attempt returns before it has an outcome";
  ASSERT_TRUE(PumpEventsUntil([&] { return connected.has_value(); }, 15000));
  EXPECT_FALSE(*connected);
  EXPECT_GT(ticksAtAnswer, 0) << "the timer must tick while the attempt is pending";
  EXPECT_FALSE(client.isConnecting());
  EXPECT_FALSE(client.isConnected());
}

TEST(TcpClientConnect, AClosedOrSupersededAttemptGivesNoAnswer) {
  const UnansweredPort unanswered;
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  TcpClient client(nullptr, 100);
  QList<bool> answers;
  QObject::connect(&client, &TcpClient::connectFinished,
                   [&](bool outcome) { answers.append(outcome); });

  // The first attempt is ended by close() and the second by the third connectTo(). Only the third
  // reaches a listening server.
  client.connectTo(kLoopback, unanswered.port());
  client.close();
  client.connectTo(kLoopback, unanswered.port());
  client.connectTo(kLoopback, server.serverPort());
  ASSERT_TRUE(PumpEventsUntil([&] { return !answers.isEmpty(); }));
  // Past the limit of the abandoned attempts, which must stay silent.
  PumpEventsUntil([] { return false; }, 300);
  // A late answer from an abandoned attempt would put a false into the list, so the whole list is
  // compared.
  EXPECT_EQ(answers, QList<bool>{true});
  EXPECT_TRUE(client.isConnected());
}

}  // namespace
}  // namespace tarvelo
