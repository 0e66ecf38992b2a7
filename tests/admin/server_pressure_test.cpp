// `tarvelo-admin serve --demo` under pressure: more logins than it can hash, silent links, web
// clients that hold connections open.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <memory>
#include <vector>

#include "server_test_support.h"

namespace tarvelo::admin::server::testing {
namespace {

using Link = LinkClient::Link;

class ServerPressureTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }

  static std::vector<std::unique_ptr<LinkClient>> SendLogins(quint16 port, int count) {
    std::vector<std::unique_ptr<LinkClient>> clients;
    for (int i = 0; i < count; ++i) {
      clients.push_back(std::make_unique<LinkClient>(Link::Server, port));
      // Known and unknown names alike.
      clients.back()->send({"yanzheng", i % 2 ? QStringLiteral("demo") : QString("u%1").arg(i),
                            QStringLiteral("wrong")});
    }
    return clients;
  }
};

TEST_F(ServerPressureTest, LoginsBeyondTheHashQueueAreClosedAtOnceAndShutdownDoesNotWait) {
  // Real hashes, one thread: a few hundred logins are far more than the queue takes.
  ServerProcess server({"--hash-limits", "interactive", "--hash-threads", "1"});
  ASSERT_TRUE(server.started()) << server.startError().toStdString();

  int answered = 0;
  int closed = 0;
  for (auto& client : SendLogins(server.serverLinkPort(), 150)) {
    if (client->nextOf(QStringLiteral("yanzheng"), 10000)) {
      ++answered;
    } else if (!client->connected()) {
      ++closed;
    }
  }
  EXPECT_GT(answered, 0);
  EXPECT_GT(closed, 0);
  EXPECT_EQ(answered + closed, 150) << "every login is answered or its connection closed";
  EXPECT_TRUE(LogIn(server.serverLinkPort(), "demo", "demo")) << "a fresh login after the flood";

  // Queued work is dropped at shutdown rather than hashed to the end.
  const auto waiting = SendLogins(server.serverLinkPort(), 300);
  EXPECT_EQ(server.stop(), 0);
}

TEST_F(ServerPressureTest, RequestsPilingUpOnOneConnectionCloseIt) {
  ServerProcess server({"--hash-limits", "interactive", "--hash-threads", "1"});
  ASSERT_TRUE(server.started()) << server.startError().toStdString();
  LinkClient client(Link::Server, server.serverLinkPort());
  for (int i = 0; i < 50; ++i) client.send({"yanzheng", "demo", "wrong"});
  int replies = 0;
  while (client.nextOf(QStringLiteral("yanzheng"), 10000)) ++replies;
  EXPECT_FALSE(client.connected());
  EXPECT_LT(replies, 50);
}

TEST_F(ServerPressureTest, SilentLinksAreClosedWhileKeptAliveOnesStay) {
  ServerProcess server({"--link-idle-timeout", "1"});
  ASSERT_TRUE(server.started()) << server.startError().toStdString();
  LinkClient silentServerLink(Link::Server, server.serverLinkPort());
  LinkClient silentChatLink(Link::Chat, server.chatLinkPort());
  LinkClient keptAlive(Link::Chat, server.chatLinkPort());
  for (int tick = 0; tick < 10; ++tick) {
    keptAlive.sendRaw("aaaa");
    QThread::msleep(300);
  }
  EXPECT_FALSE(silentServerLink.next(3000));
  EXPECT_FALSE(silentServerLink.connected());
  EXPECT_FALSE(silentChatLink.next(3000));
  EXPECT_FALSE(silentChatLink.connected());
  ASSERT_TRUE(keptAlive.connected());
  keptAlive.send({"liebiao", "demo", "广场"});
  EXPECT_TRUE(keptAlive.nextOf("liebiao"));
}

TEST_F(ServerPressureTest, IdleAndSlowWebClientsDoNotHoldUpAGet) {
  ServerProcess server;
  ASSERT_TRUE(server.started()) << server.startError().toStdString();
  const QUrl url(server.webUrl());
  std::vector<std::unique_ptr<QTcpSocket>> holders;
  for (int i = 0; i < 100; ++i) {
    holders.push_back(std::make_unique<QTcpSocket>());
    holders.back()->connectToHost(url.host(), static_cast<quint16>(url.port()));
    ASSERT_TRUE(holders.back()->waitForConnected(5000));
    // Half say nothing; half send the start of a request and stall.
    if (i % 2) {
      holders.back()->write("GET /vemtusj.txt HTTP/1.1\r\nHo");
      holders.back()->waitForBytesWritten(5000);
    }
  }
  // Far less than the seconds a connection may stay silent before it is dropped.
  const HttpAnswer answer = HttpGet(server.webUrl(), "/vemtusj.txt", 2);
  EXPECT_EQ(answer.status, 200);
  EXPECT_FALSE(answer.body.isEmpty());
}

}  // namespace
}  // namespace tarvelo::admin::server::testing
