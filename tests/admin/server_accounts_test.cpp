#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "admin/server/account_store.h"
#include "admin/server/server_link_requests.h"

namespace tarvelo::admin::server {
namespace {

using Outcome = AccountStore::RegisterOutcome;

// The real hasher, counting the hash checks it makes.
class CountingHasher : public Argon2idHasher {
 public:
  explicit CountingHasher(HashParams params) : Argon2idHasher(params) {}
  bool verify(const QByteArray& hash, const QString& password) const override {
    ++checks;
    lastChecked = hash;
    return Argon2idHasher::verify(hash, password);
  }
  mutable int checks = 0;
  mutable QByteArray lastChecked;
};

class AccountStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<AccountStore> open(HashParams params = kMinimumHash) {
    QString error;
    hasher_ = std::make_shared<CountingHasher>(params);
    auto store = AccountStore::open(folder_.filePath("accounts.json"), hasher_, error);
    EXPECT_TRUE(store) << error.toStdString();
    return store;
  }
  QByteArray storedFile() const {
    QFile file(folder_.filePath("accounts.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir folder_;
  std::shared_ptr<CountingHasher> hasher_;
};

TEST_F(AccountStoreTest, RegistrationOutcomes) {
  auto store = open();
  const struct {
    Registration registration;
    Outcome outcome;
  } cases[] = {
      {{"ann", "pw", "1", "", ""}, Outcome::Created},
      {{"ann", "other", "", "2", ""}, Outcome::NameTaken},
      {{"", "pw", "1", "", ""}, Outcome::MissingNameOrPassword},
      {{"bob", "", "1", "", ""}, Outcome::MissingNameOrPassword},
      {{"a$$$###@@@b", "pw", "1", "", ""}, Outcome::InvalidName},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store->registerAccount(c.registration, "普通会员"), c.outcome)
        << c.registration.name.toStdString();
  }
  EXPECT_EQ(store->size(), 1);
}

TEST_F(AccountStoreTest, VerifiesAgainstSaltedHashesKeptAcrossReopening) {
  open()->registerAccount({"ann", "secret", "", "", ""}, "银牌会员");
  open()->registerAccount({"bob", "secret", "", "", ""}, "普通会员");
  auto store = open();
  EXPECT_EQ(store->verify("ann", "secret"), "银牌会员");
  EXPECT_EQ(store->verify("ann", "Secret"), std::nullopt);
  EXPECT_EQ(store->verify("nobody", "secret"), std::nullopt);

  QFile file(folder_.filePath("accounts.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  EXPECT_FALSE(stored.contains("secret"));
  EXPECT_EQ(stored.count("$argon2id$"), 2);  // one salt each: the same password hashes apart
  EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(AccountStoreTest, UnknownNamesCostOneHashCheckUnderTheCurrentParameters) {
  auto store = open();
  store->registerAccount({"ann", "secret", "", "", ""}, "普通会员");
  const struct {
    const char* name;
    const char* password;
  } cases[] = {{"ann", "secret"}, {"ann", "wrong"}, {"nobody", "secret"}, {"", ""}};
  for (const auto& c : cases) {
    hasher_->checks = 0;
    store->verify(c.name, c.password);
    EXPECT_EQ(hasher_->checks, 1) << c.name;
    // Against a hash as costly as a real one: made under the same parameters.
    EXPECT_FALSE(hasher_->needsRehash(hasher_->lastChecked)) << c.name;
  }
}

TEST_F(AccountStoreTest, HashesMoveToNewParametersAtTheNextLogin) {
  open()->registerAccount({"ann", "secret", "", "", ""}, "银牌会员");
  open()->registerAccount({"bob", "secret", "", "", ""}, "普通会员");
  const QByteArray before = storedFile();
  ASSERT_TRUE(before.contains("m=8,t=1,"));

  const HashParams stronger{16, 2};
  auto store = open(stronger);
  EXPECT_EQ(store->verify("ann", "wrong"), std::nullopt);
  EXPECT_EQ(storedFile(), before);  // a failed login changes nothing
  EXPECT_EQ(store->verify("ann", "secret"), "银牌会员");
  const QByteArray after = storedFile();
  EXPECT_EQ(after.count("m=16,t=2,"), 1);  // ann's only; bob has not logged in yet
  EXPECT_EQ(after.count("m=8,t=1,"), 1);

  // The upgraded hash is the one kept, and it still verifies after reopening.
  EXPECT_EQ(open(stronger)->verify("ann", "secret"), "银牌会员");
  EXPECT_EQ(storedFile(), after);
}

TEST_F(AccountStoreTest, UnreadableFileRefusesToStart) {
  QFile file(folder_.filePath("accounts.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not json");
  file.close();
  QString error;
  EXPECT_FALSE(
      AccountStore::open(file.fileName(), std::make_shared<Argon2idHasher>(kMinimumHash), error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(ServerLinkRequestsTest, ParsesRequestsWithDroppedTrailingFields) {
  const auto login = ParseServerLinkRequest({"yanzheng", "ann"});
  ASSERT_TRUE(login);
  EXPECT_EQ(login->kind, ServerLinkRequest::Kind::Verify);
  EXPECT_EQ(login->password, "");

  const auto registration = ParseServerLinkRequest({"zhuce", "ann", "pw", "", "138"});
  ASSERT_TRUE(registration);
  EXPECT_EQ(registration->registration.telephone, "138");
  EXPECT_EQ(registration->registration.address, "");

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
  const QStringList unknown = AnswerMarkups(config, "钻石会员");
  EXPECT_EQ(unknown.size(), 13);
  EXPECT_EQ(unknown.count("0"), 12);
}

}  // namespace
}  // namespace tarvelo::admin::server
