#include "account/registration_rules.h"

namespace tarvelo {

RegistrationOutcome CheckRegistration(const RegistrationForm& form) {
  // The comparison is exact: a confirmation that differs in letter case is refused.
  if (form.userName.isEmpty() || form.password.isEmpty() || form.password != form.confirmation) {
    return RegistrationOutcome::kBadCredentials;
  }
  if (form.qq.isEmpty() && form.telephone.isEmpty() && form.address.isEmpty()) {
    return RegistrationOutcome::kNoContact;
  }
  return RegistrationOutcome::kSend;
}

}  // namespace tarvelo
