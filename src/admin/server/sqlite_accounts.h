#pragma once

#include "admin/server/account_database.h"
#include "admin/server/connection_pool.h"
#include "admin/server/sqlite_checkpointer.h"

#include <memory>
#include <mutex>

struct sqlite3;

namespace tarvelo::admin::server {

// The accounts in a SQLite file (made owner-only) in write-ahead-log mode: lookups run on
// connections of their own and read the last committed rows while a write goes on; writes go one
// at a time through one connection, each committed and synced before it returns, and the log is
// copied into the file on a thread of its own (sqlite_checkpointer.h). Another process
// (tarvelo-admin accounts) may change the file while the server runs.
class SqliteAccounts : public AccountDatabase {
 public:
  static std::unique_ptr<SqliteAccounts> open(const QString& path, QString& error);
  ~SqliteAccounts() override;

  QString location() const override { return path_; }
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
    sqlite3* db = nullptr;
    ~Connection();
  };

 private:
  enum class Role { Reader, Writer, Checkpointer };
  explicit SqliteAccounts(QString path);
  std::unique_ptr<Connection> connect(Role role, QString& error) const;
  // One statement that changes rows on the writer; NoSuchAccount when it changed none.
  AccountWrite change(const char* sql, const QList<QByteArray>& values, AccountWrite::Outcome none);

  const QString path_;
  ConnectionPool<Connection> readers_;
  std::mutex writing_;
  std::unique_ptr<Connection> writer_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
};

}  // namespace tarvelo::admin::server
