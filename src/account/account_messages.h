#pragma once

#include "account/registration_rules.h"

#include <QString>
#include <QStringList>

namespace tarvelo {

// The login's verification request: yanzheng, account, password.
QStringList VerificationMessage(const QString& account, const QString& password);
// The registration request: zhuce and the form without its confirmation.
QStringList RegistrationMessage(const RegistrationForm& form);
// The request for the member level's price markups: huoqu, level, "abc".
QStringList MarkupsRequest(const QString& memberLevel);

}  // namespace tarvelo
