/*
 * Builds price databases from folders of CSV files with BuildPriceDb and reads them back in two
 * ways: with the mdb command-line tools, whose output must match text worked out from the same
 * rows, and with the program's own PriceDbConnection and PriceDbRecordSet. The fixture gives each
 * test a temporary folder; a test writes its CSV files there, builds, and only then reads.
 * BuildPriceDb returns nothing on success and the reason as text on failure; the last tests check
 * those reasons and what a failed build leaves on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "jet/jet_header.h"
#include "pricedb_test_support.h"

namespace {

using tarvelo::admin::BuildPriceDb;
using tarvelo::admin::testing::ExpectedExport;
using tarvelo::admin::testing::RunMdbTool;
using tarvelo::admin::testing::TextRows;
using tarvelo::admin::testing::WriteCsv;

// Each row needs as many cells as the header: the reader test indexes a row by the header's
// columns without a check of its own.
struct TableData {
  QString name;
  QStringList header;
  TextRows rows;
};

QString Repeat(const QString& piece, int times) {
  return piece.repeated(times);
}

// Text that stresses the storage: quotes, commas, line breaks, empty text and Null, characters
// whose low byte is zero (they cannot be stored compressed), and mixed Chinese and ASCII.
TableData Mainboards() {
  // Ā is U+0100 and 一 is U+4E00, the two characters here with a zero low byte; the ASCII text
  // after them has zero high bytes instead, so one value holds both kinds.
  return {QStringLiteral("数据库表"),
          {"平台", "品牌", "型号", "保修", "单价", "图片地址"},
          {{"Intel 1155", "华硕", "P8H61-M LX3 \"R2.0\"", "三年", "499", "http://x.cn/a.jpg"},
           {"AMD AM3+", "技嘉", "型号, 带逗号", std::nullopt, "", "多行\n文本\r\n第三行"},
           {"Intel 1155", "微星", QString::fromUtf16(u"Ā一二 zero low bytes"), "一年", "0",
            std::nullopt},
           {"", "", "", "", "", ""}}};
}

// Memo values: inline, one long-value record, compressed and not, and a value that needs a
// chain of long-value pages.
TableData Phones() {
  // 256 characters is one more than a Text column holds, which makes 简介 a Memo column. The long
  // Chinese value has 600 * 4 = 2400 characters, 4800 bytes in UTF-16, more than one 4096-byte
  // page. The ASCII values have 800 and 3 * 500 = 1500 characters, and the latter is full of
  // commas and quotes that the CSV must escape.
  return {QStringLiteral("手机表"),
          {"机型", "简介"},
          {{"短", "一句话"},
           {"刚过 255", Repeat("长", 256)},
           {"两千多字", Repeat("说明文字", 600)},
           {"ASCII 800", Repeat("a", 800)},
           {"ASCII 1500", Repeat("b,\"", 500)},
           {"空", std::nullopt}}};
}

TableData ManyRows(const QString& name, int count) {
  TableData table{name, {"型号", "保修", "单价", "图片地址"}, {}};
  for (int i = 0; i < count; ++i) {
    // The values follow from the row number, so a lost or swapped row shows up in the comparison.
    // Row 200 is an 8G module (200 % 16), has 终身 as its warranty because 200 is no multiple of 3,
    // and costs 100 + 1400 % 900 = 600.
    table.rows.push_back({QStringLiteral("金士顿 DDR3 %1G 第%2款").arg(i % 16).arg(i),
                          i % 3 == 0 ? std::optional<QString>() : QStringLiteral("终身"),
                          QString::number(100 + i * 7 % 900),
                          QStringLiteral("http://x.cn/mem/%1.jpg").arg(i)});
  }
  return table;
}

class PriceDbBuild : public ::testing::Test {
 protected:
  QString csvDir() const { return dir_.filePath(QStringLiteral("csv")); }
  QString outPath() const { return dir_.filePath(QStringLiteral("out.mdb")); }

  void SetUp() override { ASSERT_TRUE(QDir().mkpath(csvDir())); }

  void write(const TableData& table) { WriteCsv(csvDir(), table.name, table.header, table.rows); }

  void expectExportedExactly(const TableData& table) {
    // A failed ASSERT leaves only this helper, so a test that checks several tables goes on to the
    // next one. Standard error must be empty too: a warning from the tool fails the test even when
    // the rows match.
    const auto exported = RunMdbTool(QStringLiteral("mdb-export"), {outPath(), table.name});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, ExpectedExport(table.header, table.rows)) << table.name.toStdString();
    EXPECT_EQ(exported.err, QString()) << table.name.toStdString();
  }

  QTemporaryDir dir_;
};

TEST_F(PriceDbBuild, IndependentReaderReadsEveryTableBackExactly) {
  const TableData tables[] = {Mainboards(),
                              Phones(),
                              ManyRows(QStringLiteral("内存表"), 3000),
                              {QStringLiteral("vemtudat"), {"数据库"}, {{"1305"}}},
                              {QStringLiteral("光驱表"), {"型号", "保修", "单价"}, {}}};
  for (const TableData& table : tables) write(table);
  ASSERT_EQ(BuildPriceDb(csvDir(), outPath(), QStringLiteral("438260195qbtwx")), std::nullopt);

  // Tables come in file-name order; a header-only file gives a table without rows.
  const auto listed = RunMdbTool(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), outPath()});
  // The first characters ascend by code point: v, then 光 U+5149, 内 U+5185, 手 U+624B and 数 U+6570.
  // The order in which the test wrote the files is different.
  EXPECT_EQ(listed.out, QStringLiteral("vemtudat\n光驱表\n内存表\n手机表\n数据库表\n"));
  for (const TableData& table : tables) expectExportedExactly(table);

  const auto schema = RunMdbTool(QStringLiteral("mdb-schema"), {outPath()});
  // The column type follows from the values: 简介 holds texts over 255 characters and becomes Memo,
  // while 机型 stays Text. No 型号 column may become Memo, not even the one in the table without rows.
  EXPECT_TRUE(schema.out.contains(QStringLiteral("[简介]\t\t\tMemo/Hyperlink")));
  EXPECT_TRUE(schema.out.contains(QStringLiteral("[机型]\t\t\tText (255)")));
  EXPECT_FALSE(schema.out.contains(QStringLiteral("[型号]\t\t\tMemo")));
}

TEST_F(PriceDbBuild, StoresThePasswordInTheHeader) {
  write({QStringLiteral("vemtudat"), {"数据库"}, {{"1"}}});
  // Both rounds use the same output path, so the second build must replace the first file together
  // with its password.
  for (const QString& password : {QStringLiteral("438260195qbtwx"), QString()}) {
    ASSERT_EQ(BuildPriceDb(csvDir(), outPath(), password), std::nullopt);
    QFile file(outPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto header = tarvelo::ReadJetHeader(file.read(tarvelo::kJet4PageSize));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->version, 4);
    EXPECT_EQ(header->password, password);
  }
}

TEST_F(PriceDbBuild, PriceDatabaseReaderLoadsTheBuiltFile) {
  const TableData tables[] = {Mainboards(), Phones()};
  for (const TableData& table : tables) write(table);
  const QString password = QStringLiteral("438260195qbtwx");
  ASSERT_EQ(BuildPriceDb(csvDir(), outPath(), password), std::nullopt);

  tarvelo::PriceDbConnection connection;
  const tarvelo::PriceDbOpenResult opened = connection.OpenConnection(outPath(), password);
  ASSERT_TRUE(opened) << opened.message.toStdString();
  EXPECT_EQ(connection.jetVersion(), 4);
  for (const TableData& table : tables) {
    SCOPED_TRACE(table.name.toStdString());
    const QByteArray sql = "SELECT * FROM \"" + table.name.toUtf8() + '"';
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection.database(), sql.constData(), -1, &raw, nullptr),
              SQLITE_OK);
    tarvelo::SqliteStatement statement(raw);
    std::size_t row = 0;
    for (; sqlite3_step(raw) == SQLITE_ROW; ++row) {
      // Stops before the index below runs past the expected rows if the reader returns too many;
      // the comparison after the loop catches too few.
      ASSERT_LT(row, table.rows.size());
      for (int c = 0; c < table.header.size(); ++c) {
        // SQLite gives a null pointer for Null, which fromUtf8 turns into a null QString that
        // compares equal to empty text. The pointer is good only until the next step, so the text
        // is copied within this pass.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
        // The client reads every cell as text; Null reads as empty text.
        EXPECT_EQ(QString::fromUtf8(text), table.rows[row][c].value_or(QString()));
      }
    }
    EXPECT_EQ(row, table.rows.size());
  }
  EXPECT_EQ(connection.OpenConnection(outPath(), QStringLiteral("wrong")).failure,
            tarvelo::PriceDbOpenFailure::kWrongPassword);
}

// The browsing windows take the first row a lookup by brand or model returns, so lookups must
// return rows in the order the file holds them, also where keys differ only in case.
TEST_F(PriceDbBuild, LookupsReturnRowsInStoredOrder) {
  // The price is the row's position, so a list of prices shows the order directly. An index sorted
  // by plain byte order would put INTEL before Intel before intel and return 3, 4, 1, 6 for the
  // brand instead of 1, 3, 4, 6.
  write({QStringLiteral("数据库表"),
         {"平台", "品牌", "型号", "单价"},
         {{"AM3", "intel", "P8H61", "1"},
          {"AM3", "华硕", "M5A78L", "2"},
          {"AM3", "INTEL", "DH61", "3"},
          {"AM3", "Intel", "p8h61", "4"},
          {"LGA1155", "华硕", "P8H61", "5"},
          {"LGA1155", "intel", "DH61", "6"}}});
  ASSERT_EQ(BuildPriceDb(csvDir(), outPath(), QString()), std::nullopt);
  tarvelo::PriceDbConnection connection;
  ASSERT_TRUE(connection.OpenConnection(outPath(), QString()));
  tarvelo::PriceDbRecordSet records;
  ASSERT_TRUE(records.AttachRecordSet(connection));

  struct Case {
    const char* condition;
    QStringList values;
    QStringList prices;
  };
  const Case cases[] = {
      {"品牌 = ?", {"Intel"}, {"1", "3", "4", "6"}},
      {"型号 = ?", {"P8H61"}, {"1", "4", "5"}},
      {"品牌 = ? and 型号 = ?", {"INTEL", "dh61"}, {"3", "6"}},
      {"品牌 = ? and 平台 = ?", {"华硕", "lga1155"}, {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    ASSERT_TRUE(
        records.Select(QStringLiteral("数据库表"), QString::fromUtf8(c.condition), c.values));
    QStringList prices;
    // The list being filled is also the counter: one price is appended per pass, so the loop ends
    // after rowCount() rows and does not run at all for an empty result. As price is new in each
    // pass, a read that sets nothing adds empty text, not the previous row's price.
    for (records.MoveFirst(); prices.size() < records.rowCount(); records.MoveNext()) {
      QString price;
      records.ReadText(QStringLiteral("单价"), price);
      prices.append(price);
    }
    EXPECT_EQ(prices, c.prices);
  }
}

// Not a timing test: a catalogue of the size the retailer publishes spreads over many pages
// and needs usage maps kept on pages of their own.
TEST_F(PriceDbBuild, TwentyThousandRowCatalogueReadsBack) {
  const TableData table = ManyRows(QStringLiteral("CPU表"), 20000);
  write(table);
  ASSERT_EQ(BuildPriceDb(csvDir(), outPath(), QString()), std::nullopt);
  expectExportedExactly(table);
}

TEST_F(PriceDbBuild, FailuresNameTheProblemAndLeaveTheOutputAlone) {
  struct Case {
    const char* name;
    QByteArray csv;  // written as bad.csv; empty writes nothing
    QString password;
    const char* message;
  };
  // A row's Text values share one page (Memo values do not count), and a table definition
  // takes one page.
  const QByteArray wideValue = QStringLiteral("宽").repeated(255).toUtf8();
  // Values of 255 characters are the longest that still count as Text. Nine of them take 9 * 255 *
  // 2 = 4590 bytes; the 4616 bytes in the expected message include 26 more for the row itself, and
  // a page has 4096.
  const QByteArray tooWideRow = "a,b,c,d,e,f,g,h,i\n" + QList<QByteArray>(9, wideValue).join(',');
  QStringList manyColumns;
  for (int i = 0; i < 150; ++i) manyColumns.append(QStringLiteral("第%1列").arg(i));
  // Each message is only a part of the full reason. The pair a and A shows that column names
  // differing only in case count as duplicates, and the password has 21 characters, one more than
  // Jet allows.
  const Case cases[] = {
      {"row wider than a page", tooWideRow, {}, "row 1: the row takes 4616 bytes"},
      {"too many columns", manyColumns.join(u',').toUtf8(), {}, "does not fit one page"},
      {"ragged row", "a,b\n1,2\n3\n", {}, "line 3: 1 fields where the header has 2"},
      {"quote inside a field", "a\nx\"y\n", {}, "line 2: a quote inside an unquoted field"},
      {"unclosed quote", "a\n\"open\n", {}, "line 2: a quoted field is not closed"},
      {"text after a quote", "a\n\"x\"y\n", {}, "line 2: text after the closing quote"},
      {"not UTF-8", "a\n\xC4\xE3\xBA\xC3\n", {}, "not UTF-8"},
      {"empty file", "", {}, "no header row"},
      {"duplicate column", "a,A\n1,2\n", {}, "column \"A\" appears twice"},
      {"bad column name", "a.b\n1\n", {}, "column name \"a.b\""},
      {"password too long", "a\n1\n", QStringLiteral("123456789012345678901"), "password"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the bad.csv of one case out of the next and lets the file
    // listing at the end be exact.
    QTemporaryDir dir;
    const QString csvDir = dir.filePath(QStringLiteral("csv"));
    const QString out = dir.filePath(QStringLiteral("out.mdb"));
    ASSERT_TRUE(QDir().mkpath(csvDir));
    // The file is created even when the case has no bytes for it, so the build reports the absent
    // header row and not a folder without CSV files.
    QFile csv(QDir(csvDir).filePath(QStringLiteral("bad.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(c.csv);
    csv.close();
    QFile previous(out);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("previous database");
    previous.close();

    const std::optional<QString> problem = BuildPriceDb(csvDir, out, c.password);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->contains(QString::fromUtf8(c.message))) << problem->toStdString();
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "previous database");
    // The csv folder is not listed, as only files are asked for; any other name here would be a
    // partial or temporary file that the failed build left beside the output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.mdb"});
  }
}

TEST_F(PriceDbBuild, RefusesFoldersWithoutTablesAndUnwritableOutput) {
  // This must come before the write below, while the csv folder exists but is still empty. A
  // folder that does not exist gives a reason of its own.
  EXPECT_TRUE(BuildPriceDb(csvDir(), outPath(), {})->contains(QStringLiteral("no .csv files")));
  EXPECT_TRUE(BuildPriceDb(dir_.filePath(QStringLiteral("missing")), outPath(), {})
                  ->contains(QStringLiteral("no such folder")));

  write({QStringLiteral("vemtudat"), {"数据库"}, {{"1"}}});
  // The parent folders do not exist, so the output cannot be created although the CSV input is
  // good.
  const QString unwritable = dir_.filePath(QStringLiteral("no/such/dir/out.mdb"));
  const std::optional<QString> problem = BuildPriceDb(csvDir(), unwritable, {});
  ASSERT_TRUE(problem.has_value());
  EXPECT_TRUE(problem->startsWith(unwritable)) << problem->toStdString();
  EXPECT_FALSE(QFile::exists(unwritable));
}

}  // namespace
