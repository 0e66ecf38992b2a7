/*
 * Runs the accounts command of tarvelo-admin as a process of its own beside a running demo server,
 * and checks exit codes, output and the effect on logins. Tool and server get the same root and
 * store location, so what one writes the other reads. accounts() runs the tool to its end, and
 * logIn() then asks the server over a new connection. A separate test needs no server and covers
 * stores that cannot be opened.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "account_database_fixture.h"
#include "server_test_support.h"

namespace tarvelo::admin::server {
namespace {

using testing::LinkClient;

struct CommandRun {
  int status;
  QString output;  // standard output and standard error
};

// `tarvelo-admin accounts` beside a running demo server, on its accounts.
class AccountsCommandTest : public testing::AccountDatabaseTest {
 protected:
  void SetUp() override {
    // The base class comes first: for PostgreSQL it starts the cluster whose location where()
    // passes on.
    AccountDatabaseTest::SetUp();
    testing::EnsureApplication();
    server_ = std::make_unique<testing::ServerProcess>(where(), root());
    ASSERT_TRUE(server_->started()) << server_->startError().toStdString();
  }
  // Empty for SQLite, so the tool and the server both use the default file in the root.
  QStringList where() const {
    return location().isEmpty() ? QStringList{} : QStringList{"--accounts", location()};
  }
  CommandRun accounts(const QStringList& arguments, const QByteArray& input = {}) const {
    QProcess tool;
    tool.start(TARVELO_ADMIN_PATH, QStringList{"accounts"} + arguments +
                                       QStringList{"--root", root(), "--demo"} + where());
    tool.write(input);
    // Closing the channel gives the tool an end of input, so a command that reads a password does
    // not wait for more.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    // Standard output comes first and standard error after it, whatever order the tool wrote them
    // in.
    return {tool.exitCode(),
            QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())};
  }
  // The level the server answers a login with, or nothing when it refuses it.
  std::optional<QString> logIn(const QString& name, const QString& password) const {
    LinkClient client(LinkClient::Link::Server, server_->serverLinkPort());
    client.send({"yanzheng", name, password});
    const auto reply = client.nextOf("yanzheng");
    // A missing reply and a refusal both give nothing. In a good reply, field 1 is "ok" and field
    // 2 the level.
    if (!reply || reply->value(1) != "ok") return std::nullopt;
    return reply->value(2);
  }
  // Destroyed before the base class's members, so before the temporary root is removed.
  std::unique_ptr<testing::ServerProcess> server_;
};

// Runs each TEST_P once per database, with Sqlite or Postgres at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Stores, AccountsCommandTest,
                         ::testing::Values(testing::AccountBackend::Sqlite,
                                           testing::AccountBackend::Postgres),
                         testing::AccountDatabaseTest::Name);

// The server is not restarted at any point, so each login shows that it sees what the tool has
// just written.
TEST_P(AccountsCommandTest, ChangesCountAtTheNextLoginOfTheRunningServer) {
  LinkClient registration(LinkClient::Link::Server, server_->serverLinkPort());
  registration.send({"zhuce", "新客户", "pw", "12345", "139", "上海"});
  // Waiting for the reply makes sure the account exists before the tool lists it.
  ASSERT_EQ(registration.next(), (QStringList{"zhuce", "yes"}));

  const CommandRun listed = accounts({"list"});
  EXPECT_EQ(listed.status, 0) << listed.output.toStdString();
  const QStringList lines = listed.output.split('\n', Qt::SkipEmptyParts);
  // One line for demo and one for the new account, with fields separated by tabs. The demo account
  // has no QQ number, telephone or address, so four tabs stand between its level and its date.
  ASSERT_EQ(lines.size(), 2) << listed.output.toStdString();
  for (const char* expected :
       {"^demo\t金牌会员\t\t\t\t\\d{4}-", "^新客户\t普通会员\t12345\t139\t上海\t\\d{4}-"}) {
    EXPECT_EQ(lines.filter(QRegularExpression(expected)).size(), 1) << listed.output.toStdString();
  }

  EXPECT_EQ(accounts({"set-level", "新客户", "银牌会员"}).status, 0);
  EXPECT_EQ(logIn("新客户", "pw"), "银牌会员");

  // Just the line end is dropped from the input: the spaces belong to the password, as the login
  // below shows.
  const CommandRun reset = accounts({"reset-password", "新客户"}, "新密码 with space\n");
  EXPECT_EQ(reset.status, 0) << reset.output.toStdString();
  EXPECT_EQ(logIn("新客户", "pw"), std::nullopt);
  EXPECT_EQ(logIn("新客户", "新密码 with space"), "银牌会员");

  EXPECT_EQ(accounts({"delete", "新客户"}).status, 0);
  EXPECT_EQ(logIn("新客户", "新密码 with space"), std::nullopt);
  // Deleting one account leaves the other as it was.
  EXPECT_EQ(logIn("demo", "demo"), "金牌会员");
}

// Status 1 is for a well-formed command that cannot be carried out, status 2 for a wrong command
// line. A lone line end and no input at all both count as an empty password.
TEST_P(AccountsCommandTest, RefusesBadInputWithAClearMessage) {
  const struct {
    QStringList arguments;
    QByteArray input;
    int status;
    const char* message;
  } cases[] = {
      {{"set-level", "nobody", "银牌会员"}, {}, 1, "no account named nobody"},
      {{"delete", "nobody"}, {}, 1, "no account named nobody"},
      {{"reset-password", "nobody"}, "pw\n", 1, "no account named nobody"},
      {{"set-level", "demo", "钻石会员"}, {}, 1, "no member level named 钻石会员"},
      {{"reset-password", "demo"}, "\n", 1, "password (standard input) is empty"},
      {{"reset-password", "demo"}, {}, 1, "password (standard input) is empty"},
      {{"frobnicate"}, {}, 2, "list, set-level, reset-password or delete"},
      {{"delete"}, {}, 2, "ACTION"},
      {{"list", "extra"}, {}, 2, "ACTION"},
  };
  for (const auto& c : cases) {
    const CommandRun run = accounts(c.arguments, c.input);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.output.contains(c.message)) << run.output.toStdString();
  }
  EXPECT_EQ(logIn("demo", "demo"), "金牌会员");  // nothing changed
}

// Three places that do not exist: the root itself, the folder of an SQLite file, and the socket
// folder of a PostgreSQL server. The tool has to end with status 1 and name the store.
TEST(AccountsCommandOpenTest, AStoreThatCannotBeOpenedIsRefused) {
  QTemporaryDir root;
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--root", root.filePath("missing")}, "missing/accounts.sqlite"},
      {{"--root", root.path(), "--accounts", root.filePath("none/x.sqlite")}, "none/x.sqlite"},
      {{"--root", root.path(), "--accounts", "postgresql:///x?host=" + root.filePath("no")},
       "postgresql:///x"},
  };
  for (const auto& c : cases) {
    QProcess tool;
    tool.start(TARVELO_ADMIN_PATH, QStringList{"accounts", "list"} + c.arguments);
    ASSERT_TRUE(tool.waitForFinished(30000));
    // Standard output is left out, so the message has to be on standard error.
    const QString output = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(c.message)) << output.toStdString();
  }
}

}  // namespace
}  // namespace tarvelo::admin::server
