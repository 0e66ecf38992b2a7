/*
 * Drives the chat rooms without any network: each call stands for a client message or an operator
 * action and returns the messages to send, each with its recipients and fields. Sessions are
 * connected first, then enter a room with "login", and only then may post. The tests check who
 * gets which message, in which order, and that head counts follow each entry, move, kick and
 * disconnect.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "admin/server/chat_rooms.h"

namespace tarvelo::admin::server {
namespace {

// Separates the entries of a room list and the names of a member list.
const QString kList = QStringLiteral("$$$###@@@");

// Three connected sessions; sessions 1 and 2 may use the names "ann" and "bob", session 3
// tries names it never logged in with.
class ChatRoomsTest : public ::testing::Test {
 protected:
  ChatRoomsTest()
      : rooms_({{"广场", "welcome"}, {"装机交流", ""}}, [](SessionId session, const QString& user) {
          return (session == 1 && user == "ann") || (session == 2 && user == "bob");
        }) {
    for (SessionId id : {1, 2, 3}) rooms_.connect(id);
  }

  QList<Outgoing> enter(SessionId id, const QString& user, const QString& room) {
    return rooms_.handle(id, {"login", user, room});
  }

  ChatRooms rooms_;
};

TEST_F(ChatRoomsTest, RoomListCountsMembers) {
  enter(1, "ann", "装机交流");
  // Asking for the list needs neither a verified name nor a place in a room.
  const QList<Outgoing> out = rooms_.handle(3, {"liebiao", "anyone", "广场"});
  ASSERT_EQ(out.size(), 1);
  EXPECT_EQ(out[0].recipients, QList<SessionId>{3});
  // Each entry is the room's name, %%%% and its head count, in the configured order; empty rooms
  // are listed with 0.
  EXPECT_EQ(out[0].fields, (QStringList{"liebiao", "广场%%%%0" + kList + "装机交流%%%%1"}));
}

TEST_F(ChatRoomsTest, EnteringAnswersTheMemberListAndTellsEveryoneTheCount) {
  enter(1, "ann", "广场");
  const QList<Outgoing> out = enter(2, "bob", "广场");
  ASSERT_EQ(out.size(), 2);
  EXPECT_EQ(out[0].recipients, QList<SessionId>{2});
  EXPECT_EQ(out[0].fields, (QStringList{"peplo", "ann" + kList + "bob", "welcome"}));
  // Compared as a set, since the order of the recipients does not matter. Session 3 is in no room
  // and still gets the new count.
  EXPECT_EQ(QSet<SessionId>(out[1].recipients.begin(), out[1].recipients.end()),
            (QSet<SessionId>{1, 2, 3}));
  EXPECT_EQ(out[1].fields, (QStringList{"renshu", "广场", "2"}));
}

TEST_F(ChatRoomsTest, MovingLeavesTheOldRoomAndReenteringDoesNotCountTwice) {
  enter(1, "ann", "广场");
  // A move gives three messages: the new room's member list, then the count of the room left, then
  // that of the room entered.
  const QList<Outgoing> moved = enter(1, "ann", "装机交流");
  ASSERT_EQ(moved.size(), 3);
  EXPECT_EQ(moved[0].fields[0], "peplo");
  EXPECT_EQ(moved[1].fields, (QStringList{"renshu", "广场", "0"}));
  EXPECT_EQ(moved[2].fields, (QStringList{"renshu", "装机交流", "1"}));
  enter(1, "ann", "装机交流");
  EXPECT_EQ(rooms_.headCount("装机交流"), 1);
}

TEST_F(ChatRoomsTest, RefusedEntries) {
  const struct {
    SessionId session;
    QString user;
    QString room;
  } cases[] = {
      {3, "ann", "广场"},  // a name this session never logged in with
      {1, "ann", "没有这个房间"},
      {1, "", "广场"},
      {9, "ann", "广场"},  // not connected
  };
  // A refusal is silent: no message goes to anyone, not even to the session that asked.
  for (const auto& c : cases) {
    EXPECT_TRUE(enter(c.session, c.user, c.room).isEmpty()) << c.user.toStdString();
  }
  EXPECT_EQ(rooms_.headCount("广场"), 0);
}

TEST_F(ChatRoomsTest, ChatLinesGoToTheRoomMembersIncludingThePoster) {
  enter(1, "ann", "广场");
  enter(2, "bob", "装机交流");
  // A chat line opens with its poster's name; a block that opens with another member's name is
  // dropped below.
  const QString block = "ann (2013年5月30日)\r\n   hi";
  const QList<Outgoing> out = rooms_.handle(1, {"msbox", "广场", block});
  ASSERT_EQ(out.size(), 1);
  EXPECT_EQ(out[0].recipients, QList<SessionId>{1});
  EXPECT_EQ(out[0].fields, (QStringList{"msbox", block}));

  EXPECT_TRUE(rooms_.handle(1, {"msbox", "装机交流", block}).isEmpty()) << "not a member there";
  EXPECT_TRUE(rooms_.handle(1, {"msbox", "广场", "bob (x)\r\n   spoof"}).isEmpty());
  EXPECT_TRUE(rooms_.handle(3, {"msbox", "广场", block}).isEmpty()) << "in no room";
  EXPECT_TRUE(rooms_.handle(1, {"msbox", "广场"}).isEmpty()) << "too short";
}

TEST_F(ChatRoomsTest, DisconnectAndKickUpdateTheCounts) {
  enter(1, "ann", "广场");
  enter(2, "bob", "广场");
  // The kicked member hears first which room it was removed from; the lower count follows.
  const QList<Outgoing> kicked = rooms_.kick("bob");
  ASSERT_EQ(kicked.size(), 2);
  EXPECT_EQ(kicked[0].recipients, QList<SessionId>{2});
  EXPECT_EQ(kicked[0].fields, (QStringList{"tfang", "广场"}));
  EXPECT_EQ(kicked[1].fields, (QStringList{"renshu", "广场", "1"}));
  EXPECT_TRUE(rooms_.kick("bob").isEmpty()) << "no longer in a room";

  const QList<Outgoing> gone = rooms_.disconnect(1);
  ASSERT_EQ(gone.size(), 1);
  EXPECT_EQ(gone[0].fields, (QStringList{"renshu", "广场", "0"}));
  // The session is gone, so a message to it would have nowhere to go.
  EXPECT_FALSE(gone[0].recipients.contains(1));
  // Session 3 was in no room, so no count changes.
  EXPECT_TRUE(rooms_.disconnect(3).isEmpty());
}

TEST_F(ChatRoomsTest, NewAnnouncementReachesMembersAndLaterEntrants) {
  enter(1, "ann", "装机交流");
  bool found = false;
  const QList<Outgoing> out = rooms_.setAnnouncement("装机交流", "新公告", found);
  EXPECT_TRUE(found);
  ASSERT_EQ(out.size(), 1);
  EXPECT_EQ(out[0].recipients, QList<SessionId>{1});
  EXPECT_EQ(out[0].fields, (QStringList{"gonggao", "装机交流", "新公告"}));
  // The third field of the entry answer is the room's announcement, now the new text.
  EXPECT_EQ(enter(2, "bob", "装机交流")[0].fields.value(2), "新公告");
  // `found` is still true from the first call, so the unknown room has to set it to false itself.
  rooms_.setAnnouncement("没有", "x", found);
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace tarvelo::admin::server
