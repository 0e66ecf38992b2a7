#include "account/account_messages.h"

namespace tarvelo {
namespace {
constexpr char kVerificationWord[] = "yanzheng";
constexpr char kRegistrationWord[] = "zhuce";
}  // namespace

QStringList VerificationMessage(const QString& account, const QString& password) {
  return {QString::fromLatin1(kVerificationWord), account, password};
}

QStringList RegistrationMessage(const RegistrationForm& form) {
  return {QString::fromLatin1(kRegistrationWord),
          form.userName,
          form.password,
          form.qq,
          form.telephone,
          form.address};
}

}  // namespace tarvelo
