#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace tarvelo {

// The program's own boxes carry this title; a box asked for without one shows the second.
inline constexpr char kProgramBoxTitle[] = "Tarvelo";
inline constexpr char kUntitledBoxTitle[] = "信息：";

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
  QString text;
  QString title;  // empty: the box shows kUntitledBoxTitle
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;

  // The title the user sees.
  QString shownTitle() const;
};

// A box of the program itself, titled "Tarvelo".
MessageBoxRequest ProgramBox(const QString& text, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);

// Shows message boxes; tests put a recorder in place of the real boxes.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // Blocks until the user answers. Callable from any thread.
  virtual MessageAnswer show(const MessageBoxRequest& request) = 0;
};

// For the handlers of arriving messages: shows the box once the running handler has returned,
// then runs `then`. A box blocks in an event loop of its own, where the next message may delete
// the very objects the handler is using. Nothing happens when `context` is gone before the box's
// turn, and `then` is skipped when it goes while the box is open. `boxes` must outlive `context`.
void ShowBoxAfterHandler(QObject* context, MessagePresenter& boxes, MessageBoxRequest request,
                         std::function<void()> then = {});

// Modal QMessageBox over an owner window; a call from a worker thread waits for the box that
// the UI thread shows.
class QtMessagePresenter : public MessagePresenter {
 public:
  explicit QtMessagePresenter(QWidget* owner = nullptr) : owner_(owner) {}
  MessageAnswer show(const MessageBoxRequest& request) override;

 private:
  MessageAnswer showHere(const MessageBoxRequest& request);

  QPointer<QWidget> owner_;
};

}  // namespace tarvelo
