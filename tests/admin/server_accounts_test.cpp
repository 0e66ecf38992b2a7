/*
 * Runs the account store against SQLite and PostgreSQL through one parameterised fixture, then
 * checks opening, file handling and request parsing on their own. A test gets its store from
 * `open()`, which also leaves the hasher in `hasher_`, so the hash checks made inside a login can
 * be counted and a registration can be interrupted halfway. Calling `open()` again stands for a
 * restart or a second server on the same accounts: what one store wrote must be found by the next.
 * `storedHash()` goes past the store to the row itself, to show when a login rewrites it and when
 * it must not.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include "account_database_fixture.h"
#include "admin/server/account_store.h"
#include "admin/server/server_link_requests.h"

namespace tarvelo::admin::server {
namespace {

using Outcome = AccountStore::RegisterOutcome;

// The real hasher, counting the hash checks it makes; `duringHash` runs inside each new hash.
class CountingHasher : public Argon2idHasher {
 public:
  explicit CountingHasher(HashParams params) : Argon2idHasher(params) {}
  QByteArray hash(const QString& password) const override {
    // Runs before the real hash, so whatever the hook writes is in the database before the
    // interrupted registration can store its own row.
    if (duringHash) duringHash();
    return Argon2idHasher::hash(password);
  }
  bool verify(const QByteArray& hash, const QString& password) const override {
    // Counted before the check itself, so a wrong password counts as much as a right one.
    ++checks;
    lastChecked = hash;
    return Argon2idHasher::verify(hash, password);
  }
  // Mutable because verify() is const and still has to record its calls.
  mutable int checks = 0;
  mutable QByteArray lastChecked;
  std::function<void()> duringHash;
};

class AccountStoreTest : public testing::AccountDatabaseTest {
 protected:
  // Each call replaces `hasher_`, so a test that opens a second store and still needs the hasher
  // of the first must copy the pointer beforehand. The default parameters show up in a stored hash
  // as m=8,t=1.
  std::unique_ptr<AccountStore> open(HashParams params = kMinimumHash) {
    QString error;
    hasher_ = std::make_shared<CountingHasher>(params);
    auto store = AccountStore::open(openDatabase(), hasher_, error);
    EXPECT_TRUE(store) << error.toStdString();
    return store;
  }
  // An unknown name and a failed lookup both come back as an empty array.
  QByteArray storedHash(const QString& name) {
    QString error;
    const auto account = openDatabase()->find(name, error);
    return account ? account->passwordHash : QByteArray();
  }
  std::shared_ptr<CountingHasher> hasher_;
};

// Every TEST_P of this fixture runs once per backend, so its expectations may rest only on
// behaviour that both share.
INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreTest,
                         ::testing::Values(testing::AccountBackend::Sqlite,
                                           testing::AccountBackend::Postgres),
                         testing::AccountDatabaseTest::Name);

TEST_P(AccountStoreTest, RegistrationOutcomes) {
  auto store = open();
  // The cases share one store and run in order: "ann" is taken in the second only because the
  // first created it. The name with $$$###@@@ is invalid because the chat link separates the names
  // of a member list with that text.
  const struct {
    Registration registration;
    Outcome outcome;
  } cases[] = {
      {{"ann", "pw", "1", "", ""}, Outcome::Created},
      {{"ann", "other", "", "2", ""}, Outcome::NameTaken},
      {{"Ann", "pw", "", "", ""}, Outcome::Created},  // names differ by case
      {{"", "pw", "1", "", ""}, Outcome::MissingNameOrPassword},
      {{"bob", "", "1", "", ""}, Outcome::MissingNameOrPassword},
      {{"a$$$###@@@b", "pw", "1", "", ""}, Outcome::InvalidName},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store->registerAccount(c.registration, "普通会员"), c.outcome)
        << c.registration.name.toStdString();
  }
  // Only "ann" and "Ann" were created; the four refused registrations left no row.
  EXPECT_EQ(store->database().count(), 2);
  QString error;
  const auto ann = store->database().find("ann", error);
  ASSERT_TRUE(ann) << error.toStdString();
  // The refused second registration had an empty value here, so "1" shows that it did not
  // overwrite the first row.
  EXPECT_EQ(ann->qq, "1");
  EXPECT_EQ(ann->level, "普通会员");
  EXPECT_TRUE(QDateTime::fromString(ann->registered, Qt::ISODate).isValid())
      << ann->registered.toStdString();
}

TEST_P(AccountStoreTest, ANameStoredWhileItsRegistrationHashedIsTaken) {
  auto store = open();
  // Copied because the next open() puts the other store's hasher into `hasher_`, and the hook
  // belongs on this one.
  const std::shared_ptr<CountingHasher> storeHasher = hasher_;
  // Another server on the same database registers the name in the meantime.
  auto other = open();
  storeHasher->duringHash = [&] {
    storeHasher->duringHash = nullptr;
    EXPECT_EQ(other->registerAccount({"ann", "first", "", "", ""}, "银牌会员"), Outcome::Created);
  };
  // "ann" was still free when this call began. NameTaken can only come from a check made after the
  // hashing, once the hook had stored the other registration.
  EXPECT_EQ(store->registerAccount({"ann", "second", "", "", ""}, "普通会员"), Outcome::NameTaken);
  // The earlier registration keeps both its password and its level.
  EXPECT_EQ(store->verify("ann", "first"), "银牌会员");
}

TEST_P(AccountStoreTest, VerifiesAgainstSaltedHashesKeptAcrossReopening) {
  open()->registerAccount({"ann", "secret", "", "", ""}, "银牌会员");
  open()->registerAccount({"bob", "secret", "", "", ""}, "普通会员");
  auto store = open();
  EXPECT_EQ(store->verify("ann", "secret"), "银牌会员");
  EXPECT_EQ(store->verify("ann", "Secret"), std::nullopt);
  // An unknown name gets the same empty answer as a wrong password, so the caller cannot tell the
  // two apart.
  EXPECT_EQ(store->verify("nobody", "secret"), std::nullopt);

  const QByteArray ann = storedHash("ann");
  EXPECT_TRUE(ann.startsWith("$argon2id$"));
  EXPECT_FALSE(ann.contains("secret"));
  EXPECT_NE(ann, storedHash("bob"));  // one salt each: the same password hashes apart
}

// If an unknown name skipped the hash check, its quicker answer would tell which names exist. The
// empty name and password must cost one check as well.
TEST_P(AccountStoreTest, UnknownNamesCostOneHashCheckUnderTheCurrentParameters) {
  auto store = open();
  store->registerAccount({"ann", "secret", "", "", ""}, "普通会员");
  const struct {
    const char* name;
    const char* password;
  } cases[] = {{"ann", "secret"}, {"ann", "wrong"}, {"nobody", "secret"}, {"", ""}};
  for (const auto& c : cases) {
    // The hasher lives through all four cases, so the count has to start again for each.
    hasher_->checks = 0;
    store->verify(c.name, c.password);
    EXPECT_EQ(hasher_->checks, 1) << c.name;
    // Against a hash as costly as a real one: made under the same parameters.
    EXPECT_FALSE(hasher_->needsRehash(hasher_->lastChecked)) << c.name;
  }
}

// A hash can only be remade while the password is at hand, which is during a successful login. Ann
// moves from m=8,t=1 to m=16,t=2 that way, while bob, who does not log in, keeps the old hash.
TEST_P(AccountStoreTest, HashesMoveToNewParametersAtTheNextLogin) {
  open()->registerAccount({"ann", "secret", "", "", ""}, "银牌会员");
  open()->registerAccount({"bob", "secret", "", "", ""}, "普通会员");
  const QByteArray before = storedHash("ann");
  ASSERT_TRUE(before.contains("m=8,t=1,"));

  const HashParams stronger{16, 2};
  auto store = open(stronger);
  // The failed login comes first, while the hash is still the old one; after a successful login
  // there would be no pending upgrade for it to trigger wrongly.
  EXPECT_EQ(store->verify("ann", "wrong"), std::nullopt);
  EXPECT_EQ(storedHash("ann"), before);  // a failed login changes nothing
  EXPECT_EQ(store->verify("ann", "secret"), "银牌会员");
  const QByteArray after = storedHash("ann");
  EXPECT_TRUE(after.contains("m=16,t=2,"));
  EXPECT_TRUE(storedHash("bob").contains("m=8,t=1,"));  // bob has not logged in yet

  // The upgraded hash is the one kept, and it still verifies after reopening.
  EXPECT_EQ(open(stronger)->verify("ann", "secret"), "银牌会员");
  // A second upgrade would draw a new salt and change the text, so equality shows that this login
  // wrote nothing.
  EXPECT_EQ(storedHash("ann"), after);
}

TEST_P(AccountStoreTest, LookupsDoNotWaitForAWriteInProgress) {
  auto store = open();
  ASSERT_EQ(store->registerAccount({"ann", "secret", "", "", ""}, "银牌会员"), Outcome::Created);
  // Held in a variable to the end of the test, so that the write is still open during both
  // lookups. Ann was registered under the same parameters, so her login has no new hash to write
  // and does not itself need the writer's turn.
  const auto writing = holdWrite("ann");
  // Answered at once with the committed row; a lookup that waited for the writer would fail
  // when its wait ran out.
  EXPECT_EQ(store->verify("ann", "secret"), "银牌会员");
  EXPECT_EQ(store->verify("ann", "wrong"), std::nullopt);
}

TEST_P(AccountStoreTest, ChangesOfOneAccount) {
  auto store = open();
  store->registerAccount({"ann", "secret", "", "", ""}, "普通会员");
  store->registerAccount({"bob", "secret", "", "", ""}, "普通会员");
  AccountDatabase& database = store->database();
  using Written = AccountWrite::Outcome;
  EXPECT_EQ(database.setLevel("ann", "金牌会员").outcome, Written::Done);
  EXPECT_EQ(store->verify("ann", "secret"), "金牌会员");
  EXPECT_EQ(database.setHash("ann", hasher_->hash("new")).outcome, Written::Done);
  EXPECT_EQ(store->verify("ann", "secret"), std::nullopt);
  // The level set earlier survives the change of hash.
  EXPECT_EQ(store->verify("ann", "new"), "金牌会员");
  EXPECT_EQ(database.remove("bob").outcome, Written::Done);
  EXPECT_EQ(store->verify("bob", "secret"), std::nullopt);
  // Each of these finds no row to change: carl never existed, bob has just been removed, and
  // replaceHash names a current hash for ann that is not the stored one. That last case reports
  // NoSuchAccount although ann exists.
  for (const AccountWrite& unknown :
       {database.setLevel("carl", "金牌会员"), database.setHash("carl", "x"),
        database.remove("bob"), database.replaceHash("ann", "not the hash", "x")}) {
    EXPECT_EQ(unknown.outcome, Written::NoSuchAccount);
  }
  QStringList names;
  QString error;
  EXPECT_TRUE(database.forEach([&](const AccountRecord& a) { names.append(a.name); }, error));
  EXPECT_EQ(names, QStringList{"ann"});
}

TEST(AccountDatabaseOpenTest, AStoreThatCannotBeOpenedSaysWhy) {
  QTemporaryDir folder;
  QFile notADatabase(folder.filePath("accounts.sqlite"));
  ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
  // These bytes lack the header of an SQLite file, so the file exists but cannot be used as a
  // database.
  notADatabase.write(QByteArray(4096, 'x'));
  notADatabase.close();
  // The empty location falls back to the default file in the folder, which is the broken one. The
  // PostgreSQL case names a socket folder that does not exist, so it needs no running server. Each
  // message must name the place that failed.
  const struct {
    QString location;
    const char* why;
  } cases[] = {
      {"", "accounts.sqlite"},
      {folder.filePath("missing/accounts.sqlite"), "missing/accounts.sqlite"},
      {"postgresql:///postgres?host=" + folder.filePath("none") + "&user=x", "postgresql://"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(OpenAccountDatabase(
        folder.path(), c.location, [](const QString&) {}, error))
        << c.location.toStdString();
    EXPECT_TRUE(error.contains(c.why)) << error.toStdString();
  }
}

// The rows in the file itself, without its write-ahead log.
int RowsInTheFileAlone(const QString& path) {
  sqlite3* db = nullptr;
  // With immutable=1 SQLite takes no locks and ignores the log, so rows still waiting there are
  // not counted.
  const QByteArray uri = "file:" + path.toUtf8() + "?immutable=1";
  sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM accounts", -1, &count, nullptr);
  // Gives -1 when the query cannot run, for instance while the table itself is still only in the
  // log.
  const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  // The statement has to go first: sqlite3_close() refuses a connection that still has one.
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

TEST(SqliteAccountsTest, TheLogReachesTheFileWithoutAWriteCopyingIt) {
  QTemporaryDir folder;
  QString error;
  auto database = OpenAccountDatabase(
      folder.path(), {}, [](const QString&) {}, error);
  ASSERT_TRUE(database) << error.toStdString();
  // One small row stays far below a thousand pages, so SQLite's own copying cannot be what moves
  // it.
  ASSERT_EQ(database->insert({"ann", "h", "普通会员", "", "", "", ""}).outcome,
            AccountWrite::Outcome::Done);
  // SQLite alone would copy it when the log reaches a thousand pages, in that write.
  const QDeadlineTimer deadline(30000);
  // Polls because the copy happens apart from the insert; the deadline turns a copy that never
  // comes into a failure instead of a hang.
  while (RowsInTheFileAlone(DefaultAccountFile(folder.path())) != 1 && !deadline.hasExpired()) {
    QThread::msleep(20);
  }
  EXPECT_EQ(RowsInTheFileAlone(DefaultAccountFile(folder.path())), 1);
}

TEST(AccountDatabaseOpenTest, TheSqliteFileIsTheOwnersOnly) {
  QTemporaryDir folder;
  QString error;
  // The database object is gone at the end of this statement; the permissions are read from the
  // file it leaves behind.
  ASSERT_TRUE(OpenAccountDatabase(
      folder.path(), {}, [](const QString&) {}, error));
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
  EXPECT_EQ(QFile::permissions(DefaultAccountFile(folder.path())) & others, 0);
}

TEST(ServerLinkRequestsTest, ParsesRequestsWithDroppedTrailingFields) {
  const auto login = ParseServerLinkRequest({"yanzheng", "ann"});
  ASSERT_TRUE(login);
  EXPECT_EQ(login->kind, ServerLinkRequest::Kind::Verify);
  // The missing third field reads as an empty password instead of making the request invalid.
  EXPECT_EQ(login->password, "");

  // The empty fourth field keeps its place, so "138" is still read as the telephone; the address
  // after it was dropped.
  const auto registration = ParseServerLinkRequest({"zhuce", "ann", "pw", "", "138"});
  ASSERT_TRUE(registration);
  EXPECT_EQ(registration->registration.telephone, "138");
  EXPECT_EQ(registration->registration.address, "");

  // Ignored are a login without a name, a command of the chat link, an empty message and a
  // keep-alive.
  for (const QStringList& ignored :
       QList<QStringList>{{"yanzheng"}, {"liebiao", "x"}, {}, {"aaaa"}}) {
    EXPECT_FALSE(ParseServerLinkRequest(ignored)) << ignored.join(' ').toStdString();
  }
}

TEST(ServerLinkRequestsTest, MarkupsOfAConfiguredLevelOrZeros) {
  ServerConfig config;
  config.levels.append(
      {"金牌会员", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}});
  EXPECT_EQ(AnswerMarkups(config, "金牌会员"),
            (QStringList{"huoqu", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  // An unknown level gets a full answer too: the command and twelve zeros, thirteen fields in all.
  const QStringList unknown = AnswerMarkups(config, "钻石会员");
  EXPECT_EQ(unknown.size(), 13);
  EXPECT_EQ(unknown.count("0"), 12);
}

}  // namespace
}  // namespace tarvelo::admin::server
