#include "pages/unblocking_web_page.h"

#include "platform/message_box.h"

namespace tarvelo {

UnblockingWebPage::UnblockingWebPage(QWidget* view) : QWebEnginePage(view), view_(view) {}

void UnblockingWebPage::javaScriptAlert(const QUrl&, const QString& message) {
  // box_ is a QPointer and turns null when the box is deleted. The timer is invalid until a first
  // box has gone, so the first alert passes; after that one at 1999 ms is dropped and one at 2000
  // ms shows.
  if (box_ || (sinceBoxClosed_.isValid() && sinceBoxClosed_.elapsed() < kDialogPauseMs)) return;
  box_ = new QMessageBox(QMessageBox::Information, QString::fromUtf8(kProgramBoxTitle), message,
                         QMessageBox::Ok, view_->window());
  // The page's text, not ours: never markup.
  box_->setTextFormat(Qt::PlainText);
  box_->setWindowModality(Qt::NonModal);
  // A box that was merely hidden on closing would keep box_ set, and every later alert would be
  // dropped.
  box_->setAttribute(Qt::WA_DeleteOnClose);
  connect(box_, &QObject::destroyed, this, [this] { sinceBoxClosed_.start(); });
  box_->show();
}

bool UnblockingWebPage::javaScriptConfirm(const QUrl&, const QString&) {
  return false;
}

bool UnblockingWebPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
  return false;
}

}  // namespace tarvelo
