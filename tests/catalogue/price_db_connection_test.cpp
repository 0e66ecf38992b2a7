/*
 * Opens Access files through PriceDbConnection and checks the reason it gives when one is refused.
 * Fixture files cover passwords, formats and table names; damaged files are made from a good one
 * by changing or cutting its bytes. A failed open must leave the connection closed, even if it was
 * open before.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "catalogue/price_db_connection.h"
#include "mdb_fixtures.h"

namespace {

using tarvelo::PriceDbConnection;
using tarvelo::PriceDbOpenFailure;

TEST(PriceDbConnection, ChecksTheDatabasePassword) {
  struct Case {
    const char* file;
    const char* password;
    PriceDbOpenFailure failure;
  };
  // The password has to match exactly: other case or a trailing blank is wrong, and so is an empty
  // one for a protected file.
  const Case cases[] = {
      {"jet4-2000-password.mdb", "password", PriceDbOpenFailure::kNone},
      {"jet4-2003-password.mdb", "password", PriceDbOpenFailure::kNone},
      {"jet4-2000-password.mdb", "wrong", PriceDbOpenFailure::kWrongPassword},
      {"jet4-2003-password.mdb", "", PriceDbOpenFailure::kWrongPassword},
      {"jet4-2003-password.mdb", "PASSWORD", PriceDbOpenFailure::kWrongPassword},
      {"jet4-2003-password.mdb", "password ", PriceDbOpenFailure::kWrongPassword},
      {"jet4-2003-nopassword.mdb", "", PriceDbOpenFailure::kNone},
      // Like the engine, a file without a password opens whatever password is given.
      {"jet4-2003-nopassword.mdb", "438260195qbtwx", PriceDbOpenFailure::kNone},
      {"jet3-1997-types.mdb", "", PriceDbOpenFailure::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " / " + c.password);
    // A new connection for each case, so that isOpen speaks of this open alone.
    PriceDbConnection connection;
    const auto result =
        connection.OpenConnection(MdbFixture(c.file), QString::fromUtf8(c.password));
    EXPECT_EQ(result.failure, c.failure) << result.message.toStdString();
    EXPECT_EQ(connection.isOpen(), c.failure == PriceDbOpenFailure::kNone);
  }
}

TEST(PriceDbConnection, NeverShowsAPasswordInItsMessage) {
  PriceDbConnection connection;
  // The guess is a string unlikely to occur in a message by chance, so finding it would mean that
  // the password was copied there.
  const auto result = connection.OpenConnection(MdbFixture("jet4-2003-password.mdb"), "guess-7Qz");
  EXPECT_FALSE(result.message.isEmpty());
  EXPECT_FALSE(result.message.contains(QStringLiteral("guess-7Qz")));
}

TEST(PriceDbConnection, ReportsTheFormatAndTables) {
  PriceDbConnection connection;
  ASSERT_TRUE(connection.OpenConnection(MdbFixture("jet3-1997-types.mdb"), {}));
  EXPECT_EQ(connection.jetVersion(), 3);
  // The order of the names is compared too.
  EXPECT_EQ(connection.tableNames(), (QStringList{"Table1", "Table2", "Table3", "Table4"}));
  // Opens a second file on the same object without closing the first; the version and the names
  // must then be those of the new file.
  ASSERT_TRUE(connection.OpenConnection(MdbFixture("jet4-2003-unicode.mdb"), {}));
  EXPECT_EQ(connection.jetVersion(), 4);
  EXPECT_EQ(connection.tableNames(), QStringList{"Table"});
}

// Damaged files of every kind fail with a reason and leave the connection closed.
TEST(PriceDbConnection, RefusesFilesThatAreNotWholeDatabases) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile source(MdbFixture("jet4-2003-types.mdb"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  // The variants below start as copies of these bytes, and a change to one leaves the others as
  // they were.
  const QByteArray whole = source.readAll();

  QByteArray foreignVersion = whole;
  foreignVersion[0x14] = 0x02;  // the version byte of a later (.accdb) format
  QByteArray wrongSignature = whole;
  wrongSignature[5] = 'X';
  QByteArray brokenCatalogue = whole;
  // Overwrites bytes 8192 to 12287, the third page of 4096 bytes. Size and header stay valid, so
  // the damage shows when the catalogue is read.
  brokenCatalogue.replace(2 * 4096, 4096, QByteArray(4096, '\x5A'));
  // The first property blob of the catalogue with a block length of zero: libmdb alone would
  // loop for ever on it.
  QByteArray endlessProperties = whole;
  const qsizetype blob = endlessProperties.indexOf(QByteArray("MR2\0", 4));
  // indexOf gives -1 when the marker is absent, and the replacement would then hit bytes that have
  // nothing to do with it.
  ASSERT_GT(blob, 0);
  // Skips the four marker bytes and clears the length behind them.
  endlessProperties.replace(blob + 4, 4, QByteArray(4, '\0'));

  struct Case {
    const char* name;
    QByteArray bytes;
    PriceDbOpenFailure failure;
  };
  // The header case keeps exactly one page of 4096 bytes, so its size alone looks plausible; the
  // cut case lacks the last 100 bytes and ends within a page.
  const Case cases[] = {
      {"empty file", QByteArray(), PriceDbOpenFailure::kUnreadable},
      {"text file", QByteArray("Provider=Microsoft.Jet.OLEDB.4.0\n"),
       PriceDbOpenFailure::kUnreadable},
      {"header page only", whole.first(4096), PriceDbOpenFailure::kUnreadable},
      {"cut inside a page", whole.first(whole.size() - 100), PriceDbOpenFailure::kUnreadable},
      {"later format", foreignVersion, PriceDbOpenFailure::kUnreadable},
      {"no signature", wrongSignature, PriceDbOpenFailure::kUnreadable},
      {"catalogue overwritten", brokenCatalogue, PriceDbOpenFailure::kUnreadable},
      {"endless property blob", endlessProperties, PriceDbOpenFailure::kUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.filePath(QStringLiteral("damaged.mdb"));
    QFile target(path);
    // The cases share one path. Truncating keeps the tail of a longer case out of a shorter one.
    ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    target.write(c.bytes);
    // Closed before the open below, so that the bytes are on disk and not in QFile's buffer.
    target.close();
    PriceDbConnection connection;
    const auto result = connection.OpenConnection(path, {});
    EXPECT_EQ(result.failure, c.failure) << result.message.toStdString();
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(connection.isOpen());
  }

  PriceDbConnection connection;
  // An absent file has a failure of its own, apart from the unreadable ones above.
  const auto missing = connection.OpenConnection(folder.filePath(QStringLiteral("none.mdb")), {});
  EXPECT_EQ(missing.failure, PriceDbOpenFailure::kMissing);
}

TEST(PriceDbConnection, AFailedReopenClosesTheEarlierConnection) {
  PriceDbConnection connection;
  ASSERT_TRUE(connection.OpenConnection(MdbFixture("jet4-2003-password.mdb"), "password"));
  // The same file with a wrong password: the reopen fails although the connection already had it
  // open.
  EXPECT_FALSE(connection.OpenConnection(MdbFixture("jet4-2003-password.mdb"), "nope"));
  EXPECT_FALSE(connection.isOpen());
  // A null handle, so callers cannot go on reading through the database opened before.
  EXPECT_EQ(connection.database(), nullptr);
}

}  // namespace
