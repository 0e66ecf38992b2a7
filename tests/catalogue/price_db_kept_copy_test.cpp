#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_conversion.h"
#include "catalogue/price_db_record_set.h"
#include "catalogue/sqlite_handle.h"
#include "mdb_fixtures.h"

namespace {

using tarvelo::PriceDbConnection;
using tarvelo::PriceDbOpenFailure;
using tarvelo::PriceDbOpenOptions;

// The program's own copy of a price database in a folder of its own, opened the way the program
// opens it: converted copy kept.
class KeptCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    place("jet4-2003-password.mdb");
  }

  void place(const char* fixture) {
    QFile::remove(path());
    ASSERT_TRUE(QFile::copy(MdbFixture(fixture), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
  }

  QString path() const { return folder_.filePath(QStringLiteral("vemtukolvex.mdb")); }

  QStringList keptCopies() const {
    return QDir(folder_.path())
        .entryList({QStringLiteral("vemtukolvex.mdb.*.sqlite")}, QDir::Files);
  }

  static PriceDbOpenOptions Keeping(const QString& converter = {}) {
    PriceDbOpenOptions options;
    options.keepConvertedCopy = true;
    options.converter.program = converter;
    return options;
  }

  // A converter that cannot run: an open that still succeeds came from the kept copy.
  QString absentConverter() const { return folder_.filePath(QStringLiteral("no-converter")); }

  // The second value column of Table1, row by row, as the record set reads it.
  static QStringList Data(const PriceDbConnection& connection) {
    tarvelo::PriceDbRecordSet records;
    records.AttachRecordSet(connection);
    QStringList values;
    if (!records.OpenTable(QStringLiteral("Table1"))) return values;
    for (bool row = records.MoveFirst(); row; row = records.MoveNext()) {
      QString text;
      if (records.ReadText(QStringLiteral("Data"), text)) values.append(text);
    }
    return values;
  }

  QTemporaryDir folder_;
};

const QStringList kRows{"One", "Two", "Three"};

TEST_F(KeptCopyTest, ASecondOpenOfTheSameFileNeedsNoConversion) {
  PriceDbConnection first(Keeping());
  ASSERT_TRUE(first.OpenConnection(path(), "password"));
  EXPECT_EQ(keptCopies().size(), 1);

  PriceDbConnection second(Keeping(absentConverter()));
  const auto reopened = second.OpenConnection(path(), "password");
  ASSERT_TRUE(reopened) << reopened.message.toStdString();
  EXPECT_EQ(Data(second), kRows);
  EXPECT_EQ(second.tableNames(), first.tableNames());
  EXPECT_EQ(second.jetVersion(), 4);
  // The password is checked against the file, not remembered with the copy.
  EXPECT_EQ(second.OpenConnection(path(), "wrong").failure, PriceDbOpenFailure::kWrongPassword);
}

TEST_F(KeptCopyTest, AChangedFileIsConvertedAgainAndTheOldCopyGoes) {
  PriceDbConnection connection(Keeping());
  ASSERT_TRUE(connection.OpenConnection(path(), "password"));
  const QStringList before = keptCopies();

  place("jet4-2000-password.mdb");  // same rows, another file
  PriceDbConnection withoutConverter(Keeping(absentConverter()));
  EXPECT_FALSE(withoutConverter.OpenConnection(path(), "password"));

  ASSERT_TRUE(connection.OpenConnection(path(), "password"));
  EXPECT_EQ(Data(connection), kRows);
  ASSERT_EQ(keptCopies().size(), 1);
  EXPECT_NE(keptCopies(), before);
}

// A copy under the kept name that is damaged, or was not written by the converter, is replaced
// by a fresh conversion and never queried.
TEST_F(KeptCopyTest, ACopyThatIsNotTheConvertersIsConvertedAgain) {
  struct Case {
    const char* name;
    const char* sql;  // run on a new SQLite file at the kept name; null: garbage bytes
  };
  const Case cases[] = {
      {"garbage", nullptr},
      {"another program's database",
       "CREATE TABLE Table1 (Data TEXT); INSERT INTO Table1 "
       "VALUES ('planted')"},
      {"a view planted beside the tables",
       "PRAGMA application_id = 1414939714; PRAGMA user_version = 1;"
       "CREATE TABLE Table1 (Data TEXT); CREATE VIEW planted AS SELECT 1"},
  };
  PriceDbConnection connection(Keeping());
  ASSERT_TRUE(connection.OpenConnection(path(), "password"));
  const QString kept = folder_.filePath(keptCopies().value(0));
  connection.CloseConnection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(kept);
    if (c.sql) {
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open(QFile::encodeName(kept).constData(), &raw), SQLITE_OK);
      tarvelo::SqliteDatabase planted(raw);
      ASSERT_EQ(sqlite3_exec(raw, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      QFile garbage(kept);
      ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
      garbage.write(QByteArray(8192, '\x5A'));
    }
    const auto result = connection.OpenConnection(path(), "password");
    ASSERT_TRUE(result) << result.message.toStdString();
    EXPECT_EQ(Data(connection), kRows);
    EXPECT_EQ(keptCopies(), QStringList{QFileInfo(kept).fileName()});
  }
}

TEST_F(KeptCopyTest, OnlyTheProgramsOwnOpenKeepsACopy) {
  PriceDbConnection connection;
  ASSERT_TRUE(connection.OpenConnection(path(), "password"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"vemtukolvex.mdb"});
}

// A conversion whose copy cannot be written (a full disk, at once or midway) fails and leaves the
// file that was at the copy's path whole, never a part of the new copy.
TEST(ConvertJetToSqlite, AFailedWriteLeavesTheFileThatWasThere) {
  for (const rlim_t writable : {rlim_t{0}, rlim_t{4096}}) {
    SCOPED_TRACE(writable);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("copy.sqlite"));
    const QByteArray before(20000, 'k');
    QFile old(copy);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(before);
    old.close();

    // Writes past `writable` bytes of a file fail as on a full disk, instead of stopping the
    // process. The copy of this file takes two pages of 4 KiB.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = writable;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<tarvelo::ConversionFailure> failure =
        tarvelo::ConvertJetToSqlite(MdbFixture("jet4-2003-password.mdb"), copy);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->copyNotWritten);
    EXPECT_TRUE(failure->reason.contains(QStringLiteral("cannot be written")))
        << failure->reason.toStdString();
    QFile after(copy);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"copy.sqlite"});
  }
}

}  // namespace
