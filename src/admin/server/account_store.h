#pragma once

#include "admin/server/password_hash.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace tarvelo::admin::server {

struct Registration {
  QString name;
  QString password;
  QString qq;
  QString telephone;
  QString address;
};

// The accounts of the message server, kept in one JSON file that is replaced atomically on every
// change. Passwords are stored only as salted hashes, each with its parameters; a hash made under
// other parameters than the hasher's is replaced at the account's next login. Safe to use from
// several threads: the slow hashing runs outside the lock.
class AccountStore {
 public:
  enum class RegisterOutcome {
    Created,
    NameTaken,
    MissingNameOrPassword,
    InvalidName,
    StorageFailed
  };

  // Reads the file when it exists; nothing when it exists but cannot be read (reason in `error`).
  static std::unique_ptr<AccountStore> open(const QString& path,
                                            std::shared_ptr<const PasswordHasher> hasher,
                                            QString& error);

  // The member level of the account, or nothing when the name or the password is wrong. An
  // unknown name costs one hash check like a known one, so that timing tells nothing.
  std::optional<QString> verify(const QString& name, const QString& password);
  RegisterOutcome registerAccount(const Registration& registration, const QString& level);
  // Creates the account unless the name exists; false only when storing failed.
  bool ensureAccount(const QString& name, const QString& password, const QString& level);
  qsizetype size() const;

 private:
  struct Account {
    QByteArray passwordHash;
    QString level;
    QString qq;
    QString telephone;
    QString address;
    QString registered;  // ISO date and time, UTC
  };

  AccountStore(QString path, std::shared_ptr<const PasswordHasher> hasher)
      : path_(std::move(path)), hasher_(std::move(hasher)) {}
  bool load(QString& error);
  bool save() const;  // callers hold mutex_
  void upgradeHash(const QString& name, const QByteArray& old, const QString& password);

  const QString path_;
  const std::shared_ptr<const PasswordHasher> hasher_;
  QByteArray dummyHash_;  // of a random password, checked for names that have no account
  mutable std::mutex mutex_;
  QHash<QString, Account> accounts_;
};

}  // namespace tarvelo::admin::server
