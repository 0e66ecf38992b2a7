/*
 * Builds the tables that turn the text messages of the two links into typed handler calls. Each
 * route names a message, in two cases with a second word that selects the outcome, and gives a
 * field count. The lambdas read fields below that count freely and test the size before reading
 * further ones.
 */
#include "net/client_routes.h"

namespace tarvelo {

// Each lambda holds its own copy of a handler, so the struct need not outlive this call.
MessageDispatcher ServerLinkDispatcher(ServerLinkHandlers h) {
  return MessageDispatcher({
      {"yanzheng", "ok", 3, [f = h.loginAccepted](const QStringList& m) { f(m[2]); }},
      {"yanzheng", "no", 2, [f = h.loginRefused](const QStringList&) { f(); }},
      {"huoqu", {}, 13, [f = h.markupsReceived](const QStringList& m) { f(m.mid(1, 12)); }},
      {"zhuce", {}, 2, [f = h.registrationAnswered](const QStringList& m) { f(m[1] == "yes"); }},
      // Every announcement opens the news popup; only a complete one fills it.
      {"gonggao",
       {},
       2,
       [f = h.announcement](const QStringList& m) {
         // Fields 1 to 3 are needed, though the route asks for two fields only.
         if (m.size() < 4) return f(std::nullopt);
         f(ServerLinkHandlers::Announcement{m[1], m[2], m[3]});
       }},
  });
}

MessageDispatcher ChatLinkDispatcher(ChatLinkHandlers h) {
  return MessageDispatcher({
      {"liebiao", {}, 2, [f = h.roomList](const QStringList& m) { f(m[1]); }},
      {"peplo",
       {},
       2,
       [f = h.members](const QStringList& m) {
         // Passing nothing keeps a missing announcement distinct from an empty one.
         f(m[1], m.size() >= 3 ? std::optional<QString>(m[2]) : std::nullopt);
       }},
      {"msbox", {}, 2, [f = h.chatLine](const QStringList& m) { f(m[1]); }},
      {"renshu", {}, 3, [f = h.headCount](const QStringList& m) { f(m[1], m[2]); }},
      {"gonggao", {}, 3, [f = h.roomAnnouncement](const QStringList& m) { f(m[1], m[2]); }},
      {"tfang", {}, 2, [f = h.removedFromRoom](const QStringList&) { f(); }},
  });
}

}  // namespace tarvelo
