/*
 * Drives a MessageLink over a real loopback TCP connection, with the test playing the other end.
 * Each test builds a link with a framing and a dispatcher, connects it to the fixture's server and
 * then exchanges raw bytes with the accepted socket. Handlers append what they get to the shared
 * `events_` list, and the test pumps the event loop until that list or the received bytes are
 * complete. Sockets and handlers run on the test's own thread, so nothing arrives unless events
 * are pumped or a socket is waited on.
 */
#include "net/message_link.h"

#include <gtest/gtest.h>

#include <QTcpServer>

#include "../platform/connect_and_wait.h"
#include "../platform/pump_events.h"
#include "net/client_routes.h"
#include "net/compressed_frame.h"
#include "net/message.h"

namespace tarvelo {
namespace {

const QByteArray kKey = "HOLMBRIDGEX7315";

class MessageLinkTest : public ::testing::Test {
 protected:
  // No port is given, so the system picks a free one; `connect` reads it back with `serverPort()`.
  void SetUp() override { ASSERT_TRUE(server_.listen(QHostAddress::LocalHost)); }

  // Connects the link and returns the server's end of that connection, or null when either side
  // fails. The server owns the returned socket, so tests do not delete it. Each call takes its
  // connection out of the pending queue, which lets a second call on the same link return the new
  // socket and not the old one.
  QTcpSocket* connect(MessageLink& link) {
    if (!ConnectAndWait(link, QStringLiteral("127.0.0.1"), server_.serverPort())) {
      return nullptr;
    }
    // The event loop that made the connection may have taken it in already.
    if (!server_.hasPendingConnections() && !server_.waitForNewConnection(5000)) return nullptr;
    return server_.nextPendingConnection();
  }

  QTcpServer server_;
  const DataCipher cipher_{kKey};
  QStringList events_;
};

TEST_F(MessageLinkTest, TwoServerMessagesInOneWriteAreBothDispatched) {
  ServerLinkHandlers handlers;
  handlers.loginAccepted = [this](const QString& level) { events_.append("accepted " + level); };
  handlers.loginRefused = [this] { events_.append("refused"); };
  handlers.markupsReceived = [this](const QStringList&) { events_.append("markups"); };
  handlers.registrationAnswered = [this](bool yes) { events_.append(yes ? "registered" : "not"); };
  handlers.announcement = [this](const auto&) { events_.append("announcement"); };
  MessageLink link(WireReceiver::Framing::Enciphered, kKey, ServerLinkDispatcher(handlers));
  QTcpSocket* peer = connect(link);
  ASSERT_TRUE(peer);

  // Both units leave as one run of bytes with nothing between them, so the link has to find where
  // the first ends from the unit itself.
  peer->write(EncodeMessage({"yanzheng", "ok", "金牌会员"}, cipher_) +
              EncodeMessage({"zhuce", "yes"}, cipher_));
  peer->flush();
  ASSERT_TRUE(PumpEventsUntil([&] { return events_.size() == 2; }));
  EXPECT_EQ(events_, QStringList({"accepted 金牌会员", "registered"}));
}

TEST_F(MessageLinkTest, SendsEncipheredMessagesAndPlainKeepAlives) {
  MessageLink link(WireReceiver::Framing::Enciphered, kKey, MessageDispatcher());
  QTcpSocket* peer = connect(link);
  ASSERT_TRUE(peer);
  ASSERT_TRUE(link.sendMessage({"yanzheng", "张三", "secret"}));
  ASSERT_TRUE(link.sendKeepAlive());
  // The keep-alive is expected as four raw bytes right behind the enciphered unit, so it neither
  // passes through the cipher nor carries a length.
  const QByteArray expected = EncodeMessage({"yanzheng", "张三", "secret"}, cipher_) + "aaaa";
  QByteArray received;
  ASSERT_TRUE(PumpEventsUntil([&] {
    peer->waitForReadyRead(10);
    received += peer->readAll();
    return received.size() >= expected.size();
  }));
  EXPECT_EQ(received, expected);
}

TEST_F(MessageLinkTest, ChatLinkUnwrapsFramesSplitAcrossArrivals) {
  ChatLinkHandlers handlers;
  handlers.roomList = [](const QString&) {};
  handlers.members = [](const QString&, const std::optional<QString>&) {};
  handlers.chatLine = [this](const QString& text) { events_.append(text); };
  handlers.headCount = [](const QString&, const QString&) {};
  handlers.roomAnnouncement = [](const QString&, const QString&) {};
  handlers.removedFromRoom = [] {};
  MessageLink link(WireReceiver::Framing::Compressed, kKey, ChatLinkDispatcher(handlers));
  QTcpSocket* peer = connect(link);
  ASSERT_TRUE(peer);

  // Five bytes are fewer than one cipher block. Pumping for 50 ms with a condition that never
  // holds lets them arrive on their own before the rest is sent.
  const QByteArray frame = WrapCompressedFrame(EncodeMessage({"msbox", "大家好"}, cipher_));
  peer->write(frame.first(5));
  peer->flush();
  PumpEventsUntil([] { return false; }, 50);
  peer->write(frame.sliced(5));
  peer->flush();
  ASSERT_TRUE(PumpEventsUntil([&] { return !events_.isEmpty(); }));
  EXPECT_EQ(events_, QStringList{"大家好"});
}

// A unit left unfinished on an old connection must not swallow the first unit of the next.
TEST_F(MessageLinkTest, AReconnectStartsAFreshStream) {
  ChatLinkHandlers handlers;
  handlers.roomList = [this](const QString& rooms) { events_.append(rooms); };
  handlers.members = [](const QString&, const std::optional<QString>&) {};
  handlers.chatLine = [](const QString&) {};
  handlers.headCount = [](const QString&, const QString&) {};
  handlers.roomAnnouncement = [](const QString&, const QString&) {};
  handlers.removedFromRoom = [] {};
  MessageLink link(WireReceiver::Framing::Compressed, kKey, ChatLinkDispatcher(handlers));
  QTcpSocket* first = connect(link);
  ASSERT_TRUE(first);
  // Ten bytes leave a frame open on the first connection. If they survived the reconnect, the
  // start of the second frame would be taken as their continuation and the room list would not
  // come out.
  const QByteArray frame = WrapCompressedFrame(EncodeMessage({"liebiao", "广场%%%%3"}, cipher_));
  first->write(frame.first(10));
  first->flush();
  PumpEventsUntil([] { return false; }, 50);

  QTcpSocket* second = connect(link);
  ASSERT_TRUE(second);
  second->write(frame);
  second->flush();
  ASSERT_TRUE(PumpEventsUntil([&] { return !events_.isEmpty(); }));
  EXPECT_EQ(events_, QStringList{"广场%%%%3"});
}

}  // namespace
}  // namespace tarvelo
