/*
 * Drives a real chat window against a scripted server on the loopback address and checks what it
 * shows, sends and does when the link fails. A typical test opens the window, answers its request
 * for the rooms, enters a room, and then alternates server messages with typed lines. Server and
 * window share one thread, so a test waits by pumping events until a condition holds. Message
 * boxes go to a recording presenter, except in the test that needs real ones. The send cooldown
 * belongs to the program, not to a window, so it is reset before each test.
 */
#include "chat/chat_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "../platform/literal_text.h"
#include "../platform/unanswered_port.h"
#include "../skin/skin_test_support.h"
#include "../update/recording_presenter.h"
#include "chat/chat_texts.h"
#include "chat/send_cooldown.h"
#include "scripted_chat_server.h"

namespace tarvelo {
namespace {

using namespace std::chrono_literals;

// Separates the entries of a room list and the names of a member list.
const QString kSeparator = QString::fromLatin1(kListSeparator);

// A loopback port that refuses connections until a test listens on it.
quint16 FreePort() {
  // Listening without a port number lets the system choose one. The probe is destroyed on return,
  // which stops the listening and leaves the number unserved.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

QString Colour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText).name();
}

// The chat window against a server of the test's own, as the user "demo".
class ChatWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    // The cooldown outlives windows and tests. Without the reset, one left active would refuse a
    // test's first line, and a used one would last three ticks where four are expected.
    ProgramSendCooldown() = {};
    ASSERT_TRUE(server_.listen());
  }
  void TearDown() override {
    // The window goes before the base class tears down, and while the presenter it was given still
    // exists.
    window_.reset();
    SkinTest::TearDown();
  }

  void open(quint16 port) {
    window_ = std::make_unique<ChatWindow>(
        ChatSetup{QStringLiteral("127.0.0.1"), port, ScriptedChatServer::kKey,
                  QStringLiteral("demo"), 50ms},
        boxes_);
    window_->show();
  }
  // Opens the window, sees it connect and ask for the rooms, and lists two rooms.
  void openConnected() {
    // The order follows the protocol: the window asks for the rooms by itself once connected, and
    // rows appear only after the reply. Row 0 is then 广场 with 2 people and row 1 is 笔记本 with none.
    // A failed assertion here ends this helper, not the calling test.
    open(server_.port());
    ASSERT_TRUE(server_.accept());
    ASSERT_TRUE(server_.hears({"liebiao", "demo", "广场"}));
    server_.send({"liebiao", "广场%%%%2" + kSeparator + "笔记本%%%%0"});
    ASSERT_TRUE(PumpEventsUntil([&] { return rooms()->topLevelItemCount() == 2; }));
  }
  // Double-clicks the room and receives its members.
  void enter(int row, const QStringList& members) {
    QTreeWidgetItem* item = rooms()->topLevelItem(row);
    rooms()->setCurrentItem(item);
    emit rooms()->itemDoubleClicked(item, 0);
    // Column 1 holds the room's name, between its number and its head count. The input stays
    // disabled until the member list arrives, so waiting for it shows that the entry is complete.
    ASSERT_TRUE(server_.hears({"login", "demo", item->text(1)}));
    server_.send(members);
    ASSERT_TRUE(PumpEventsUntil([&] { return input()->isEnabled(); }));
  }
  void type(const QString& text) {
    // Replaces whatever the input still holds. The key press is handled before the call returns,
    // so a refusal can be checked in the transcript at once, while a sent line must be awaited at
    // the server.
    input()->setPlainText(text);
    QTest::keyClick(input(), Qt::Key_Return);
  }
  QStringList sentLines() {
    QStringList lines;
    for (const QStringList& message : server_.heard()) {
      // An msbox message from the client carries the room in field 1 and the finished block in
      // field 2. value() gives an empty string for a field that is absent, so short messages do no
      // harm here.
      if (message.value(0) == QLatin1String("msbox")) lines.append(message.value(2));
    }
    return lines;
  }

  QTreeWidget* rooms() const { return window_->controls().超级列表框1; }
  QPlainTextEdit* input() const { return window_->controls().编辑框2; }
  QString transcript() const { return window_->controls().编辑框1->toPlainText(); }
  QLabel* status() const { return window_->controls().透明标签1; }

  // Members are destroyed in reverse order, so the window, if still there, goes before the
  // presenter and the server.
  ScriptedChatServer server_;
  RecordingPresenter boxes_;
  std::unique_ptr<ChatWindow> window_;
};

TEST_F(ChatWindowTest, ConnectsWhenShownListsTheRoomsAndEntersOne) {
  openConnected();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("主页"));
  EXPECT_EQ(window_->size(), QSize(882, 551));
  EXPECT_EQ(status()->text(), QStringLiteral("服务器连接正常......."));
  EXPECT_EQ(Colour(status()), QStringLiteral("#00ff00"));
  EXPECT_EQ(rooms()->topLevelItem(1)->text(0), QStringLiteral("2"));
  EXPECT_EQ(rooms()->topLevelItem(1)->text(1), QStringLiteral("笔记本"));
  EXPECT_FALSE(input()->isEnabled());

  enter(0, {"peplo", "demo" + kSeparator + kSeparator + "乙", "欢迎来到广场"});
  EXPECT_EQ(transcript(), QStringLiteral("正在进入 广场 ,请稍等,正在向服务器发送请求.....\n\n"));
  EXPECT_EQ(window_->currentRoom(), QStringLiteral("广场"));
  EXPECT_EQ(window_->controls().列表框1->count(), 3);  // the empty piece too
  EXPECT_EQ(window_->controls().透明标签2->text(), QStringLiteral("欢迎来到广场"));

  // Head counts for a listed and an unlisted room; announcements for this room and another.
  server_.send({"renshu", "笔记本", "5"});
  server_.send({"renshu", "不存在", "9"});
  server_.send({"gonggao", "笔记本", "别的房间"});
  // Sent last on purpose: messages are handled in order, so once this line shows, the three before
  // it have been dealt with. That makes it meaningful to check that the unlisted room added no row
  // and that the other room's announcement changed nothing.
  server_.send({"msbox", "乙 (2026年12月14日9时)\r\n   你好"});
  ASSERT_TRUE(PumpEventsUntil([&] { return transcript().contains(QStringLiteral("你好")); }));
  EXPECT_EQ(rooms()->topLevelItem(1)->text(2), QStringLiteral("5"));
  EXPECT_EQ(rooms()->topLevelItemCount(), 2);
  EXPECT_EQ(window_->controls().透明标签2->text(), QStringLiteral("欢迎来到广场"));
  // The block's \r\n reads back as a single \n, and an empty line follows each message.
  EXPECT_TRUE(transcript().endsWith(QStringLiteral("乙 (2026年12月14日9时)\n   你好\n\n")));
  server_.send({"gonggao", "广场", "今日报价已更新"});
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window_->controls().透明标签2->text() == QStringLiteral("今日报价已更新"); }));
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("chat_window_room"));

  // The refresh button asks for the rooms again.
  QTest::mouseClick(window_->controls().按钮2, Qt::LeftButton);
  // heard() returns everything since the start, so the count is 2: the request made on connecting
  // and the one from the button.
  EXPECT_TRUE(PumpEventsUntil([&] {
    return server_.heard().count({"liebiao", "demo", "广场"}) == 2;
  }));
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(ChatWindowTest, ARoomAnnouncementIsShownAsItStandsNeverAsMarkup) {
  openConnected();
  enter(0, {"peplo", "demo", "欢迎来到广场"});
  QLabel* announcement = window_->controls().透明标签2;
  const testing::OutsideTexts texts;
  for (const testing::OutsideText& text : texts.cases()) {
    SCOPED_TRACE(text.what);
    server_.send({"gonggao", "广场", text.text});
    // text() returns the string as it was set even if the label draws it as markup, so this
    // equality proves arrival only; the check below covers the display.
    ASSERT_TRUE(PumpEventsUntil([&] { return announcement->text() == text.text; }));
    EXPECT_TRUE(testing::ShowsLiterally(announcement));
  }
}

TEST_F(ChatWindowTest, ARoomListWithoutRoomsShowsTheOverloadBox) {
  open(server_.port());
  ASSERT_TRUE(server_.accept());
  // Neither piece has a %%%% with a head count, so the reply yields no rows, which the window
  // reports as a failed list.
  server_.send({"liebiao", "坏条目" + kSeparator + "也坏"});
  ASSERT_TRUE(PumpEventsUntil([&] { return !boxes_.shown().isEmpty(); }));
  const MessageBoxRequest box = boxes_.shown().first();
  EXPECT_EQ(box.text,
            QStringLiteral("亲,服务器可能超负荷了,获取房间列表失败,试试右下角的手动刷新吧！"));
  EXPECT_EQ(box.shownTitle(), QStringLiteral("信息："));
  EXPECT_EQ(box.icon, MessageIcon::None);
  EXPECT_EQ(rooms()->topLevelItemCount(), 0);
}

TEST_F(ChatWindowTest, SendingPostsTheBlockThenPausesForTheCooldown) {
  openConnected();
  enter(0, {"peplo", "demo"});

  // Had the empty input started the cooldown, the line after it would be refused and never reach
  // the server.
  type(QString());  // nothing to send
  type(QStringLiteral("第一句"));
  ASSERT_TRUE(PumpEventsUntil([&] { return sentLines().size() == 1; }));
  // Only the two ends of the block are compared, because the time between them comes from the
  // clock.
  EXPECT_TRUE(sentLines().first().startsWith(QStringLiteral("demo (")));
  EXPECT_TRUE(sentLines().first().endsWith(QStringLiteral(")\r\n   第一句")));
  EXPECT_EQ(server_.heard().last().value(1), QStringLiteral("广场"));
  EXPECT_TRUE(input()->toPlainText().isEmpty());
  EXPECT_TRUE(ProgramSendCooldown().active);
  EXPECT_TRUE(window_->cooldownTimer().isActive());
  // At one tick a second, the first cooldown's four ticks take about four seconds, which the wait
  // of 6000 ms further down must exceed.
  EXPECT_EQ(window_->cooldownTimer().interval(), 1000);
  // The client shows only what the server relays, not its own line.
  EXPECT_FALSE(transcript().contains(QStringLiteral("第一句")));

  // Within the cooldown: refused with a line, the typed text kept.
  type(QStringLiteral("第二句"));
  EXPECT_TRUE(transcript().endsWith(QStringLiteral("系统提醒：亲，你发言有点快了，歇会吧!\n\n")));
  EXPECT_EQ(input()->toPlainText(), QStringLiteral("第二句"));
  // That nothing is sent cannot be waited for as a condition, so a wrongly sent line gets a fixed
  // time to arrive.
  QTest::qWait(200);
  EXPECT_EQ(sentLines().size(), 1);

  // The timer ends the first cooldown on its fourth tick.
  ASSERT_TRUE(PumpEventsUntil([] { return !ProgramSendCooldown().active; }, 6000));
  EXPECT_FALSE(window_->cooldownTimer().isActive());
  type(QStringLiteral("第二句"));
  EXPECT_TRUE(PumpEventsUntil([&] { return sentLines().size() == 2; }));
}

TEST_F(ChatWindowTest, ClosingDuringACooldownLetsTheNextWindowSendAtOnce) {
  openConnected();
  enter(0, {"peplo", "demo"});
  type(QStringLiteral("一句"));
  ASSERT_TRUE(ProgramSendCooldown().active);
  // Closing has to clear the shared state itself: the next window reads the same cooldown.
  window_->close();
  EXPECT_FALSE(ProgramSendCooldown().active);

  ScriptedChatServer second;
  ASSERT_TRUE(second.listen());
  // The new window is built before the assignment destroys the old one, so both exist for a
  // moment.
  window_ = std::make_unique<ChatWindow>(
      ChatSetup{QStringLiteral("127.0.0.1"), second.port(), ScriptedChatServer::kKey,
                QStringLiteral("demo"), 50ms},
      boxes_);
  window_->show();
  ASSERT_TRUE(second.accept());
  second.send({"liebiao", "广场%%%%1"});
  ASSERT_TRUE(PumpEventsUntil([&] { return rooms()->topLevelItemCount() == 1; }));
  rooms()->setCurrentItem(rooms()->topLevelItem(0));
  emit rooms()->itemDoubleClicked(rooms()->topLevelItem(0), 0);
  second.send({"peplo", "demo"});
  ASSERT_TRUE(PumpEventsUntil([&] { return input()->isEnabled(); }));
  type(QStringLiteral("马上再说"));
  EXPECT_TRUE(PumpEventsUntil([&] {
    for (const QStringList& message : second.heard()) {
      // Compares the end of the block, as it begins with the user's name and the time.
      if (message.value(2).endsWith(QStringLiteral("马上再说"))) return true;
    }
    return false;
  }));
}

TEST_F(ChatWindowTest, ALostConnectionMakesSendingFailWithALineAndKeepsTheText) {
  openConnected();
  enter(0, {"peplo", "demo"});
  server_.drop();
  // Gives the window time to notice the closed connection before the line is typed.
  QTest::qWait(200);
  type(QStringLiteral("还在吗"));
  EXPECT_TRUE(transcript().endsWith(QStringLiteral("信息发送失败,请重试,或检查网络是否断开!\n\n")));
  EXPECT_EQ(input()->toPlainText(), QStringLiteral("还在吗"));
  // A failed send must not start the cooldown, or the user could not retry at once.
  EXPECT_FALSE(ProgramSendCooldown().active);
}

TEST_F(ChatWindowTest, RemovalByTheServerShowsTheBoxAndClosesTheWindow) {
  openConnected();
  server_.send({"tfang"});  // without a second field: ignored
  // A later message serves as the marker: when it shows, the short tfang before it has been
  // handled and the window is still open.
  server_.send({"msbox", "之后"});
  ASSERT_TRUE(PumpEventsUntil([&] { return transcript().contains(QStringLiteral("之后")); }));
  EXPECT_TRUE(window_->isVisible());
  server_.send({"tfang", "demo"});
  ASSERT_TRUE(PumpEventsUntil([&] { return !window_->isVisible(); }));
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown().first().text, QStringLiteral("对不起,你已被管理员T出房间!"));
  EXPECT_EQ(boxes_.shown().first().shownTitle(), QStringLiteral("Tarvelo"));
  EXPECT_EQ(boxes_.shown().first().icon, MessageIcon::Information);
}

TEST_F(ChatWindowTest, AnEmptyLastPieceOfAMemberListIsNoMember) {
  openConnected();
  // The trailing separator leaves an empty last piece, which is dropped, so two names remain. An
  // empty piece in the middle does count, as the room entry test shows.
  enter(0, {"peplo", "demo" + kSeparator + "乙" + kSeparator, "公告"});
  EXPECT_EQ(window_->controls().列表框1->count(), 2);
  // An empty field means no members at all, not one member without a name. The new announcement in
  // the same message tells when it has been handled.
  server_.send({"peplo", "", "新公告"});
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window_->controls().透明标签2->text() == QStringLiteral("新公告"); }));
  EXPECT_EQ(window_->controls().列表框1->count(), 0);
}

TEST_F(ChatWindowTest, ALongLineIsCutAndTheTranscriptKeepsTheNewestLines) {
  openConnected();
  enter(0, {"peplo", "demo"});
  // 10002 characters arrive and 4096 are shown, followed by the mark.
  server_.send({"msbox", QString(10000, QChar(u'长')) + QStringLiteral("尾巴")});
  ASSERT_TRUE(PumpEventsUntil([&] { return transcript().contains(QChar(u'长')); }));
  EXPECT_TRUE(transcript().endsWith(QString(4096, QChar(u'长')) +
                                    QStringLiteral("……（消息过长，以下省略）\n\n")));
  EXPECT_FALSE(transcript().contains(QString(4097, QChar(u'长'))));

  QList<QStringList> lines;
  // Each message takes two blocks, its line and an empty one, so 1600 of them make 3200. That
  // passes the limit of 3000 and pushes out the oldest text, including the long line from above.
  for (int i = 0; i < 1600; ++i) lines.append({"msbox", QStringLiteral("第%1行").arg(i)});
  server_.sendTogether(lines);
  ASSERT_TRUE(
      PumpEventsUntil([&] { return transcript().endsWith(QStringLiteral("第1599行\n\n")); }));
  EXPECT_LE(window_->controls().编辑框1->blockCount(), 3000);
  EXPECT_FALSE(transcript().contains(QStringLiteral("第0行\n")));
  EXPECT_FALSE(transcript().contains(QChar(u'长')));
}

// Answers every box that the program shows, as a user would, once it is open.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // A modal box runs its own event loop, in which this timer keeps firing, so the box can be
      // answered while the code that opened it is still waiting.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // Skips a box that is already answered but not yet destroyed; otherwise its text would be
        // recorded twice.
        if (box == nullptr || !box->isVisible()) continue;
        texts_.append(box->text());
        box->done(QMessageBox::Ok);
      }
    });
    timer_.start(10);
  }
  const QStringList& texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

// Real boxes, which run an event loop of their own, and a window that goes when it closes, as the
// program opens it: one removal must not handle the window after the other has closed it.
TEST_F(ChatWindowTest, RemovalsArrivingTogetherCloseTheWindowOnce) {
  for (const int removals : {2, 20}) {
    SCOPED_TRACE(removals);
    ScriptedChatServer server;
    ASSERT_TRUE(server.listen());
    QtMessagePresenter realBoxes;
    BoxAnswerer user;
    // Turns null when the window is destroyed. The window deletes itself on closing, so no owning
    // pointer may hold it.
    QPointer<ChatWindow> window =
        new ChatWindow(ChatSetup{QStringLiteral("127.0.0.1"), server.port(),
                                 ScriptedChatServer::kKey, QStringLiteral("demo"), 50ms},
                       realBoxes);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(server.hears({"liebiao", "demo", "广场"}));
    server.sendTogether(QList<QStringList>(removals, QStringList{"tfang", "demo"}));
    ASSERT_TRUE(PumpEventsUntil([&] { return window.isNull(); }));
    // Exactly one text is expected for 2 as for 20 removals: those that arrive while the first box
    // is open, or after it, must not open another.
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("对不起,你已被管理员T出房间!")});
  }
}

TEST_F(ChatWindowTest, AServerThatStartsLateIsReachedByTheReconnection) {
  const quint16 port = FreePort();
  open(port);
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return status()->text() == QStringLiteral("服务器连接失败,正在重连......."); }));
  EXPECT_EQ(Colour(status()), QStringLiteral("#ff0000"));
  // The window stays responsive while the worker keeps trying.
  QTest::qWait(300);
  EXPECT_TRUE(window_->isVisible());

  ScriptedChatServer server;
  ASSERT_TRUE(server.listen(port));
  ASSERT_TRUE(server.accept());
  ASSERT_TRUE(server.hears({"liebiao", "demo", "广场"}));
  // The text after a reconnection ends in six dots, while the one after a first connection ends in
  // seven. The comparison is exact, so the two must not be merged.
  ASSERT_TRUE(
      PumpEventsUntil([&] { return status()->text() == QStringLiteral("服务器连接正常......"); }));
}

TEST_F(ChatWindowTest, ClosingTheWindowStopsTheReconnection) {
  const quint16 port = FreePort();
  open(port);
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return status()->text() == QStringLiteral("服务器连接失败,正在重连......."); }));
  window_->close();
  window_.reset();
  ScriptedChatServer server;
  // The server starts listening only after the window is gone, so a client seen here could come
  // only from a reconnection that outlived it.
  ASSERT_TRUE(server.listen(port));
  QTest::qWait(300);
  EXPECT_FALSE(server.hasClient());
}

TEST_F(ChatWindowTest, AnUnansweredConnectionLeavesTheWindowTurningAndEndsWithIt) {
  const UnansweredPort unanswered;
  open(unanswered.port());
  auto* client = window_->findChild<TcpClient*>(QStringLiteral("客户1"));
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(PumpEventsUntil([&] { return client->isConnecting(); }));
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  // The ticks are counted by the same event loop that runs the window, so a connection attempt
  // that blocked the thread would hold them back.
  ASSERT_TRUE(PumpEventsUntil([&] { return ticks >= 3; }));
  EXPECT_TRUE(client->isConnecting()) << "the ticks came while the attempt was pending";
  EXPECT_EQ(status()->text(), QString::fromUtf8(kConnectingText));

  // Closing drops the attempt: the window goes without waiting for the attempt's time limit.
  window_->close();
  window_.reset();
}

}  // namespace
}  // namespace tarvelo
