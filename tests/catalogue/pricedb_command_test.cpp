/*
 * Runs the admin program as a child process and checks what a user of its pricedb command would
 * see: exit status, standard output and standard error. Admin starts the program and collects all
 * three in an AdminRun. The dump and info tests read fixtures, while the build tests write CSV
 * files to a temporary folder, turn them into a database and dump it again. Where quoting matters,
 * the output is parsed back with ParseCsv, so values are compared instead of their CSV spelling.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "mdb_fixtures.h"

namespace {

struct AdminRun {
  int status = -1;
  QString out;
  QString err;
};

// Puts pricedb in front, so callers pass only the subcommand and its arguments. QProcess hands
// them over as a list without a shell, so spaces, quotes and Chinese names need no escaping.
AdminRun Admin(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TARVELO_ADMIN_PATH), QStringList{"pricedb"} + arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// The file is closed when this returns, so its bytes are there for the child process. A failed
// assertion leaves only this helper; the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(PriceDbCommand, DumpsATableAsCsvOfTheTextReads) {
  const AdminRun run = Admin({"dump", MdbFixture("jet4-2003-types.mdb"), "--table", "Table1"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out,
            QStringLiteral("A,B,C,D,E,F,G,H,I\r\n"
                           "abcdefg,hijklmnop,2,222,333333333,444.555,1974/9/21,3.5,True\r\n"
                           "a,b,0,0,0,0,1981/12/12,0,False\r\n"));
}

TEST(PriceDbCommand, DumpQuotesWhatCsvMustQuote) {
  const AdminRun run = Admin({"dump", MdbFixture("jet4-2003-unicode.mdb"), "--table", "Table"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Row 8 holds quotes, commas and a line break; parsed back it equals the independent reading.
  EXPECT_EQ(ParseCsv(run.out), MdbExport(MdbFixture("jet4-2003-unicode.mdb"), "Table"));
}

TEST(PriceDbCommand, DumpsEveryTableInBlocks) {
  const AdminRun run = Admin({"dump", MdbFixture("jet3-1997-types.mdb")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("[Table1]\r\nA,B,C,D,E,F,G,H,I\r\n")));
  // The leading empty line separates a block from the one before it. Tables without rows still get
  // their heading.
  for (const char* table : {"[Table2]\r\n", "[Table3]\r\n", "[Table4]\r\n"}) {
    EXPECT_TRUE(run.out.contains(QStringLiteral("\r\n\r\n") + QLatin1String(table))) << table;
  }
}

TEST(PriceDbCommand, InfoShowsFormatAndTables) {
  const AdminRun jet3 = Admin({"info", MdbFixture("jet3-1997-types.mdb")});
  EXPECT_EQ(jet3.status, 0);
  EXPECT_EQ(jet3.out, QStringLiteral("format: Jet 3\nversion: (none)\ntables:\n  Table1\t2 rows\n"
                                     "  Table2\t0 rows\n  Table3\t0 rows\n  Table4\t0 rows\n"));
  const AdminRun jet4 =
      Admin({"info", MdbFixture("jet4-2000-password.mdb"), "--password", "password"});
  EXPECT_EQ(jet4.status, 0);
  EXPECT_TRUE(jet4.out.startsWith(QStringLiteral("format: Jet 4\n"))) << jet4.out.toStdString();
  EXPECT_TRUE(jet4.out.contains(QStringLiteral("  Table1\t3 rows\n")));
}

TEST(PriceDbCommand, FailuresHaveTheirExitStatusAndAMessage) {
  QTemporaryDir folder;
  const QString notADatabase = folder.filePath(QStringLiteral("notes.mdb"));
  WriteFile(notADatabase, "just some text\n");
  // Table1's definition (page 24) pointing its usage map at a row that is not there: the reader
  // would crash on it.
  const QString damaged = folder.filePath(QStringLiteral("damaged.mdb"));
  QFile access(MdbFixture("jet4-2003-types.mdb"));
  ASSERT_TRUE(access.open(QIODevice::ReadOnly));
  QByteArray bytes = access.readAll();
  // With pages of 4096 bytes, page 24 starts at byte 98304, and the byte changed here is 98359.
  bytes[24 * 4096 + 0x37] = '\xFF';
  WriteFile(damaged, bytes);
  struct Case {
    const char* name;
    QStringList arguments;
    int status;
  };
  // Status 2 covers a password that does not open the file and a command without a file; status 1
  // covers files and tables that cannot be read. none.ini is never created, so that case runs with
  // the default password, which does not fit the fixture.
  const QList<Case> cases = {
      {"wrong password", {"info", MdbFixture("jet4-2003-password.mdb"), "--password", "x"}, 2},
      {"setting used when no password given",
       {"dump", MdbFixture("jet4-2003-password.mdb"), "--config", folder.filePath("none.ini")},
       2},
      {"not a database", {"dump", notADatabase}, 1},
      {"damaged page map, dump", {"dump", damaged}, 1},
      {"damaged page map, info", {"info", damaged}, 1},
      {"missing file", {"info", folder.filePath(QStringLiteral("none.mdb"))}, 1},
      {"unknown table", {"dump", MdbFixture("jet4-2003-types.mdb"), "--table", "Nope"}, 1},
      {"no file named", {"info"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdminRun run = Admin(c.arguments);
    EXPECT_EQ(run.status, c.status);
    // Nothing may be printed before a failure, or a redirected dump would leave a file that looks
    // like a result.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());
  }
}

TEST(PriceDbCommand, ABuiltFileReadsBackWithTheConfiguredPassword) {
  QTemporaryDir folder;
  const QString csv = folder.filePath(QStringLiteral("csv"));
  ASSERT_TRUE(QDir().mkpath(csv));
  // This value is what info later prints as the version.
  WriteFile(csv + QStringLiteral("/vemtudat.csv"), "数据库\r\n1305.5\r\n");
  // The file name without its ending becomes the table name. The first row has a quoted field with
  // doubled quotes, a comma and a line break; the second has an apostrophe and an empty price,
  // which must come back empty.
  WriteFile(csv + QStringLiteral("/手机表.csv"),
            "机型,系统,价格,简介\r\n"
            "诺基亚 N8,Symbian,2999,\"带 \"\"逗号, 引号\"\" 和\r\n换行\"\r\n"
            "O'Neil 一号,Android,,It's\r\n");
  const QString config = folder.filePath(QStringLiteral("tarvelo.ini"));
  WriteFile(config, "[security]\nPriceDbPassword=s3cret\n");
  const QString mdb = folder.filePath(QStringLiteral("out.mdb"));

  const AdminRun build = Admin({"build", csv, mdb, "--config", config});
  ASSERT_EQ(build.status, 0) << build.err.toStdString();
  EXPECT_EQ(Admin({"info", mdb}).status, 2);  // not the default password

  const AdminRun info = Admin({"info", mdb, "--config", config});
  EXPECT_EQ(info.status, 0) << info.err.toStdString();
  EXPECT_TRUE(info.out.contains(QStringLiteral("version: 1305.5\n"))) << info.out.toStdString();
  // The CSV has four physical lines, but one is the header and the quoted line break joins two
  // others into one row, which leaves 2.
  EXPECT_TRUE(info.out.contains(QStringLiteral("  手机表\t2 rows\n")));

  const AdminRun dump = Admin({"dump", mdb, "--password", "s3cret", "--table", "手机表"});
  EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
  EXPECT_EQ(ParseCsv(dump.out),
            (QList<QStringList>{
                {"机型", "系统", "价格", "简介"},
                {"诺基亚 N8", "Symbian", "2999", "带 \"逗号, 引号\" 和\r\n换行"},
                {"O'Neil 一号", "Android", "", "It's"},
            }));
}

// Memo values come back whole: with zero characters inside, and over several pages.
TEST(PriceDbCommand, MemoValuesReadBackWhole) {
  QTemporaryDir folder;
  const QString csv = folder.filePath(QStringLiteral("csv"));
  ASSERT_TRUE(QDir().mkpath(csv));
  // 303 characters with a zero as the second one: code that stops at a zero would return only the
  // first character.
  const QString withZero =
      QStringLiteral("前") + QChar(0) + QStringLiteral("后") + QString(300, QLatin1Char('x'));
  const QString long1 = QString(3000, QChar(u'价'));
  QString long2;
  // Running numbers make every stretch of the text different, so a lost, repeated or swapped page
  // would show. The result is 28890 characters long and contains commas, hence the quotes around
  // it in the CSV.
  for (int i = 0; i < 5000; ++i) long2 += QString::number(i) + QStringLiteral("号,");
  WriteFile(
      csv + QStringLiteral("/简介表.csv"),
      (QStringLiteral("简介\r\n\"%1\"\r\n%2\r\n\"%3\"\r\n").arg(withZero, long1, long2)).toUtf8());
  const QString mdb = folder.filePath(QStringLiteral("memo.mdb"));
  const AdminRun build = Admin({"build", csv, mdb, "--password", ""});
  ASSERT_EQ(build.status, 0) << build.err.toStdString();

  const AdminRun dump = Admin({"dump", mdb, "--password", "", "--table", "简介表"});
  ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
  EXPECT_EQ(ParseCsv(dump.out), (QList<QStringList>{{"简介"}, {withZero}, {long1}, {long2}}));
}

}  // namespace
