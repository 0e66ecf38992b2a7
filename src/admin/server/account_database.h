#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvelo::admin::server {

// One account as it is stored.
struct AccountRecord {
  QString name;
  QByteArray passwordHash;  // salted, with its parameters (password_hash.h)
  QString level;
  QString qq;
  QString telephone;
  QString address;
  QString registered;  // ISO date and time, UTC
  friend bool operator==(const AccountRecord&, const AccountRecord&) = default;
};

// What a change of one account came to; `error` says why when it failed.
struct AccountWrite {
  enum class Outcome { Done, NameTaken, NoSuchAccount, Failed };
  Outcome outcome;
  QString error;
};

// Where the accounts are kept: one row per account, each change a write of that row alone. Every
// call is safe from any thread, and a lookup never waits for a write.
class AccountDatabase {
 public:
  virtual ~AccountDatabase() = default;

  // The place for messages: the file, or the server without its password.
  virtual QString location() const = 0;
  // Nothing when there is no such account, or when reading failed (reason in `error`).
  virtual std::optional<AccountRecord> find(const QString& name, QString& error) = 0;
  // NameTaken when the name exists.
  virtual AccountWrite insert(const AccountRecord& account) = 0;
  // Replaces the hash only while it is still `old`, so that of two logins upgrading the same
  // account one wins; NoSuchAccount when the account or its hash changed meanwhile.
  virtual AccountWrite replaceHash(const QString& name, const QByteArray& old,
                                   const QByteArray& hash) = 0;
  virtual AccountWrite setHash(const QString& name, const QByteArray& hash) = 0;
  virtual AccountWrite setLevel(const QString& name, const QString& level) = 0;
  virtual AccountWrite remove(const QString& name) = 0;
  // Every account in the order of the names; false when reading failed (reason in `error`).
  virtual bool forEach(const std::function<void(const AccountRecord&)>& visit, QString& error) = 0;
  // -1 when counting failed.
  virtual qsizetype count() = 0;
  // Adds the accounts in one transaction, keeping an account stored under the same name; the
  // number added, or nothing (and nothing added) when it failed.
  virtual std::optional<qsizetype> import(const QList<AccountRecord>& accounts, QString& error) = 0;
};

// `location` is empty for ROOT/accounts.sqlite, a SQLite file, or a postgresql:// (postgres://)
// connection URI. An account file of the earlier servers in the root is imported first
// (account_file_import.h); `log` hears of it.
std::unique_ptr<AccountDatabase> OpenAccountDatabase(const QString& root, const QString& location,
                                                     const std::function<void(const QString&)>& log,
                                                     QString& error);

// The SQLite file the accounts of a root live in by default.
QString DefaultAccountFile(const QString& root);

}  // namespace tarvelo::admin::server
