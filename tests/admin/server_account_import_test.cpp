/*
 * Checks how accounts from a JSON file enter the account database. Opening the database looks for
 * the file in the root folder, stores its accounts, logs one line and renames the file, so a test
 * writes the file before it opens the database. The parameterised tests run on both SQLite and
 * PostgreSQL; the last test calls the import directly on a database that fails. A refused or
 * failed import must leave the file in its place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "account_database_fixture.h"
#include "admin/server/account_file_import.h"
#include "admin/server/account_store.h"

namespace tarvelo::admin::server {
namespace {

using testing::AccountBackend;

// A file that cannot be opened and an empty one both give empty bytes, so tests that care whether
// the file is there ask QFile::exists as well.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when this returns, so its bytes are written out before a test opens the
// database. A failed ASSERT ends only this helper, not the test that called it.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// An account file as the earlier servers wrote it.
QByteArray AccountFile(const QList<AccountRecord>& accounts) {
  QJsonArray entries;
  for (const AccountRecord& a : accounts) {
    entries.append(QJsonObject{{"name", a.name},
                               {"passwordHash", QString::fromLatin1(a.passwordHash)},
                               {"level", a.level},
                               {"qq", a.qq},
                               {"telephone", a.telephone},
                               {"address", a.address},
                               {"registered", a.registered}});
  }
  return QJsonDocument(QJsonObject{{"accounts", entries}}).toJson();
}

// The map is keyed by the exact name, so ann and Ann stay two entries. If forEach fails, the test
// is marked as failed and the caller still gets the accounts read so far.
QHash<QString, AccountRecord> Stored(AccountDatabase& database) {
  QHash<QString, AccountRecord> stored;
  QString error;
  EXPECT_TRUE(database.forEach([&](const AccountRecord& a) { stored.insert(a.name, a); }, error))
      << error.toStdString();
  return stored;
}

class AccountImportTest : public testing::AccountDatabaseTest {
 protected:
  QString file() const { return AccountFilePath(root()); }
};

INSTANTIATE_TEST_SUITE_P(Stores, AccountImportTest,
                         ::testing::Values(AccountBackend::Sqlite, AccountBackend::Postgres),
                         testing::AccountDatabaseTest::Name);

TEST_P(AccountImportTest, KeepsEveryNameHashLevelAndField) {
  const Argon2idHasher hasher(kMinimumHash);
  // Only demo has a hash made from a real password, for the login below; entries such as h2 show
  // that hashes are taken over without a check of their form. Names that differ in case, outer
  // spaces or the code points of ü must stay separate accounts, and quotes, SQL and placeholders
  // such as %1 or $1 must arrive as plain text. An unknown level and a registration time that is
  // no date are kept too.
  const QList<AccountRecord> accounts = {
      {"demo", hasher.hash("demo"), "金牌会员", "10001", "13800000000", "北京市海淀区 1 号",
       "2013-05-30T16:00:00Z"},
      {"ann", "$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA", "普通会员", "", "", "", ""},
      {"Ann", "h2", "银牌会员", "", "", "", "2020-01-01T00:00:00Z"},
      {" spaced name ", "h3", "普通会员", "q", "t", "a", "r"},
      {"quote\"s and 'apostrophes'", "h4", "普通会员", "", "", "", ""},
      {"back\\slash\ttab\nnew line", "h5", "普通会员", "", "", "", ""},
      {"'; DROP TABLE accounts; --", "h6", "普通会员", "", "", "", ""},
      {"%1 %2 ?", "h7", "普通会员", "%1", "$1", "?", ""},
      {QString::fromUtf8("emoji \xF0\x9F\x98\x80"), "h8", "普通会员", "", "", "", ""},
      {QString::fromUtf8("\xC3\xBC"), "h9", "普通会员", "", "", "", ""},    // ü, one code point
      {QString::fromUtf8("u\xCC\x88"), "h10", "普通会员", "", "", "", ""},  // ü, two: another name
      {QString(300, QChar(0x957F)), "h11", "没有这个等级", "", "", "", ""},
  };
  const QByteArray original = AccountFile(accounts);
  Write(file(), original);

  QStringList logged;
  auto database = openDatabase([&](const QString& line) { logged.append(line); });
  ASSERT_TRUE(database);
  const QHash<QString, AccountRecord> stored = Stored(*database);
  // The equal count rules out merged or extra accounts. In the loop, value() gives a default
  // record for a name that is not there, so a lost account fails the comparison.
  EXPECT_EQ(stored.size(), accounts.size());
  for (const AccountRecord& account : accounts) {
    EXPECT_EQ(stored.value(account.name), account) << account.name.toStdString();
  }
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].contains("imported 12 account(s)")) << logged[0].toStdString();
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_EQ(Contents(file() + ".imported"), original);

  // The imported hash logs in, and the import happens once.
  logged.clear();
  QString error;
  // By now the file has been renamed, so this second opening finds nothing to import, and the log
  // must stay empty.
  auto store = AccountStore::open(openDatabase([&](const QString& line) { logged.append(line); }),
                                  std::make_shared<Argon2idHasher>(kMinimumHash), error);
  ASSERT_TRUE(store) << error.toStdString();
  EXPECT_EQ(store->verify("demo", "demo"), "金牌会员");
  EXPECT_EQ(store->database().count(), accounts.size());
  EXPECT_TRUE(logged.isEmpty());
}

TEST_P(AccountImportTest, DamagedFilesRefuseToStartAndLoseNothing) {
  // Accounts are counted from 1 in the messages: the number 7 is the second entry of its list,
  // hence "account 2 of 2". Some cases begin with a valid account, to show that it is not stored
  // when a later one is refused.
  const struct {
    QByteArray json;
    const char* why;
  } cases[] = {
      {"not json", "not an account file"},
      {R"({"accounts": [{"name": "a", "passwordHash": "h"})", "not an account file"},  // cut short
      {"[]", "no list of accounts"},
      {R"({"accounts": {}})", "no list of accounts"},
      {R"({"accounts": [{"name": "a", "passwordHash": "h"}, 7]})", "account 2 of 2 is no object"},
      {R"({"accounts": [{"passwordHash": "h"}]})", "has no name"},
      {R"({"accounts": [{"name": "a"}]})", "(a) has no password hash"},
      {R"({"accounts": [{"name": "a", "passwordHash": "h", "level": 3}]})", "no text"},
      {R"({"accounts": [{"name": "a", "passwordHash": "h"}, {"name": "a", "passwordHash": "i"}]})",
       "(a) repeats a name"},
  };
  // All cases share one root folder and database. A refused file stays where it is, and the next
  // case writes over it.
  for (const auto& c : cases) {
    Write(file(), c.json);
    QString error;
    EXPECT_FALSE(OpenAccountDatabase(
        root(), location(), [](const QString&) {}, error))
        << c.json.toStdString();
    EXPECT_TRUE(error.contains(file()) && error.contains(c.why)) << error.toStdString();
    EXPECT_EQ(Contents(file()), c.json);
    EXPECT_FALSE(QFile::exists(file() + ".imported"));
  }
  // The last bad file is still there and would make this opening fail as well.
  QFile::remove(file());
  EXPECT_EQ(openDatabase()->count(), 0);  // not even the valid first entries
}

TEST_P(AccountImportTest, AFileLeftByAnInterruptedImportKeepsWhatIsStored) {
  const AccountRecord ann{"ann", "stored hash", "金牌会员", "", "", "", ""};
  Write(file(), AccountFile({ann}));
  ASSERT_TRUE(openDatabase());
  // Kept to show below that the second import does not write over the renamed file of the first.
  const QByteArray firstImport = Contents(file() + ".imported");

  // The stored account has changed since; the file came back with it and one more.
  const AccountRecord bob{"bob", "h", "普通会员", "", "", "", ""};
  // Here ann has another hash and level than the stored account, which must win, and bob is new:
  // one account imported, one kept.
  Write(file(), AccountFile({{"ann", "old hash", "普通会员", "", "", "", ""}, bob}));
  QStringList logged;
  auto database = openDatabase([&](const QString& line) { logged.append(line); });
  ASSERT_TRUE(database);
  const auto stored = Stored(*database);
  EXPECT_EQ(stored.value("ann"), ann);
  EXPECT_EQ(stored.value("bob"), bob);
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].contains("imported 1 account(s)") &&
              logged[0].contains("1 kept as already stored"))
      << logged[0].toStdString();
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_EQ(Contents(file() + ".imported"), firstImport);
  // As the name ending in .imported is taken, the second file gets a longer name that starts with
  // it, so both files survive.
  EXPECT_EQ(QDir(root()).entryList({"accounts.json.imported-*"}).size(), 1);
}

TEST_P(AccountImportTest, ANameWithANulCharacterIsKeptOrRefused) {
  // Put together from pieces because a plain C string would end at the NUL. The name has three
  // characters, and the file also holds an account a, the name that would result if the text were
  // cut at the NUL.
  const AccountRecord odd{QStringLiteral("a") + QChar(0) + "b", "h", "普通会员", "", "", "", ""};
  Write(file(), AccountFile({{"a", "h", "普通会员", "", "", "", ""}, odd}));
  QString error;
  auto database = OpenAccountDatabase(
      root(), location(), [](const QString&) {}, error);
  // SQLite stores the full name with the NUL inside, so here the account must come back unchanged.
  if (GetParam() == AccountBackend::Sqlite) {
    ASSERT_TRUE(database) << error.toStdString();
    EXPECT_EQ(Stored(*database).value(odd.name), odd);
  } else {
    // PostgreSQL text cannot hold it: refused rather than stored as "a", which is taken.
    EXPECT_FALSE(database);
    EXPECT_TRUE(error.contains("NUL")) << error.toStdString();
    EXPECT_TRUE(QFile::exists(file()));
  }
}

// A database whose import fails.
class FailingImport : public AccountDatabase {
 public:
  // The other methods only satisfy the interface with empty results; import is the one whose
  // outcome the test depends on.
  QString location() const override { return "failing"; }
  std::optional<AccountRecord> find(const QString&, QString&) override { return {}; }
  AccountWrite insert(const AccountRecord&) override { return {}; }
  AccountWrite replaceHash(const QString&, const QByteArray&, const QByteArray&) override {
    return {};
  }
  AccountWrite setHash(const QString&, const QByteArray&) override { return {}; }
  AccountWrite setLevel(const QString&, const QString&) override { return {}; }
  AccountWrite remove(const QString&) override { return {}; }
  bool forEach(const std::function<void(const AccountRecord&)>&, QString&) override { return true; }
  qsizetype count() override { return 0; }
  std::optional<qsizetype> import(const QList<AccountRecord>&, QString& error) override {
    // A failure is reported by the empty optional together with the reason in error.
    error = "disk full";
    return std::nullopt;
  }
};

TEST(AccountFileImportTest, AFailedImportLeavesTheFileWhereItIs) {
  QTemporaryDir root;
  const QByteArray json = AccountFile({{"ann", "h", "普通会员", "", "", "", ""}});
  Write(AccountFilePath(root.path()), json);
  FailingImport database;
  bool logged = false;
  QString error;
  // The reason must come through unchanged. The log line and the renaming belong to a successful
  // import only, so neither may have happened here, and the accounts can be imported at a later
  // start.
  EXPECT_FALSE(ImportAccountFile(
      root.path(), database, [&](const QString&) { logged = true; }, error));
  EXPECT_EQ(error, "disk full");
  EXPECT_FALSE(logged);
  EXPECT_EQ(Contents(AccountFilePath(root.path())), json);
}

}  // namespace
}  // namespace tarvelo::admin::server
