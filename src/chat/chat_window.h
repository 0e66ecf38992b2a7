#pragma once

#include "chat/chat_window_layout.h"
#include "chat/reconnect_worker.h"
#include "net/client_routes.h"
#include "net/message_link.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QTimer;

namespace tarvelo {

class MessagePresenter;

// What the chat window needs from the program around it.
struct ChatSetup {
  QString serverAddress;  // the message server's IPv4 address
  quint16 chatPort = 0;
  QByteArray cipherKey;
  QString userName;  // of the login
  // Between two reconnection attempts.
  std::chrono::milliseconds reconnectPause = std::chrono::seconds(1);
};

// The chat rooms: the room list with head counts, one room's transcript, members and
// announcement, and the send area, on a link of its own (ChatLink) that connects when the window
// is first shown and closes with it.
class ChatWindow : public QWidget {
  Q_OBJECT

 public:
  // `boxes` must outlive the window.
  ChatWindow(ChatSetup setup, MessagePresenter& boxes, QWidget* parent = nullptr);
  ~ChatWindow() override;

  const ChatWindowControls& controls() const { return controls_; }
  const QString& currentRoom() const { return currentRoom_; }
  QTimer& cooldownTimer() { return *cooldownTimer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChatLinkHandlers linkHandlers();
  void connectFirstTime();
  // Every connection's outcome: the first one and those of the reconnection.
  void finishConnect(bool connected);
  void setStatus(const char* text, const QColor& colour);
  void requestRoomList();
  void enterSelectedRoom();
  void sendMessage();
  void tickCooldown();
  void appendToTranscript(const QString& text);

  // The server's chat messages.
  void showRooms(const QString& list);
  void showMembers(const QString& list, const std::optional<QString>& announcement);
  void updateHeadCount(const QString& room, const QString& headCount);
  void updateAnnouncement(const QString& room, const QString& announcement);
  void leaveRemoved();

  const ChatSetup setup_;
  MessagePresenter& boxes_;
  ChatWindowControls controls_;
  MessageLink* chatLink_ = nullptr;
  QTimer* keepAliveTimer_ = nullptr;  // 时钟1
  QTimer* cooldownTimer_ = nullptr;   // 时钟2
  QString currentRoom_;
  bool removed_ = false;  // the removal box is on its way; the window closes after it
  bool connectionStarted_ = false;
  std::unique_ptr<ReconnectWorker> reconnect_;
};

}  // namespace tarvelo
