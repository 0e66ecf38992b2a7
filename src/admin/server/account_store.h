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
// change. Passwords are stored only as salted hashes. Safe to use from several threads: the slow
// hashing runs outside the lock.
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
  static std::unique_ptr<AccountStore> open(const QString& path, HashLimits limits, QString& error);

  // The member level of the account, or nothing when the name or the password is wrong.
  std::optional<QString> verify(const QString& name, const QString& password) const;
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

  AccountStore(QString path, HashLimits limits) : path_(std::move(path)), limits_(limits) {}
  bool load(QString& error);
  bool save() const;  // callers hold mutex_

  const QString path_;
  const HashLimits limits_;
  mutable std::mutex mutex_;
  QHash<QString, Account> accounts_;
};

}  // namespace tarvelo::admin::server
