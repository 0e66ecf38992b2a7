#pragma once

#include "account/registration_rules.h"

#include <QString>
#include <QStringList>

namespace tarvelo {

// The login's verification request: yanzheng, account, password.
QStringList VerificationMessage(const QString& account, const QString& password);
// The registration request: zhuce and the form without its confirmation.
QStringList RegistrationMessage(const RegistrationForm& form);

}  // namespace tarvelo
