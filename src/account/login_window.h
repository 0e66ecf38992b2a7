#pragma once

#include "account/credential_file.h"
#include "account/login_window_layout.h"

#include <QDialog>
#include <QString>

namespace tarvelo {

class AccountLink;
class MessagePresenter;

// Sends the account and password for verification; the main window acts on the server's reply
// through the operations below. Opened modal by the main window.
class LoginWindow : public QDialog {
  Q_OBJECT

 public:
  // Starts filled in from `credentials` when the file holds an account and password.
  LoginWindow(const CredentialFile& credentials, AccountLink& link, MessagePresenter& boxes,
              QWidget* parent = nullptr);

  QString account() const;
  QString password() const;
  // After a refused login: the account stays for another try.
  void clearPassword();
  // After an accepted login: replaces the credential file with the two boxes' texts. The caller
  // reports a failure: it runs inside a server message's handler, where no box may wait.
  CredentialWrite rememberCredentials() const;

 private:
  void fillFromCredentialFile();
  void logIn();

  const CredentialFile credentials_;
  AccountLink& link_;
  MessagePresenter& boxes_;
  LoginWindowControls controls_;
};

}  // namespace tarvelo
