#include "account/account_messages.h"
#include "account/login_window.h"
#include "account/register_window.h"
#include "app/main_window.h"
#include "base/settings.h"
#include "platform/message_box.h"

namespace tarvelo {

namespace {
constexpr char kLoginRefusedText[] = "对不起,验证失败,请检查您的帐号或密码!";
constexpr char kRegisteredText[] = "恭喜你,帐号注册成功!";
constexpr char kRegistrationRefusedText[] = "对不起，注册失败,可能该帐号已被注册过!";

// Modal without a nested event loop: the server's replies arrive while the window is open.
void OpenModal(QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

bool IsOpen(const QWidget* window) {
  return window != nullptr && window->isVisible();
}
}  // namespace

void MainWindow::connectAndSend(const QStringList& fields, std::function<void()> failed) {
  accountSend_ = AccountSend{fields, std::move(failed)};
  serverLink_->connectTo(serverAddress_, settings_.port(setting::ServerLinkPort));
}

// Every ServerLink connection ends here, the start-up's too, which has no message to send.
void MainWindow::finishAccountSend(bool connected) {
  if (!accountSend_) return;
  const AccountSend send = std::move(*accountSend_);
  accountSend_.reset();
  if (connected && serverLink_->sendMessage(send.fields)) return;
  if (send.failed) send.failed();
}

void MainWindow::checkPriceDb() {
  // The check compares with the manifest's version and downloads from its address, so a login
  // faster than the manifest waits for it rather than judging by empty fields.
  if (!manifestRead_) {
    priceDbCheckWaiting_ = true;
    // Nothing is open yet to answer the catalogue's queries; the check enables them again.
    setCatalogueTabsEnabled(false);
    return;
  }
  priceDb_->CheckPriceDb(manifest_);
}

void MainWindow::openLoginWindow() {
  if (IsOpen(loginWindow_)) return;
  loginWindow_ = new LoginWindow(credentials_, *this, *boxes_, this);
  OpenModal(loginWindow_);
}

void MainWindow::openRegisterWindow() {
  if (IsOpen(registerWindow_)) return;
  registerWindow_ = new RegisterWindow(*this, *boxes_, this);
  OpenModal(registerWindow_);
}

void MainWindow::acceptLogin(const QString& memberLevel) {
  loginState_.memberLevel = memberLevel;
  if (!IsOpen(loginWindow_)) return;
  const QString userName = loginWindow_->account();
  // The window goes once this handler returns; its boxes are read below.
  loginWindow_->close();
  showLoggedIn(userName, memberLevel);
  serverLink_->sendMessage(MarkupsRequest(memberLevel));
  checkPriceDb();
  // A program folder that cannot be written would forget the login without a word.
  const CredentialWrite written = loginWindow_->rememberCredentials();
  if (!written)
    ShowBoxAfterHandler(this, *boxes_, ProgramBox(written.failure, MessageIcon::Warning));
}

// The boxes wait until the message's handler has returned (see ShowBoxAfterHandler); what
// follows each box still follows it.
void MainWindow::refuseLogin() {
  ShowBoxAfterHandler(this, *boxes_,
                      ProgramBox(QString::fromUtf8(kLoginRefusedText), MessageIcon::Information),
                      [this] {
                        if (IsOpen(loginWindow_)) loginWindow_->clearPassword();
                      });
}

void MainWindow::answerRegistration(bool accepted) {
  if (accepted) {
    ShowBoxAfterHandler(this, *boxes_,
                        ProgramBox(QString::fromUtf8(kRegisteredText), MessageIcon::Information),
                        [this] {
                          if (IsOpen(registerWindow_)) registerWindow_->close();
                        });
    return;
  }
  ShowBoxAfterHandler(
      this, *boxes_,
      ProgramBox(QString::fromUtf8(kRegistrationRefusedText), MessageIcon::Information), [this] {
        if (IsOpen(registerWindow_)) registerWindow_->clearAccountFields();
      });
}

}  // namespace tarvelo
