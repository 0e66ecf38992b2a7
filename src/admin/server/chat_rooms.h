#pragma once

#include "admin/server/server_config.h"
#include "admin/server/session_id.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo::admin::server {

// One message to send and the chat sessions that receive it.
struct Outgoing {
  QList<SessionId> recipients;
  QStringList fields;
};

// The chat rooms and who sits in which, without any socket: every operation returns the
// messages to send, so that the rules are tested and fuzzed directly.
class ChatRooms {
 public:
  // Whether the session may speak under this user name.
  using NameCheck = std::function<bool(SessionId session, const QString& user)>;

  ChatRooms(const QList<RoomConfig>& rooms, NameCheck mayUseName);

  void connect(SessionId session);
  QList<Outgoing> disconnect(SessionId session);
  // A message the session sent (liebiao, login, msbox); unknown or short messages give nothing.
  QList<Outgoing> handle(SessionId session, const QStringList& fields);

  // Operator actions. `kick` removes every session of the user from its room.
  QList<Outgoing> setAnnouncement(const QString& room, const QString& text, bool& found);
  QList<Outgoing> kick(const QString& user);

  QStringList roomListMessage() const;
  qsizetype headCount(const QString& room) const;
  qsizetype sessionCount() const { return sessions_.size(); }

 private:
  struct Room {
    QString name;
    QString announcement;
    QList<SessionId> members;  // in the order they entered
  };
  struct Session {
    QString user;
    qsizetype room = -1;  // index into rooms_, -1 when in no room
  };

  QList<Outgoing> enter(SessionId session, const QString& user, const QString& roomName);
  QList<Outgoing> post(SessionId session, const QString& roomName, const QString& block);
  // Takes the session out of its room; the head-count message, or nothing when it was in none.
  QList<Outgoing> leaveRoom(SessionId session);
  Outgoing headCountMessage(qsizetype room) const;
  qsizetype roomIndex(const QString& name) const;

  QList<Room> rooms_;
  QHash<SessionId, Session> sessions_;
  NameCheck mayUseName_;
};

}  // namespace tarvelo::admin::server
