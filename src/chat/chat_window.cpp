/*
 * Runs the chat window over its own message link: user actions send messages, and what the server
 * sends comes back through the handlers given to the dispatcher, which update the controls. The
 * first show starts the connection, and finishConnect receives the outcome of each attempt,
 * starting a ReconnectWorker on failure and asking for the room list on success. Entering a room
 * disables the input until the member list arrives, which also sets currentRoom_, the target of
 * sent messages and the filter for announcements. The send cooldown is shared program state,
 * driven by this window's timer.
 */
#include "chat/chat_window.h"

#include "base/text_split.h"
#include "chat/chat_texts.h"
#include "chat/message_block.h"
#include "chat/room_list.h"
#include "chat/send_cooldown.h"
#include "chat/transcript_limits.h"
#include "net/message.h"
#include "platform/control_table.h"
#include "platform/message_box.h"
#include "skin/skin_engine.h"

#include <QCloseEvent>
#include <QColor>
#include <QDateTime>
#include <QKeyEvent>
#include <QTimer>

namespace tarvelo {

namespace {
constexpr Colour kFrameOutlineColour = 0xFFFFFF;
constexpr int kKeepAlivePeriodMs = 10000;
constexpr int kCooldownPeriodMs = 1000;
const QColor kConnectingColour(0, 0, 255);
const QColor kConnectedColour(0, 255, 0);
const QColor kFailedColour(255, 0, 0);
constexpr int kRoomNameColumnIndex = 1;
constexpr int kHeadCountColumnIndex = 2;
}  // namespace

ChatWindow::ChatWindow(ChatSetup setup, MessagePresenter& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      setup_(std::move(setup)),
      boxes_(boxes) {
  setWindowTitle(QString::fromUtf8(kChatWindowTitle));
  setFixedSize(kChatWindowWidth, kChatWindowHeight);
  controls_ = CreateChatWindowControls(this);
  // At the limit the edit drops its oldest blocks as new ones arrive, which bounds the memory of a
  // long session.
  controls_.编辑框1->setMaximumBlockCount(kTranscriptBlockLimit);

  // The handlers capture this window. The link is its child, so Qt deletes it only after
  // ~ChatWindow has run.
  chatLink_ = new MessageLink(WireReceiver::Framing::Compressed, setup_.cipherKey,
                              ChatLinkDispatcher(linkHandlers()), this);
  chatLink_->client().setObjectName(QStringLiteral("客户1"));
  keepAliveTimer_ = new QTimer(this);
  keepAliveTimer_->setObjectName(QStringLiteral("时钟1"));
  keepAliveTimer_->setInterval(kKeepAlivePeriodMs);
  connect(keepAliveTimer_, &QTimer::timeout, this, [this] { chatLink_->sendKeepAlive(); });
  keepAliveTimer_->start();
  cooldownTimer_ = new QTimer(this);
  cooldownTimer_->setObjectName(QStringLiteral("时钟2"));
  connect(cooldownTimer_, &QTimer::timeout, this, &ChatWindow::tickCooldown);

  connect(controls_.超级列表框1, &QTreeWidget::itemDoubleClicked, this,
          &ChatWindow::enterSelectedRoom);
  connect(controls_.按钮2, &QPushButton::clicked, this, &ChatWindow::requestRoomList);
  connect(controls_.按钮1, &QPushButton::clicked, this, &ChatWindow::sendMessage);
  // The filter sees the input's key presses before the edit does, which lets Enter be taken over.
  controls_.编辑框2->installEventFilter(this);

  setStatus(kConnectingText, kConnectingColour);
  controls_.编辑框2->setEnabled(false);
  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  for (QGroupBox* frame : {controls_.分组框1, controls_.分组框2, controls_.分组框3,
                           controls_.分组框4, controls_.分组框5, controls_.分组框6}) {
    SkinContainer(frame, true, kFrameOutlineColour, kChatFrameAlpha);
  }
}

// The worker stops before the link goes.
ChatWindow::~ChatWindow() {
  reconnect_.reset();
}

// A cooldown under way ends with the window, while its tick count stays for the next one.
void ChatWindow::closeEvent(QCloseEvent* event) {
  // The worker goes first; otherwise a further attempt could reopen the link that the next line
  // closes.
  reconnect_.reset();
  chatLink_->client().close();
  cooldownTimer_->stop();
  ProgramSendCooldown().active = false;
  QWidget::closeEvent(event);
}

// The handlers are matched by position, not by name: the head count and announcement ones take the
// same arguments, so swapping them would still compile.
ChatLinkHandlers ChatWindow::linkHandlers() {
  return {
      [this](const QString& list) { showRooms(list); },
      [this](const QString& list, const std::optional<QString>& announcement) {
        showMembers(list, announcement);
      },
      [this](const QString& line) {
        appendToTranscript(ShownChatLine(line) + QLatin1String(kChatLineEnd));
      },
      [this](const QString& room, const QString& count) { updateHeadCount(room, count); },
      [this](const QString& room, const QString& text) { updateAnnouncement(room, text); },
      [this] { leaveRemoved(); },
  };
}

void ChatWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Let the window appear before its first status change.
  if (!connectionStarted_) QTimer::singleShot(0, this, &ChatWindow::connectFirstTime);
  connectionStarted_ = true;
}

void ChatWindow::connectFirstTime() {
  connect(&chatLink_->client(), &TcpClient::connectFinished, this, &ChatWindow::finishConnect);
  chatLink_->connectTo(setup_.serverAddress, setup_.chatPort);
}

void ChatWindow::finishConnect(bool connected) {
  if (!connected) {
    setStatus(kReconnectingText, kFailedColour);
    // The first failure creates the worker; while it exists, later failures are only reported to
    // it, so one worker at most is retrying.
    if (reconnect_) {
      reconnect_->attemptFailed();
    } else {
      reconnect_ = std::make_unique<ReconnectWorker>(
          [this] { chatLink_->connectTo(setup_.serverAddress, setup_.chatPort); },
          setup_.reconnectPause);
    }
    return;
  }
  // Whether a worker existed is the only sign that this was a reconnection, so it is noted before
  // the reset.
  const bool reconnected = reconnect_ != nullptr;
  reconnect_.reset();
  setStatus(reconnected ? kReconnectedText : kConnectedText, kConnectedColour);
  requestRoomList();
}

void ChatWindow::setStatus(const char* text, const QColor& colour) {
  SetTextColour(controls_.透明标签1, colour);
  controls_.透明标签1->setText(QString::fromUtf8(text));
}

void ChatWindow::requestRoomList() {
  chatLink_->sendMessage(
      {QStringLiteral("liebiao"), setup_.userName, QString::fromUtf8(kLobbyRoom)});
}

void ChatWindow::enterSelectedRoom() {
  const QList<QTreeWidgetItem*> selected = controls_.超级列表框1->selectedItems();
  if (selected.isEmpty()) return;
  const QString room = selected.first()->text(kRoomNameColumnIndex);
  chatLink_->sendMessage({QStringLiteral("login"), setup_.userName, room});
  // Typing stays off until showMembers runs for the new room; currentRoom_ keeps its old value
  // until then.
  controls_.编辑框2->setEnabled(false);
  controls_.编辑框1->clear();
  appendToTranscript(QString::fromUtf8(kEnteringPrefix) + room +
                     QString::fromUtf8(kEnteringSuffix));
}

void ChatWindow::sendMessage() {
  QPlainTextEdit* input = controls_.编辑框2;
  if (input->toPlainText().isEmpty()) return;
  SendCooldown& cooldown = ProgramSendCooldown();
  if (cooldown.active) {
    // The typed text stays as it is, to be sent once the pause is over.
    appendToTranscript(QString::fromUtf8(kCooldownText));
    input->setFocus();
    return;
  }
  const QString block =
      ChatMessageBlock(setup_.userName, QDateTime::currentDateTime(), input->toPlainText());
  // A failed send returns before the input is cleared and the cooldown starts, so the same text
  // can be sent again at once.
  if (!chatLink_->sendMessage({QStringLiteral("msbox"), currentRoom_, block})) {
    appendToTranscript(QString::fromUtf8(kSendFailedText));
    return;
  }
  input->clear();
  input->setFocus();
  // The timer only counts the pause down, once a second; the active flag is what makes sendMessage
  // refuse.
  cooldownTimer_->start(kCooldownPeriodMs);
  cooldown.active = true;
}

void ChatWindow::tickCooldown() {
  // The timer repeats until tick() returns true.
  if (ProgramSendCooldown().tick()) cooldownTimer_->stop();
}

void ChatWindow::appendToTranscript(const QString& text) {
  QPlainTextEdit* transcript = controls_.编辑框1;
  // insertPlainText writes at the cursor, which the reader may have moved by clicking, so it goes
  // to the end first. The second move scrolls the new text into view. Inserting rather than
  // appending adds no paragraph break beyond those in the text.
  transcript->moveCursor(QTextCursor::End);
  // The wire's CR LF is one line break on screen.
  transcript->insertPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  transcript->moveCursor(QTextCursor::End);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.编辑框2 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter sends instead of breaking the line.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      sendMessage();
      // True consumes the key, so the edit never inserts a line break; other keys go on to it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChatWindow::showRooms(const QString& list) {
  QTreeWidget* rooms = controls_.超级列表框1;
  // The list is replaced as a whole, which also drops the selection that enterSelectedRoom and
  // showMembers read.
  rooms->clear();
  for (const RoomRow& row : RoomRows(list)) {
    new QTreeWidgetItem(rooms, {row.number, row.name, row.headCount});
  }
  if (rooms->topLevelItemCount() == 0) {
    ShowBoxAfterHandler(this, boxes_,
                        {QString::fromUtf8(kOverloadedText), QString(), MessageIcon::None});
  }
}

void ChatWindow::showMembers(const QString& list, const std::optional<QString>& announcement) {
  controls_.列表框1->clear();
  controls_.列表框1->addItems(SplitText(list, QLatin1StringView(kListSeparator)));
  controls_.编辑框2->setEnabled(true);
  const QList<QTreeWidgetItem*> selected = controls_.超级列表框1->selectedItems();
  // The message carries no room name here, so the selected row supplies it; without a selection
  // the current room becomes empty.
  currentRoom_ = selected.isEmpty() ? QString() : selected.first()->text(kRoomNameColumnIndex);
  // Without an announcement in the message, the label keeps its previous text.
  if (announcement) controls_.透明标签2->setText(*announcement);
}

void ChatWindow::updateHeadCount(const QString& room, const QString& headCount) {
  QTreeWidget* rooms = controls_.超级列表框1;
  for (int i = 0; i < rooms->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = rooms->topLevelItem(i);
    // Rows are matched by exact name and the first match ends the search; a count for a room not
    // listed is ignored.
    if (row->text(kRoomNameColumnIndex) == room) {
      row->setText(kHeadCountColumnIndex, headCount);
      return;
    }
  }
}

void ChatWindow::updateAnnouncement(const QString& room, const QString& announcement) {
  // Announcements for other rooms are dropped, as the label shows only the current room's.
  if (room == currentRoom_) controls_.透明标签2->setText(announcement);
}

void ChatWindow::leaveRemoved() {
  // The window is on its way out: a second removal in the same arrival adds nothing.
  if (removed_) return;
  // Set before the box is requested, so a repeated removal cannot queue a second box and a second
  // close.
  removed_ = true;
  ShowBoxAfterHandler(this, boxes_,
                      ProgramBox(QString::fromUtf8(kRemovedText), MessageIcon::Information),
                      [this] { close(); });
}

}  // namespace tarvelo
