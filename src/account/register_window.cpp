/*
 * Collects a new account's details, has CheckRegistration judge them and either shows a box or
 * sends the registration message through the link. The window stays open after sending; its owner
 * calls clearAccountFields() when the server refuses the account.
 */
#include "account/register_window.h"

#include "account/account_link.h"
#include "account/account_messages.h"
#include "platform/message_box.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {
constexpr Colour kGroupOutlineColour = RgbColour(255, 255, 255);
constexpr int kGroupOutlineAlpha = 150;
constexpr char kBadCredentialsText[] = "您输入的帐号或密码有误,请重新填写!";
constexpr char kNoContactText[] = "您至少得填写一个联系方式！";
}  // namespace

RegisterWindow::RegisterWindow(AccountLink& link, MessagePresenter& boxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), link_(link), boxes_(boxes) {
  setWindowTitle(QString::fromUtf8(kRegisterWindowTitle));
  resize(kRegisterWindowWidth, kRegisterWindowHeight);
  controls_ = CreateRegisterWindowControls(this);
  connect(controls_.按钮1, &QPushButton::clicked, this, &RegisterWindow::registerAccount);
  connect(controls_.按钮2, &QPushButton::clicked, this, &RegisterWindow::close);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  // Each field has a group box of its own inside 分组框1, so all seven are skinned one by one with
  // the same outline.
  for (QGroupBox* group :
       {controls_.分组框1, controls_.分组框2, controls_.分组框3, controls_.分组框4,
        controls_.分组框5, controls_.分组框6, controls_.分组框7}) {
    SkinContainer(group, true, kGroupOutlineColour, kGroupOutlineAlpha);
  }
}

// The three contact boxes keep their texts, so the user need not type them again.
void RegisterWindow::clearAccountFields() {
  controls_.编辑框1->clear();
  controls_.编辑框2->clear();
  controls_.编辑框3->clear();
}

// Filled by position in the member order of RegistrationForm. All six are QString, so a reordered
// struct would still compile but mix up the values.
RegistrationForm RegisterWindow::form() const {
  return {controls_.编辑框1->text(), controls_.编辑框2->text(), controls_.编辑框3->text(),
          controls_.编辑框4->text(), controls_.编辑框5->text(), controls_.编辑框6->text()};
}

void RegisterWindow::registerAccount() {
  // One copy serves both the check and the message, so what is sent is exactly what was checked.
  const RegistrationForm typed = form();
  switch (CheckRegistration(typed)) {
    case RegistrationOutcome::kBadCredentials:
      // Both password boxes are emptied even when only the user name is missing: no name with "a1"
      // typed twice also ends here. The user name and contact details stay.
      controls_.编辑框2->clear();
      controls_.编辑框3->clear();
      // A box without an icon or a title of its own.
      boxes_.show({QString::fromUtf8(kBadCredentialsText), QString(), MessageIcon::None,
                   MessageButtons::Ok});
      return;
    case RegistrationOutcome::kNoContact:
      boxes_.show(ProgramBox(QString::fromUtf8(kNoContactText), MessageIcon::Information));
      return;
    case RegistrationOutcome::kSend:
      // The user learns the outcome from the server's reply alone; a failed send shows nothing.
      link_.connectAndSend(RegistrationMessage(typed), {});
      return;
  }
}

}  // namespace tarvelo
