#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace tarvelo {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString MessageBoxRequest::shownTitle() const {
  return title.isEmpty() ? QString::fromUtf8(kUntitledBoxTitle) : title;
}

MessageBoxRequest ProgramBox(const QString& text, MessageIcon icon, MessageButtons buttons) {
  return {text, QString::fromUtf8(kProgramBoxTitle), icon, buttons};
}

void ShowBoxAfterHandler(QObject* context, MessagePresenter& boxes, MessageBoxRequest request,
                         std::function<void()> then) {
  // Queued on the application, not on `context`: the box's own loop may delete `context`, which
  // must not be the receiver of the call that is still running.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [guard = QPointer<QObject>(context), &boxes, request = std::move(request),
       then = std::move(then)] {
        if (!guard) return;
        boxes.show(request);
        if (guard && then) then();
      },
      Qt::QueuedConnection);
}

MessageAnswer QtMessagePresenter::show(const MessageBoxRequest& request) {
  QCoreApplication* application = QCoreApplication::instance();
  Q_ASSERT(application);
  if (QThread::currentThread() == application->thread()) return showHere(request);
  MessageAnswer answer = MessageAnswer::Ok;
  QMetaObject::invokeMethod(
      application, [this, &request] { return showHere(request); }, Qt::BlockingQueuedConnection,
      &answer);
  return answer;
}

MessageAnswer QtMessagePresenter::showHere(const MessageBoxRequest& request) {
  const bool yesNo = request.buttons == MessageButtons::YesNo;
  QMessageBox box(ToQtIcon(request.icon), request.shownTitle(), request.text,
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner_.data());
  // Box texts carry names and texts from the server and the price database: never markup.
  box.setTextFormat(Qt::PlainText);
  // Enter answers a question box with its first button, as the platform's own boxes do.
  if (yesNo) box.setDefaultButton(QMessageBox::Yes);
  const int pressed = box.exec();
  if (!yesNo) return MessageAnswer::Ok;
  return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace tarvelo
