#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "admin/server/account_database.h"
#include "postgres_cluster.h"

namespace tarvelo::admin::server::testing {

enum class AccountBackend { Sqlite, Postgres };

// Account tests run against each database: SQLite in a fresh root, and a PostgreSQL cluster of
// the suite's own (started at its first test, emptied before each, stopped after the suite).
class AccountDatabaseTest : public ::testing::TestWithParam<AccountBackend> {
 public:
  static void TearDownTestSuite();
  // For INSTANTIATE_TEST_SUITE_P: the backend's name.
  static std::string Name(const ::testing::TestParamInfo<AccountBackend>& info);

 protected:
  void SetUp() override;
  // The location given to serve --accounts; empty for SQLite's default in the root.
  QString location() const;
  QString root() const { return root_.path(); }
  std::unique_ptr<AccountDatabase> openDatabase(const std::function<void(const QString&)>& log =
                                                    [](const QString&) {});
  // Changes the account's level in a transaction of another connection that stays open (neither
  // committed nor rolled back) until the returned object goes.
  std::shared_ptr<void> holdWrite(const QString& name);

 private:
  static std::unique_ptr<PostgresCluster> cluster_;
  QTemporaryDir root_;
};

}  // namespace tarvelo::admin::server::testing
