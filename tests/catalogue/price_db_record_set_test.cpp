/*
 * Exercises PriceDbRecordSet on real Access fixtures: walking rows, reading columns by name,
 * searching, bound conditions, LIKE patterns and the messages for failed opens. The RecordSetTest
 * fixture opens one connection and attaches one record set to it; tests then open a table or a
 * selection, move the cursor and read at its position. Failed opens return false and pass their
 * description to a callback, which the tests collect in a list. The attachment outlasts closing
 * and reopening the connection, so tests switch files without attaching again.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "mdb_fixtures.h"

namespace {

using tarvelo::PriceDbConnection;
using tarvelo::PriceDbRecordSet;

// Table1 of the password fixtures: (ID, Data) = (1, One), (2, Two), (3, Three).
// Table of the Unicode fixture: (ID, Unicode); row 8 holds every printable ASCII character,
// among them ' % _ * ? and [.
class RecordSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(connection_.OpenConnection(MdbFixture("jet4-2003-password.mdb"), "password"));
    ASSERT_TRUE(records_.AttachRecordSet(connection_));
  }

  // Reopens the same connection object on another file. records_ stays attached to it and needs
  // only a new OpenTable or Select.
  void openUnicode() {
    ASSERT_TRUE(connection_.OpenConnection(MdbFixture("jet4-2003-unicode.mdb"), {}));
  }

  // Drops the result of ReadText, so a failed read and an empty value both come back as an empty
  // text. Tests that must tell them apart call ReadText themselves.
  QString read(const QString& column) {
    QString text;
    records_.ReadText(column, text);
    return text;
  }

  // The IDs of the result, walked the way the browsing windows walk it.
  QStringList walkIds() {
    QStringList ids;
    // The result of MoveFirst is ignored and the body runs before any check. An empty result
    // therefore makes one pass, and a filled one makes an extra pass after its last row; both read
    // an empty ID, which is skipped. Three rows give four passes and three IDs.
    records_.MoveFirst();
    do {
      const QString id = read(QStringLiteral("ID"));
      if (!id.isEmpty()) ids.append(id);
    } while (records_.MoveNext());
    return ids;
  }

  // Members are destroyed in reverse order, so records_ goes first, while the connection it is
  // attached to and the list its callback appends to still exist. Keep this order.
  QStringList errors_;
  PriceDbConnection connection_;
  PriceDbRecordSet records_{[this](const QString& description) { errors_.append(description); }};
};

TEST_F(RecordSetTest, TheWalkSeesEveryRowThenOneEmptyPass) {
  ASSERT_TRUE(records_.OpenTable(QStringLiteral("Table1")));
  ASSERT_TRUE(records_.MoveFirst());
  QStringList seen;
  int passes = 0;
  do {
    ++passes;
    seen.append(read(QStringLiteral("Data")));
  } while (records_.MoveNext());
  EXPECT_EQ(seen, (QStringList{"One", "Two", "Three", ""}));
  // MoveNext succeeds when it steps from the last row to the end and fails only on the call after
  // that. Callers have to cope with one pass that reads nothing.
  EXPECT_EQ(passes, 4);
  // Past the end: the move fails, reads are false and empty the caller's text.
  EXPECT_FALSE(records_.MoveNext());
  QString text = QStringLiteral("left over");
  EXPECT_FALSE(records_.ReadText(QStringLiteral("Data"), text));
  EXPECT_TRUE(text.isEmpty());
  // MoveFirst goes back to the first row.
  ASSERT_TRUE(records_.MoveFirst());
  EXPECT_EQ(read(QStringLiteral("ID")), QStringLiteral("1"));
  // Running off the end and reading there are ordinary outcomes and must not reach the error
  // callback.
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(RecordSetTest, ReadTextFailsForUnknownColumnsAndFindsNamesWhateverTheirCase) {
  ASSERT_TRUE(records_.OpenTable(QStringLiteral("Table1")));
  // The text is filled beforehand to show that a failed read clears it, so a value from an earlier
  // row cannot be taken for this one.
  QString text = QStringLiteral("left over");
  EXPECT_FALSE(records_.ReadText(QStringLiteral("Nope"), text));
  EXPECT_TRUE(text.isEmpty());
  // No MoveFirst came before this: OpenTable already leaves the cursor on the first row.
  EXPECT_TRUE(records_.ReadText(QStringLiteral("dATA"), text));
  EXPECT_EQ(text, QStringLiteral("One"));
}

TEST_F(RecordSetTest, AnEmptyResultHasNoFirstRow) {
  // A selection that matches nothing still opens successfully. Only rowCount and MoveFirst show
  // that it is empty.
  ASSERT_TRUE(records_.Select(QStringLiteral("Table1"), QStringLiteral("Data = ?"), {"Four"}));
  EXPECT_EQ(records_.rowCount(), 0);
  EXPECT_FALSE(records_.MoveFirst());
  EXPECT_TRUE(read(QStringLiteral("Data")).isEmpty());
  EXPECT_FALSE(records_.MoveNext());
}

TEST_F(RecordSetTest, FindFirstSearchesForwardFromTheCurrentRow) {
  ASSERT_TRUE(records_.OpenTable(QStringLiteral("Table1")));
  ASSERT_TRUE(records_.FindFirst(QStringLiteral("Data"), QStringLiteral("two")));  // any case
  EXPECT_EQ(read(QStringLiteral("ID")), QStringLiteral("2"));
  // The search includes the row the cursor is on, so repeating it finds the same row again and
  // does not advance to a later match.
  EXPECT_TRUE(records_.FindFirst(QStringLiteral("Data"), QStringLiteral("Two")));  // current row
  EXPECT_EQ(read(QStringLiteral("ID")), QStringLiteral("2"));
  // Row 1 lies behind the cursor: not found, and the cursor is past the end.
  EXPECT_FALSE(records_.FindFirst(QStringLiteral("Data"), QStringLiteral("One")));
  QString text = QStringLiteral("left over");
  EXPECT_FALSE(records_.ReadText(QStringLiteral("Data"), text));
  EXPECT_TRUE(text.isEmpty());
  // Row 3 does hold this value, but a failed search leaves the cursor past the end, and a new
  // search starts from there. MoveFirst is needed before the next one can succeed.
  EXPECT_FALSE(records_.FindFirst(QStringLiteral("Data"), QStringLiteral("Three")));
  // Numbers compare by their text.
  ASSERT_TRUE(records_.MoveFirst());
  EXPECT_TRUE(records_.FindFirst(QStringLiteral("ID"), QStringLiteral("3")));
  EXPECT_EQ(read(QStringLiteral("Data")), QStringLiteral("Three"));
}

TEST_F(RecordSetTest, BoundValuesMatchExactlyWhateverTheyHold) {
  openUnicode();
  const QList<QStringList> exported = MdbExport(MdbFixture("jet4-2003-unicode.mdb"), "Table");
  ASSERT_GE(exported.size(), 9);
  // Index 0 of the export is the header, so index 8 is data row 8, and column 1 is the Unicode
  // column. That is why at least nine entries are required.
  const QString everyAscii = exported[8][1];
  // Without an apostrophe in the value, the first case below would not test quoting.
  ASSERT_TRUE(everyAscii.contains(u'\''));

  struct Case {
    const char* name;
    QString value;
    QStringList ids;
  };
  const QList<Case> cases = {
      {"apostrophe and wildcards", everyAscii, {"8"}},
      {"quote injection stays a value", QStringLiteral("x' OR '1'='1"), {}},
      {"case ignored, Latin", QStringLiteral("ONLY ASCII CHARS"), {"1"}},
      {"case ignored, accented", QStringLiteral("ÄÄKKÖSIÄ"), {"2"}},
      {"case ignored, Cyrillic", QStringLiteral("мир"), {"3"}},
      {"Chinese", QStringLiteral("漢字仮名交じり文"), {"5"}},
      {"a % is not a wildcard in =", QStringLiteral("%"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same value goes through both ways of matching, a bound condition and FindFirst, and they
    // must agree on whether a row exists.
    ASSERT_TRUE(
        records_.Select(QStringLiteral("[Table]"), QStringLiteral("Unicode = ?"), {c.value}));
    EXPECT_EQ(walkIds(), c.ids);
    // Opening the whole table again replaces the selection and puts the cursor back on the first
    // row, from where FindFirst can reach any row.
    ASSERT_TRUE(records_.OpenTable(QStringLiteral("[Table]")));
    EXPECT_EQ(records_.FindFirst(QStringLiteral("Unicode"), c.value), !c.ids.isEmpty());
    if (!c.ids.isEmpty()) {
      EXPECT_EQ(read(QStringLiteral("ID")), c.ids.first());
    }
  }
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(RecordSetTest, LikeTakesTheProviderWildcards) {
  openUnicode();
  struct Case {
    const char* pattern;
    QStringList ids;
  };
  const Case cases[] = {
      {"%ASCII%", {"1"}},  // case ignored
      {"%[%]&'%", {"8"}},  // a literal % in set form, and an apostrophe
      {"%*%", {"8"}},      // * is an ordinary character
      {"%?%", {"8"}},      // ? too
      {"3L9_52%", {"6"}},  // _ is one character (here a control character)
      {"%[_]AB%", {"6"}},  // a literal _
      {"%ümlaut", {"7"}}, {"%仮名%", {"5"}},
      {"%z%y%x%", {}},  // row 8 holds x, y and z, but in the other order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The pattern is bound like any other value, so the apostrophe in one of them needs no
    // doubling. Its wildcards still work, because LIKE interprets them after binding.
    ASSERT_TRUE(records_.SelectSql(QStringLiteral("select * from [Table] where Unicode like ?"),
                                   {QString::fromUtf8(c.pattern)}));
    EXPECT_EQ(walkIds(), c.ids);
  }
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(RecordSetTest, FixedConditionTextsWorkAsTheWindowsWriteThem) {
  // The missing spaces around the asterisk are deliberate: statements in this form must be
  // accepted. The condition drops row 2 and keeps 1 and 3.
  ASSERT_TRUE(
      records_.SelectSql(QStringLiteral("Select*from Table1 WHERE Data <> '' AND ID <> 2")));
  EXPECT_EQ(walkIds(), (QStringList{"1", "3"}));
  // A literal inside the condition ignores case just as a bound value does: 'three' finds Three.
  ASSERT_TRUE(records_.Select(QStringLiteral("Table1"), QStringLiteral("Data = 'three'")));
  EXPECT_EQ(walkIds(), QStringList{"3"});
}

TEST_F(RecordSetTest, AFailedOpenIsReportedAndLeavesTheRecordSetClosed) {
  // Starts with an open result, so the first case shows that a failed open closes what was open
  // before instead of leaving the old rows readable.
  ASSERT_TRUE(records_.OpenTable(QStringLiteral("Table1")));
  struct Case {
    const char* name;
    // Held as a function so that the open runs inside the loop, after the error list has been
    // cleared.
    std::function<bool()> open;
    const char* says;  // the Chinese cause the message starts with
  };
  const Case cases[] = {
      {"missing table", [&] { return records_.OpenTable(QStringLiteral("平台表")); },
       "价格数据库中缺少要查询的数据表\n详细信息：no such table"},
      {"malformed statement", [&] { return records_.SelectSql(QStringLiteral("select from")); },
       "价格数据库查询失败\n详细信息："},
      {"unknown column",
       [&] { return records_.Select(QStringLiteral("Table1"), QStringLiteral("品牌 <> ''")); },
       "价格数据库的数据表中缺少要查询的列\n详细信息：no such column: 品牌"},
      {"too few values",
       [&] { return records_.Select(QStringLiteral("Table1"), QStringLiteral("Data = ?")); },
       "价格数据库查询失败\n详细信息："},
      {"too many values",
       [&] { return records_.Select(QStringLiteral("Table1"), QStringLiteral("ID = 1"), {"x"}); },
       "价格数据库查询失败\n详细信息："},
      {"closed connection",
       [&] {
         // This closes the connection shared by all the cases, so it has to stay the last one.
         connection_.CloseConnection();
         return records_.OpenTable(QStringLiteral("Table1"));
       },
       "价格数据库没有打开"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    EXPECT_FALSE(c.open());
    // One failed open gives exactly one message. The moves and reads further down come after this
    // count.
    ASSERT_EQ(errors_.size(), 1);
    // Only the beginning is compared, which leaves the rest of the technical detail free to
    // differ.
    EXPECT_TRUE(errors_.first().startsWith(QString::fromUtf8(c.says)))
        << errors_.first().toStdString();
    EXPECT_FALSE(records_.isOpen());
    EXPECT_FALSE(records_.MoveFirst());
    EXPECT_TRUE(read(QStringLiteral("Data")).isEmpty());
  }
}

// A query on a file that failed to open says why it failed, in Chinese, with the detail after it.
TEST(PriceDbRecordSet, AQueryAfterAFailedOpenNamesTheCause) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString notAccess = folder.filePath(QStringLiteral("page.mdb"));
  QFile page(notAccess);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>404 Not Found</body></html>");
  page.close();
  // A converter that reads the file but finds no room for its copy.
  const QString fullDisk = folder.filePath(QStringLiteral("full-disk-converter"));
  QFile script(fullDisk);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\necho 'the converted copy cannot be written: disk full'; exit 4\n");
  script.close();
  // Without the execute right the script could not be started, and the case would test a converter
  // that does not run instead of one that reports a full disk.
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Case {
    const char* name;
    QString path;
    const char* password;
    QString converter;  // empty: the real one
    const char* says;
  };
  const Case cases[] = {
      {"no file",
       folder.filePath(QStringLiteral("absent.mdb")),
       "",
       {},
       "价格数据库没有打开：价格数据库文件不存在\n详细信息：there is no file"},
      {"not an Access file",
       notAccess,
       "",
       {},
       "价格数据库没有打开：价格数据库文件已损坏，或不是Access数据库文件\n详细信息：the file is "
       "not"},
      {"wrong password",
       MdbFixture("jet4-2003-password.mdb"),
       "wrong",
       {},
       "价格数据库没有打开：价格数据库的密码不对\n详细信息：the database password"},
      {"converter missing", MdbFixture("jet4-2003-password.mdb"), "password",
       folder.filePath(QStringLiteral("absent-converter")),
       "价格数据库没有打开：程序目录中缺少价格数据库转换程序，或它无法启动\n详细信息：the price "
       "database converter is missing"},
      {"copy not written", MdbFixture("jet4-2003-password.mdb"), "password", fullDisk,
       "价格数据库没有打开：无法写入价格数据库的转换副本（磁盘已满，或文件夹不可写）\n详细信息："
       "the converted copy cannot be written: disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PriceDbConnection connection(tarvelo::PriceDbOpenOptions{{c.converter, {}}, false});
    EXPECT_FALSE(connection.OpenConnection(c.path, QString::fromUtf8(c.password)));
    QStringList errors;
    PriceDbRecordSet records([&](const QString& description) { errors.append(description); });
    // Attaching to a connection that failed to open returns false, which is ignored here: the
    // record set still learns the connection, and OpenTable then reports why the open failed.
    records.AttachRecordSet(connection);
    EXPECT_FALSE(records.OpenTable(QStringLiteral("Table1")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QString::fromUtf8(c.says)))
        << errors.first().toStdString();
  }
}

TEST_F(RecordSetTest, AReopenedConnectionServesTheAttachedRecordSet) {
  connection_.CloseConnection();
  // A failed open does not undo the attachment, so the open after the reconnect works without
  // another AttachRecordSet.
  EXPECT_FALSE(records_.OpenTable(QStringLiteral("Table1")));
  ASSERT_TRUE(connection_.OpenConnection(MdbFixture("jet4-2000-password.mdb"), "password"));
  ASSERT_TRUE(records_.OpenTable(QStringLiteral("Table1")));
  EXPECT_EQ(walkIds(), (QStringList{"1", "2", "3"}));
}

TEST(PriceDbRecordSet, WithoutAConnectionEveryOperationFails) {
  QStringList errors;
  PriceDbRecordSet records([&](const QString& description) { errors.append(description); });
  PriceDbConnection closed;
  EXPECT_FALSE(records.AttachRecordSet(closed));
  EXPECT_FALSE(records.OpenTable(QStringLiteral("Table1")));
  // The failed attach reports only through its return value. The single message comes from
  // OpenTable.
  EXPECT_EQ(errors.size(), 1);
  EXPECT_FALSE(records.MoveFirst());
  EXPECT_FALSE(records.MoveNext());
  EXPECT_FALSE(records.FindFirst(QStringLiteral("Data"), QStringLiteral("One")));
}

}  // namespace
