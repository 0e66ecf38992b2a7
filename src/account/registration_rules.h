#pragma once

#include <QString>

namespace tarvelo {

// What the user typed into the registration window.
struct RegistrationForm {
  QString userName;
  QString password;
  QString confirmation;
  QString qq;
  QString telephone;
  QString address;
};

enum class RegistrationOutcome {
  kBadCredentials,  // no user name, no password, or a confirmation that differs
  kNoContact,       // none of QQ number, telephone and address
  kSend,
};

// The checks made before anything is sent, in their order.
RegistrationOutcome CheckRegistration(const RegistrationForm& form);

}  // namespace tarvelo
