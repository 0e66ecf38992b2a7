/*
 * Keeps two linked views of who sits where: each session holds the index of its room, and each
 * room lists its sessions. `enter` and `leaveRoom` change both together, which head counts and
 * relaying rely on. The room list is filled at construction and keeps its size and order, so a
 * stored index stays valid. A session must be connected before its messages count.
 */
#include "admin/server/chat_rooms.h"

#include "net/message.h"

namespace tarvelo::admin::server {

ChatRooms::ChatRooms(const QList<RoomConfig>& rooms, NameCheck mayUseName)
    : mayUseName_(std::move(mayUseName)) {
  for (const RoomConfig& room : rooms) rooms_.append(Room{room.name, room.announcement, {}});
}

void ChatRooms::connect(SessionId session) {
  sessions_.insert(session, Session{});
}

// The session must still be known while it leaves, since its room is read from its entry. The head
// count made then still names it as a recipient, so it is struck out afterwards.
QList<Outgoing> ChatRooms::disconnect(SessionId session) {
  QList<Outgoing> out = leaveRoom(session);
  sessions_.remove(session);
  for (Outgoing& message : out) message.recipients.removeAll(session);
  return out;
}

QList<Outgoing> ChatRooms::handle(SessionId session, const QStringList& fields) {
  // Even liebiao needs a second field, though its content is not read.
  if (!sessions_.contains(session) || fields.size() < 2) return {};
  const QString& command = fields[0];
  if (command == QLatin1String("liebiao")) return {Outgoing{{session}, roomListMessage()}};
  if (command == QLatin1String("login") && fields.size() >= 3) {
    return enter(session, fields[1], fields[2]);
  }
  if (command == QLatin1String("msbox") && fields.size() >= 3) {
    return post(session, fields[1], fields[2]);
  }
  return {};
}

QList<Outgoing> ChatRooms::enter(SessionId session, const QString& user, const QString& roomName) {
  const qsizetype index = roomIndex(roomName);
  // All checks come before any change, so a refused entry leaves the session in its present room,
  // and no reply is sent.
  if (user.isEmpty() || index < 0 || !mayUseName_(session, user)) return {};
  Session& entering = sessions_[session];
  QList<Outgoing> out;
  // Repeating the same entry moves nobody but still gets a full reply. A new name in the same room
  // counts as leaving and entering, which puts the session last in the list.
  if (entering.room != index || entering.user != user) {
    out = leaveRoom(session);
    entering.user = user;
    entering.room = index;
    rooms_[index].members.append(session);
  }
  const Room& room = rooms_[index];
  QStringList names;
  for (SessionId member : room.members) names.append(sessions_.value(member).user);
  // The reply goes ahead of the counts. Moving from a room of 3 to a room of 1 gives peplo with 2
  // names, then renshu 2 for the old room and renshu 2 for the new one.
  out.prepend(Outgoing{
      {session},
      {QStringLiteral("peplo"), names.join(QLatin1String(kListSeparator)), room.announcement}});
  out.append(headCountMessage(index));
  return out;
}

QList<Outgoing> ChatRooms::post(SessionId session, const QString& roomName, const QString& block) {
  const Session& poster = sessions_[session];
  if (poster.room < 0 || rooms_[poster.room].name != roomName) return {};
  // The block begins with the poster's name; another name would let one member speak for another.
  if (!block.startsWith(poster.user + QLatin1String(" ("))) return {};
  // The poster is a member too and gets its own line back.
  return {Outgoing{rooms_[poster.room].members, {QStringLiteral("msbox"), block}}};
}

QList<Outgoing> ChatRooms::setAnnouncement(const QString& roomName, const QString& text,
                                           bool& found) {
  const qsizetype index = roomIndex(roomName);
  found = index >= 0;
  if (!found) return {};
  rooms_[index].announcement = text;
  return {Outgoing{rooms_[index].members, {QStringLiteral("gonggao"), roomName, text}}};
}

// Notices for all matching sessions come first, then the head counts: a user in two rooms gives
// tfang, tfang, renshu, renshu. The sessions stay connected and may enter a room again.
QList<Outgoing> ChatRooms::kick(const QString& user) {
  QList<Outgoing> out;
  for (auto it = sessions_.cbegin(); it != sessions_.cend(); ++it) {
    if (it->user != user || it->room < 0) continue;
    out.append(Outgoing{{it.key()}, {QStringLiteral("tfang"), rooms_[it->room].name}});
  }
  // A copy, because `out` grows inside the loop. Leaving is kept out of the loop above since it
  // changes `sessions_` while that is being walked.
  const QList<Outgoing> removals = out;
  for (const Outgoing& removal : removals) out.append(leaveRoom(removal.recipients.first()));
  return out;
}

QStringList ChatRooms::roomListMessage() const {
  QStringList entries;
  for (const Room& room : rooms_) {
    entries.append(room.name + QLatin1String(kRoomEntrySeparator) +
                   QString::number(room.members.size()));
  }
  return {QStringLiteral("liebiao"), entries.join(QLatin1String(kListSeparator))};
}

qsizetype ChatRooms::headCount(const QString& room) const {
  const qsizetype index = roomIndex(room);
  // An unknown room gives 0, just like an empty one.
  return index < 0 ? 0 : rooms_[index].members.size();
}

QList<Outgoing> ChatRooms::leaveRoom(SessionId session) {
  const auto it = sessions_.find(session);
  if (it == sessions_.end() || it->room < 0) return {};
  const qsizetype index = it->room;
  rooms_[index].members.removeOne(session);
  it->room = -1;
  return {headCountMessage(index)};
}

Outgoing ChatRooms::headCountMessage(qsizetype room) const {
  // Goes to every connected session, also those in no room.
  return Outgoing{
      sessions_.keys(),
      {QStringLiteral("renshu"), rooms_[room].name, QString::number(rooms_[room].members.size())}};
}

// When two rooms share a name, the first one is found.
qsizetype ChatRooms::roomIndex(const QString& name) const {
  for (qsizetype i = 0; i < rooms_.size(); ++i) {
    if (rooms_[i].name == name) return i;
  }
  return -1;
}

}  // namespace tarvelo::admin::server
