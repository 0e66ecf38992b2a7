/*
 * Gives account tests an empty store of the chosen kind and a way to block it with a foreign
 * write. SetUp() starts the PostgreSQL cluster when first needed and drops the table there, while
 * SQLite gets a new root folder per test. openDatabase() must come before holdWrite(), which
 * updates a table that has to exist.
 */
#include "account_database_fixture.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace tarvelo::admin::server::testing {

std::unique_ptr<PostgresCluster> AccountDatabaseTest::cluster_;

void AccountDatabaseTest::TearDownTestSuite() {
  cluster_.reset();
}

std::string AccountDatabaseTest::Name(const ::testing::TestParamInfo<AccountBackend>& info) {
  return info.param == AccountBackend::Sqlite ? "Sqlite" : "Postgres";
}

void AccountDatabaseTest::SetUp() {
  ASSERT_TRUE(root_.isValid());
  if (GetParam() != AccountBackend::Postgres) return;
  if (!cluster_) cluster_ = std::make_unique<PostgresCluster>();
  // A cluster that failed to start is kept, so later tests stop here with the same error instead
  // of trying again.
  ASSERT_TRUE(cluster_->started()) << cluster_->error().toStdString();
  QString error;
  ASSERT_TRUE(cluster_->execute("DROP TABLE IF EXISTS accounts", error)) << error.toStdString();
}

QString AccountDatabaseTest::location() const {
  return GetParam() == AccountBackend::Postgres ? cluster_->uri() : QString();
}

std::unique_ptr<AccountDatabase> AccountDatabaseTest::openDatabase(
    const std::function<void(const QString&)>& log) {
  QString error;
  auto database = OpenAccountDatabase(root(), location(), log, error);
  // On failure the test is marked as failed and the caller gets null.
  EXPECT_TRUE(database) << error.toStdString();
  return database;
}

// The account should exist: an update that matches no row also succeeds, but changes nothing.
std::shared_ptr<void> AccountDatabaseTest::holdWrite(const QString& name) {
  const QByteArray level = QByteArrayLiteral("改动中");
  if (GetParam() == AccountBackend::Postgres) {
    PGconn* db = PQconnectdb(location().toUtf8().constData());
    PQclear(PQexec(db, "BEGIN"));
    const QByteArray quotedName = "'" + name.toUtf8() + "'";
    PGresult* result =
        PQexec(db, "UPDATE accounts SET level = '" + level + "' WHERE name = " + quotedName);
    EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(db);
    PQclear(result);
    // The deleter closes the connection with its transaction still open, so the server rolls the
    // change back.
    return std::shared_ptr<void>(db, [](void* d) { PQfinish(static_cast<PGconn*>(d)); });
  }
  sqlite3* db = nullptr;
  sqlite3_open(DefaultAccountFile(root()).toUtf8().constData(), &db);
  // Exclusive: without the write-ahead log it would keep every reader out.
  const QByteArray sql = "BEGIN EXCLUSIVE; UPDATE accounts SET level = '" + level +
                         "' WHERE name = '" + name.toUtf8() + "'";
  EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  // Closing rolls back here as well, so the level is never committed.
  return std::shared_ptr<void>(db, [](void* d) { sqlite3_close(static_cast<sqlite3*>(d)); });
}

}  // namespace tarvelo::admin::server::testing
