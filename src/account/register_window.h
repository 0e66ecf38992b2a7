#pragma once

#include "account/register_window_layout.h"
#include "account/registration_rules.h"

#include <QDialog>

namespace tarvelo {

class AccountLink;
class MessagePresenter;

// Sends a new account with its contact details; the main window acts on the server's reply.
// Opened modal by the main window.
class RegisterWindow : public QDialog {
  Q_OBJECT

 public:
  RegisterWindow(AccountLink& link, MessagePresenter& boxes, QWidget* parent = nullptr);

  // After a refused registration: the user name and both password boxes are emptied.
  void clearAccountFields();

 private:
  RegistrationForm form() const;
  void registerAccount();

  AccountLink& link_;
  MessagePresenter& boxes_;
  RegisterWindowControls controls_;
};

}  // namespace tarvelo
