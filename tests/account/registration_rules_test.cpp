/*
 * Runs a table of forms through CheckRegistration and compares the outcomes, with the credentials
 * judged before the contacts.
 */
#include "account/registration_rules.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Two equal but empty passwords are still bad credentials, and the comparison is exact: case and a
// trailing space count. The last row breaks both rules, "pw" against "px" and no contact, and the
// credentials decide the outcome.
TEST(RegistrationRules, CredentialsFirstThenAtLeastOneContact) {
  using enum RegistrationOutcome;
  struct Case {
    const char* name;
    RegistrationForm form;
    RegistrationOutcome expected;
  };
  // name, password, confirmation, QQ, telephone, address
  const Case cases[] = {
      {"everything filled", {"demo", "pw", "pw", "12345", "020-1", "广州"}, kSend},
      {"only a telephone", {"demo", "pw", "pw", "", "020-1", ""}, kSend},
      {"only a QQ number", {"demo", "pw", "pw", "12345", "", ""}, kSend},
      {"only an address", {"demo", "pw", "pw", "", "", "广州"}, kSend},
      {"no contact", {"demo", "pw", "pw", "", "", ""}, kNoContact},
      {"no user name", {"", "pw", "pw", "12345", "", ""}, kBadCredentials},
      {"no password", {"demo", "", "", "12345", "", ""}, kBadCredentials},
      {"confirmation differs", {"demo", "pw", "px", "12345", "", ""}, kBadCredentials},
      {"confirmation differs in case",
       {"demo", "Secret", "secret", "12345", "", ""},
       kBadCredentials},
      {"confirmation with a trailing space",
       {"demo", "pw", "pw ", "12345", "", ""},
       kBadCredentials},
      {"bad credentials and no contact", {"demo", "pw", "px", "", "", ""}, kBadCredentials},
  };
  // The row's name goes into the failure message, and EXPECT lets the loop run on, so one run
  // shows each row that differs.
  for (const Case& c : cases) {
    EXPECT_EQ(CheckRegistration(c.form), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tarvelo
