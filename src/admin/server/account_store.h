#pragma once

#include "admin/server/account_database.h"
#include "admin/server/password_hash.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace tarvelo::admin::server {

struct Registration {
  QString name;
  QString password;
  QString qq;
  QString telephone;
  QString address;
};

// The accounts of the message server: the rules of logging in and registering over an account
// database. Passwords are stored only as salted hashes, each with its parameters; a hash made
// under other parameters than the hasher's is replaced at the account's next login. Safe to use
// from several threads; the slow hashing holds nothing, and each change writes one row.
class AccountStore {
 public:
  enum class RegisterOutcome {
    Created,
    NameTaken,
    MissingNameOrPassword,
    InvalidName,
    StorageFailed
  };

  // Nothing when no password can be hashed (reason in `error`).
  static std::unique_ptr<AccountStore> open(std::unique_ptr<AccountDatabase> database,
                                            std::shared_ptr<const PasswordHasher> hasher,
                                            QString& error);

  // The member level of the account, or nothing when the name or the password is wrong. An
  // unknown name costs one hash check like a known one, so that timing tells nothing.
  std::optional<QString> verify(const QString& name, const QString& password);
  RegisterOutcome registerAccount(const Registration& registration, const QString& level);
  // Creates the account unless the name exists; false only when storing failed.
  bool ensureAccount(const QString& name, const QString& password, const QString& level);
  AccountDatabase& database() { return *database_; }

 private:
  AccountStore(std::unique_ptr<AccountDatabase> database,
               std::shared_ptr<const PasswordHasher> hasher)
      : database_(std::move(database)), hasher_(std::move(hasher)) {}
  std::optional<AccountRecord> find(const QString& name);

  const std::unique_ptr<AccountDatabase> database_;
  const std::shared_ptr<const PasswordHasher> hasher_;
  QByteArray dummyHash_;  // of a random password, checked for names that have no account
};

}  // namespace tarvelo::admin::server
