/*
 * Takes an account and password, checks that both are filled in and hands the verification message
 * to the link. The constructor builds the controls, connects and skins them, then fills them from
 * the credential file. No reply arrives here: the window's owner reads the boxes and calls
 * clearPassword() or rememberCredentials() once the server has answered.
 */
#include "account/login_window.h"

#include "account/account_link.h"
#include "account/account_messages.h"
#include "platform/message_box.h"
#include "skin/skin_engine.h"

#include <QPointer>

namespace tarvelo {
namespace {
constexpr Colour kFieldsOutlineColour = RgbColour(255, 255, 255);
constexpr int kFieldsOutlineAlpha = 160;
constexpr char kEmptyFieldsText[] = "帐号或密码不能为空!";
constexpr char kConnectionFailedText[] = "服务器连接失败,请重试！";
}  // namespace

LoginWindow::LoginWindow(const CredentialFile& credentials, AccountLink& link,
                         MessagePresenter& boxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      credentials_(credentials),
      link_(link),
      boxes_(boxes) {
  setWindowTitle(QString::fromUtf8(kLoginWindowTitle));
  resize(kLoginWindowWidth, kLoginWindowHeight);
  // Comes before the connections, the skin and the filling, which all use these pointers.
  controls_ = CreateLoginWindowControls(this);
  connect(controls_.按钮1, &QPushButton::clicked, this, &LoginWindow::logIn);
  connect(controls_.编辑框2, &QLineEdit::returnPressed, this, &LoginWindow::logIn);
  connect(controls_.按钮2, &QPushButton::clicked, this, &LoginWindow::close);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  SkinContainer(controls_.分组框1, true, kFieldsOutlineColour, kFieldsOutlineAlpha);
  fillFromCredentialFile();
}

QString LoginWindow::account() const {
  return controls_.编辑框1->text();
}

QString LoginWindow::password() const {
  return controls_.编辑框2->text();
}

void LoginWindow::clearPassword() {
  controls_.编辑框2->clear();
}

// Reads the boxes at the time of the call, so call it before clearPassword() and while the window
// still exists.
CredentialWrite LoginWindow::rememberCredentials() const {
  return credentials_.write({account(), password()});
}

void LoginWindow::fillFromCredentialFile() {
  // With no file there is no account to show, so typing starts in the account box instead of the
  // password box.
  if (!credentials_.exists()) {
    controls_.编辑框1->setFocus();
    return;
  }
  if (const std::optional<Credentials> saved = credentials_.read()) {
    controls_.编辑框1->setText(saved->account);
    controls_.编辑框2->setText(saved->password);
  }
  // Also when the file was unusable: a returning user types the password.
  controls_.编辑框2->setFocus();
}

void LoginWindow::logIn() {
  // The texts are not trimmed: a single space counts as filled in.
  if (account().isEmpty() || password().isEmpty()) {
    boxes_.show(ProgramBox(QString::fromUtf8(kEmptyFieldsText), MessageIcon::Information));
    return;
  }
  // The window stays open: the main window passes on the server's reply, or the connection's
  // failure once the attempt has ended.
  link_.connectAndSend(VerificationMessage(account(), password()), [window = QPointer(this)] {
    // The failure may come after the window is destroyed; the QPointer is then null and no box is
    // shown.
    if (window) {
      window->boxes_.show(
          ProgramBox(QString::fromUtf8(kConnectionFailedText), MessageIcon::Information));
    }
  });
}

}  // namespace tarvelo
