/*
 * Reads Access fixture files through PriceDbConnection and PriceDbRecordSet and checks the
 * resulting texts against two references: what MdbExport returns for text columns, and literal
 * rows for the other kinds. ReadAll flattens a table into a header row followed by its data rows,
 * the same shape MdbExport gives, so both sides can be compared cell by cell. TextColumns gets the
 * column kinds through JetFile, and the comparison uses them to leave out columns that hold no
 * text.
 */
#include <gtest/gtest.h>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "jet/jet_file.h"
#include "mdb_fixtures.h"

namespace {

using namespace tarvelo;

// Every value of a table as ReadText gives it, header row first.
QList<QStringList> ReadAll(const QString& file, const QString& table) {
  PriceDbConnection connection;
  PriceDbRecordSet records;
  if (!connection.OpenConnection(file, {}) || !records.AttachRecordSet(connection) ||
      !records.OpenTable(QStringLiteral("[%1]").arg(table))) {
    // A failed open gives no rows at all, while a table without data still gives its header row.
    // The caller's isEmpty check relies on that difference.
    return {};
  }
  QList<QStringList> rows{records.fieldNames()};
  // MoveNext still succeeds on the step past the last row, so the size check ends the walk. The
  // header counts as one: with 3 rows the sizes tested are 1, 2 and 3, and 4 stops the loop before
  // a blank row is added.
  for (bool more = records.MoveFirst(); more && rows.size() <= records.rowCount();
       more = records.MoveNext()) {
    QStringList row;
    for (const QString& field : records.fieldNames()) {
      QString text;
      records.ReadText(field, text);
      row.append(text);
    }
    rows.append(row);
  }
  return rows;
}

// Which columns of a table hold text, by libmdb's own column list.
std::vector<bool> TextColumns(const QString& file, const QString& table) {
  const JetFile::Opened opened = JetFile::open(file);
  std::vector<JetColumn> columns;
  std::vector<bool> text;
  // Only the column list is wanted, so the row callback does nothing. A result from readTable that
  // tests true means failure.
  if (!opened.file || opened.file->readTable(table, columns, [](const auto&) {})) return text;
  for (const JetColumn& column : columns) text.push_back(column.isText);
  return text;
}

// The text columns of every table of every fixture read the same as mdb-export reads them.
TEST(PriceDbFixtures, TextColumnsMatchAnIndependentReader) {
  const char* files[] = {"jet4-2003-nopassword.mdb", "jet4-2003-types.mdb", "jet4-2003-unicode.mdb",
                         "jet4-2003-memo.mdb", "jet3-1997-types.mdb"};
  for (const char* name : files) {
    const QString file = MdbFixture(name);
    PriceDbConnection connection;
    ASSERT_TRUE(connection.OpenConnection(file, {})) << name;
    for (const QString& table : connection.tableNames()) {
      SCOPED_TRACE(std::string(name) + " / " + table.toStdString());
      const QList<QStringList> ours = ReadAll(file, table);
      const QList<QStringList> theirs = MdbExport(file, table);
      const std::vector<bool> isText = TextColumns(file, table);
      ASSERT_FALSE(ours.isEmpty());
      // The loops below index theirs by positions in ours, so the sizes must agree first.
      ASSERT_EQ(ours.size(), theirs.size());
      ASSERT_EQ(ours[0], theirs[0]);  // same columns, same order
      for (qsizetype row = 1; row < ours.size(); ++row) {
        ASSERT_EQ(ours[row].size(), theirs[row].size());
        for (qsizetype column = 0; column < ours[row].size(); ++column) {
          if (!isText[column]) continue;
          EXPECT_EQ(ours[row][column], theirs[row][column])
              << "row " << row << " column " << column;
        }
      }
    }
  }
}

// The texts a text read gives for numbers, dates, currency and Yes/No (jet_value_text.h).
TEST(PriceDbFixtures, OtherKindsReadAsTheProviderShowsThem) {
  const QStringList header{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  const QStringList first{"abcdefg", "hijklmnop", "2",   "222", "333333333",
                          "444.555", "1974/9/21", "3.5", "True"};
  const QStringList second{"a", "b", "0", "0", "0", "0", "1981/12/12", "0", "False"};
  const QList<QStringList> jet4 = ReadAll(MdbFixture("jet4-2003-types.mdb"), "Table1");
  EXPECT_EQ(jet4, (QList<QStringList>{header, first, second}));
  // The Access 97 file holds the same rows in the other order.
  const QList<QStringList> jet3 = ReadAll(MdbFixture("jet3-1997-types.mdb"), "Table1");
  EXPECT_EQ(jet3, (QList<QStringList>{header, second, first}));
}

TEST(PriceDbFixtures, ChineseAndOtherScriptsComeThroughUnchanged) {
  const QList<QStringList> rows = ReadAll(MdbFixture("jet4-2003-unicode.mdb"), "Table");
  // The header is rows[0], so rows[6] is the sixth data row and needs at least seven entries.
  ASSERT_GE(rows.size(), 7);
  EXPECT_EQ(rows[3][1], QStringLiteral("Мир"));
  EXPECT_EQ(rows[5][1], QStringLiteral("漢字仮名交じり文"));
  // The control characters U+001D, U+0002 and U+0005 must survive the read too.
  EXPECT_EQ(rows[6][1], QString::fromUtf16(u"3L9\u001D52\u0002_AB(¥\u0005!!V"));
}

}  // namespace
