#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../admin/server_test_support.h"
#include "../platform/pump_events.h"
#include "../update/recording_presenter.h"
#include "chat/chat_window.h"
#include "chat/send_cooldown.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

using admin::server::testing::LinkClient;
using admin::server::testing::LogIn;
using admin::server::testing::ServerProcess;

// The chat window of "demo" and a second member on the demo reference server.
class ChatServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitSkinEngine();
    ProgramSendCooldown() = {};
    ASSERT_TRUE(server_.started()) << server_.startError().toStdString();
    // A chat name counts only after a login with it from the same address.
    ASSERT_TRUE(LogIn(server_.serverLinkPort(), "demo", "demo"));
    LinkClient registration(LinkClient::Link::Server, server_.serverLinkPort());
    registration.send({"zhuce", "乙友", "secret2", "", "13800000000"});
    ASSERT_EQ(registration.nextOf("zhuce"), (QStringList{"zhuce", "yes"}));
    ASSERT_TRUE(LogIn(server_.serverLinkPort(), "乙友", "secret2"));

    window_ = std::make_unique<ChatWindow>(
        ChatSetup{QStringLiteral("127.0.0.1"), server_.chatLinkPort(),
                  admin::server::testing::kCipherKey, QStringLiteral("demo")},
        boxes_);
    window_->show();
    ASSERT_TRUE(PumpEventsUntil([&] { return rooms()->topLevelItemCount() == 4; }));
  }

  QTreeWidget* rooms() const { return window_->controls().超级列表框1; }
  QString transcript() const { return window_->controls().编辑框1->toPlainText(); }
  QTreeWidgetItem* room(const char* name) const {
    const auto found = rooms()->findItems(QString::fromUtf8(name), Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
  }
  void enter(const char* name) {
    QTreeWidgetItem* row = room(name);
    ASSERT_NE(row, nullptr);
    rooms()->setCurrentItem(row);
    emit rooms()->itemDoubleClicked(row, 0);
    ASSERT_TRUE(PumpEventsUntil([&] { return window_->controls().编辑框2->isEnabled(); }));
  }

  ServerProcess server_;
  RecordingPresenter boxes_;
  std::unique_ptr<ChatWindow> window_;
};

TEST_F(ChatServerTest, TwoMembersChatInTheLobby) {
  EXPECT_EQ(room("广场")->text(0), QStringLiteral("1"));
  enter("广场");
  EXPECT_EQ(window_->currentRoom(), QStringLiteral("广场"));
  EXPECT_EQ(window_->controls().透明标签2->text(),
            QStringLiteral("欢迎来到Tarvelo聊天广场！请文明发言，交易请走正规渠道。"));

  // The second member enters: the window sees the head count.
  LinkClient other(LinkClient::Link::Chat, server_.chatLinkPort());
  other.send({"login", "乙友", "广场"});
  ASSERT_TRUE(other.nextOf("peplo"));
  ASSERT_TRUE(PumpEventsUntil([&] { return room("广场")->text(2) == QStringLiteral("2"); }));

  // A line from the other member, then one typed in the window and relayed to both.
  other.send({"msbox", "广场", "乙友 (2026年12月14日9时)\r\n   有人吗"});
  ASSERT_TRUE(PumpEventsUntil([&] { return transcript().contains(QStringLiteral("有人吗")); }));
  window_->controls().编辑框2->setPlainText(QStringLiteral("我在"));
  QTest::keyClick(window_->controls().编辑框2, Qt::Key_Return);
  // The other member hears its own line first, then the window's.
  std::optional<QStringList> relayed;
  do relayed = other.nextOf("msbox");
  while (relayed && !relayed->value(1).contains(QStringLiteral("我在")));
  ASSERT_TRUE(relayed);
  EXPECT_TRUE(relayed->value(1).startsWith(QStringLiteral("demo (")));
  EXPECT_TRUE(relayed->value(1).endsWith(QStringLiteral(")\r\n   我在")));
  ASSERT_TRUE(PumpEventsUntil([&] { return transcript().contains(QStringLiteral("我在")); }));

  // The retailer's notice for this room, then the removal.
  EXPECT_EQ(server_.admin("room-notice", {"广场", "今日报价已更新"}).first, 0);
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window_->controls().透明标签2->text() == QStringLiteral("今日报价已更新"); }));
  EXPECT_EQ(server_.admin("kick", {"demo"}).first, 0);
  ASSERT_TRUE(PumpEventsUntil([&] { return !window_->isVisible(); }));
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown().first().text, QStringLiteral("对不起,你已被管理员T出房间!"));
}

}  // namespace
}  // namespace tarvelo
