/*
 * Sends messages, given as lists of fields, through the server and chat dispatchers and checks
 * which handler each one reaches and with what arguments. Recorder supplies handlers that append
 * one line of text per call, and each case compares the whole list, so a wrong handler, a second
 * call or a missing one all show up. A message that should be ignored must leave the list empty.
 */
#include "net/client_routes.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Records which handler each message reached, with its arguments.
struct Recorder {
  QStringList calls;

  // The handlers are given by position, so their order here must follow the members of
  // ServerLinkHandlers. They capture this, so the recorder has to outlive the dispatcher that
  // holds them.
  ServerLinkHandlers server() {
    return {
        [this](const QString& level) { calls << "accepted:" + level; },
        [this] { calls << "refused"; },
        [this](const QStringList& m) { calls << "markups:" + m.join(','); },
        [this](bool accepted) { calls << (accepted ? "registered" : "not registered"); },
        [this](const std::optional<ServerLinkHandlers::Announcement>& a) {
          // An absent announcement is recorded as its own text, which keeps it apart from a
          // message that reached no handler.
          calls << (a ? "news:" + a->kind + "," + a->content + "," + a->link : "news:empty");
        },
    };
  }

  ChatLinkHandlers chat() {
    return {
        [this](const QString& list) { calls << "rooms:" + list; },
        [this](const QString& list, const std::optional<QString>& note) {
          // The bar is added only when a note is present, so a missing note and an empty one are
          // recorded differently.
          calls << "members:" + list + (note ? "|" + *note : "");
        },
        [this](const QString& text) { calls << "line:" + text; },
        [this](const QString& room, const QString& count) {
          calls << "count:" + room + "=" + count;
        },
        [this](const QString& room, const QString& note) { calls << "note:" + room + "=" + note; },
        [this] { calls << "removed"; },
    };
  }
};

struct Case {
  QStringList message;
  QString call;  // empty: ignored
};

TEST(ServerLinkDispatcher, RoutesByCommandAndFieldCount) {
  QStringList twelve;
  for (int i = 1; i <= 12; ++i) twelve << QString::number(i * 10);
  // Surplus fields are dropped, as in the second case, while missing ones make most commands
  // ignored: "huoqu" needs twelve values and eleven do nothing. "gonggao" with too few fields
  // still reaches its handler, as an empty announcement. Command names are case-sensitive.
  const Case cases[] = {
      {{"yanzheng", "ok", QStringLiteral("金牌会员")}, QStringLiteral("accepted:金牌会员")},
      {{"yanzheng", "ok", "vip", "extra"}, "accepted:vip"},
      {{"yanzheng", "ok"}, ""},
      {{"yanzheng", "no"}, "refused"},
      {{"yanzheng", "maybe"}, ""},
      {{"yanzheng"}, ""},
      {QStringList{"huoqu"} + twelve, "markups:" + twelve.join(',')},
      {QStringList{"huoqu"} + twelve.mid(0, 11), ""},
      {{"zhuce", "yes"}, "registered"},
      {{"zhuce", "no"}, "not registered"},
      {{"zhuce", ""}, "not registered"},
      {{"gonggao", "text", QStringLiteral("新品到货"), "http://x/"},
       QStringLiteral("news:text,新品到货,http://x/")},
      {{"gonggao", "pic", "a.jpg", "http://x/"}, "news:pic,a.jpg,http://x/"},
      {{"gonggao", "text"}, "news:empty"},
      {{"Yanzheng", "no"}, ""},
      {{"unknown", "x", "y"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    const bool handled = ServerLinkDispatcher(recorder.server()).dispatch(c.message);
    EXPECT_EQ(recorder.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call})
        << c.message.join('|').toStdString();
    // The return value must be true exactly when a handler is expected to run.
    EXPECT_EQ(handled, !c.call.isEmpty());
  }
}

TEST(ChatLinkDispatcher, RoutesByCommandAndFieldCount) {
  // "gonggao" here carries a room and its note, unlike on the server link. "tfang" needs a second
  // field even though its handler takes no argument, so an empty field counts and a missing one
  // does not.
  const Case cases[] = {
      {{"liebiao", "a%%%%1"}, "rooms:a%%%%1"},
      {{"peplo", "u1$$$###@@@u2"}, "members:u1$$$###@@@u2"},
      {{"peplo", "u1", "welcome"}, "members:u1|welcome"},
      {{"msbox", "hello"}, "line:hello"},
      {{"renshu", "r", "5"}, "count:r=5"},
      {{"renshu", "r"}, ""},
      {{"gonggao", "r", "note"}, "note:r=note"},
      {{"gonggao", "r"}, ""},
      {{"tfang", ""}, "removed"},
      {{"tfang"}, ""},
      {{"yanzheng", "ok", "x"}, ""},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    ChatLinkDispatcher(recorder.chat()).dispatch(c.message);
    EXPECT_EQ(recorder.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call})
        << c.message.join('|').toStdString();
  }
}

}  // namespace
}  // namespace tarvelo
