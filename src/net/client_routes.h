#pragma once

#include "net/message_dispatcher.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvelo {

// What the client does with the messages of the server link; every handler must be set.
struct ServerLinkHandlers {
  std::function<void(const QString& memberLevel)> loginAccepted;
  std::function<void()> loginRefused;
  std::function<void(const QStringList& twelveMarkups)> markupsReceived;
  std::function<void(bool accepted)> registrationAnswered;
  // The kind ("text" or "pic"), its content and its link; absent when the message is short.
  struct Announcement {
    QString kind;
    QString content;
    QString link;
  };
  std::function<void(const std::optional<Announcement>& announcement)> announcement;
};

// What the client does with the messages of the chat link; every handler must be set.
struct ChatLinkHandlers {
  std::function<void(const QString& roomList)> roomList;
  std::function<void(const QString& memberList, const std::optional<QString>& announcement)>
      members;
  std::function<void(const QString& chatText)> chatLine;
  std::function<void(const QString& room, const QString& headCount)> headCount;
  std::function<void(const QString& room, const QString& announcement)> roomAnnouncement;
  std::function<void()> removedFromRoom;
};

MessageDispatcher ServerLinkDispatcher(ServerLinkHandlers handlers);
MessageDispatcher ChatLinkDispatcher(ChatLinkHandlers handlers);

}  // namespace tarvelo
