/*
 * Builds the field lists for AccountLink::connectAndSend: a fixed command word goes first and the
 * caller's values follow in a fixed order. Nothing is checked here, so callers test for empty
 * input beforehand.
 */
#include "account/account_messages.h"

namespace tarvelo {
namespace {
constexpr char kVerificationWord[] = "yanzheng";
constexpr char kRegistrationWord[] = "zhuce";
constexpr char kMarkupsWord[] = "huoqu";
// The request's last field is fixed; the server does not read it.
constexpr char kMarkupsFiller[] = "abc";
}  // namespace

QStringList VerificationMessage(const QString& account, const QString& password) {
  return {QString::fromLatin1(kVerificationWord), account, password};
}

QStringList RegistrationMessage(const RegistrationForm& form) {
  // Fields count by position: a contact detail left blank still goes out as an empty string.
  return {QString::fromLatin1(kRegistrationWord),
          form.userName,
          form.password,
          form.qq,
          form.telephone,
          form.address};
}

QStringList MarkupsRequest(const QString& memberLevel) {
  return {QString::fromLatin1(kMarkupsWord), memberLevel, QString::fromLatin1(kMarkupsFiller)};
}

}  // namespace tarvelo
