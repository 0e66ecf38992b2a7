#pragma once

#include "admin/server/account_database.h"
#include "admin/server/connection_pool.h"

#include <memory>

struct pg_conn;

namespace tarvelo::admin::server {

// The accounts in a PostgreSQL database, for a retailer that runs more than one server on them:
// each call runs on a connection of its own from a pool, each change is one statement committed
// on its own, and lookups read committed rows without waiting for writes.
class PostgresAccounts : public AccountDatabase {
 public:
  // `uri` is a libpq connection URI (postgresql://user@host/database?...).
  static std::unique_ptr<PostgresAccounts> open(const QString& uri, QString& error);

  QString location() const override { return shownUri_; }
  std::optional<AccountRecord> find(const QString& name, QString& error) override;
  AccountWrite insert(const AccountRecord& account) override;
  AccountWrite replaceHash(const QString& name, const QByteArray& old,
                           const QByteArray& hash) override;
  AccountWrite setHash(const QString& name, const QByteArray& hash) override;
  AccountWrite setLevel(const QString& name, const QString& level) override;
  AccountWrite remove(const QString& name) override;
  bool forEach(const std::function<void(const AccountRecord&)>& visit, QString& error) override;
  qsizetype count() override;
  std::optional<qsizetype> import(const QList<AccountRecord>& accounts, QString& error) override;

  struct Connection {
    pg_conn* db = nullptr;
    ~Connection();
  };

 private:
  explicit PostgresAccounts(const QString& uri);
  std::unique_ptr<Connection> connect(QString& error) const;
  AccountWrite change(const char* sql, const QList<QByteArray>& values, AccountWrite::Outcome none);

  const QByteArray uri_;
  const QString shownUri_;  // without the password
  ConnectionPool<Connection> connections_;
};

}  // namespace tarvelo::admin::server
