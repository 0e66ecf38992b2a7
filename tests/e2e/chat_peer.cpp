// A second chat member for the end-to-end test, speaking the protocol on its own: registers (or
// reuses) its account, logs in to verify its name, enters a room, says one line and waits until
// it has heard a line containing EXPECT and the room notice NOTICE. Prints what it hears, head
// counts included: the test sees the program enter the room by them.
// Usage: chat_peer HOST SERVER_PORT CHAT_PORT KEY NAME PASSWORD ROOM LINE EXPECT NOTICE
#include <QCoreApplication>

#include <cstdio>

#include "../platform/connect_and_wait.h"
#include "../platform/pump_events.h"
#include "net/client_routes.h"
#include "net/message_link.h"

namespace {

constexpr int kLimitMs = 180000;

void Say(const QString& text) {
  std::printf("%s\n", text.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 11) {
    std::fputs(
        "usage: chat_peer HOST SERVER_PORT CHAT_PORT KEY NAME PASSWORD ROOM LINE EXPECT "
        "NOTICE\n",
        stderr);
    return 2;
  }
  const QString host = a[1], name = a[5], password = a[6], room = a[7];
  const QByteArray key = a[4].toLatin1();

  std::optional<bool> loggedIn;
  tarvelo::ServerLinkHandlers account;
  account.loginAccepted = [&](const QString&) { loggedIn = true; };
  account.loginRefused = [&] { loggedIn = false; };
  account.markupsReceived = [](const QStringList&) {};
  account.registrationAnswered = [](bool) {};
  account.announcement = [](const auto&) {};
  tarvelo::MessageLink serverLink(tarvelo::WireReceiver::Framing::Enciphered, key,
                                  tarvelo::ServerLinkDispatcher(account));
  if (!ConnectAndWait(serverLink, host, a[2].toUShort())) return 1;
  serverLink.sendMessage({"zhuce", name, password, "", "13800000000"});
  serverLink.sendMessage({"yanzheng", name, password});
  if (!PumpEventsUntil([&] { return loggedIn.has_value(); }, kLimitMs) || !*loggedIn) {
    Say(QStringLiteral("login refused"));
    return 1;
  }

  bool heardLine = false;
  bool heardNotice = false;
  bool inRoom = false;
  tarvelo::ChatLinkHandlers chat;
  chat.roomList = [](const QString&) {};
  chat.members = [&](const QString& members, const auto&) {
    inRoom = true;
    Say(QStringLiteral("members: ") + members);
  };
  chat.chatLine = [&](const QString& line) {
    Say(QStringLiteral("line: ") + line);
    if (line.contains(a[9])) heardLine = true;
  };
  chat.headCount = [](const QString& where, const QString& count) {
    Say(QStringLiteral("head count: ") + where + u' ' + count);
  };
  chat.roomAnnouncement = [&](const QString& where, const QString& text) {
    Say(QStringLiteral("notice: ") + where + u' ' + text);
    if (where == room && text == a[10]) heardNotice = true;
  };
  chat.removedFromRoom = [] {};
  tarvelo::MessageLink chatLink(tarvelo::WireReceiver::Framing::Compressed, key,
                                tarvelo::ChatLinkDispatcher(chat));
  if (!ConnectAndWait(chatLink, host, a[3].toUShort())) return 1;
  chatLink.sendMessage({"login", name, room});
  if (!PumpEventsUntil([&] { return inRoom; }, kLimitMs)) return 1;
  chatLink.sendMessage(
      {"msbox", room, name + QStringLiteral(" (2026年12月14日9时)\r\n   ") + a[8]});
  const bool done = PumpEventsUntil([&] { return heardLine && heardNotice; }, kLimitMs);
  Say(done ? QStringLiteral("done") : QStringLiteral("timed out"));
  return done ? 0 : 1;
}
