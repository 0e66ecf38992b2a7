/*
 * Checks ParseCsv, which turns the bytes of a CSV file into a header and rows, or into a text that
 * says what is wrong. A cell is an optional string, so Null and empty text stay apart. The tests
 * cover a well-formed file, a header without rows, and the exact message for several kinds of
 * damage.
 */
#include <gtest/gtest.h>

#include "admin/pricedb_build_csv.h"

namespace {

using tarvelo::admin::CsvTable;
using tarvelo::admin::ParseCsv;

using Row = std::vector<std::optional<QString>>;

CsvTable Parsed(const QByteArray& text) {
  auto result = ParseCsv(text);
  // The empty table returned after a failure lets the calling test run on, so it must check the
  // number of rows before it indexes them.
  if (auto* problem = std::get_if<QString>(&result)) {
    ADD_FAILURE() << problem->toStdString();
    return {};
  }
  return std::get<CsvTable>(result);
}

TEST(PriceDbCsv, ReadsQuotedFieldsLineEndsAndNull) {
  const CsvTable table = Parsed(
      "\xEF\xBB\xBF"  // byte-order mark
      "型号,简介,单价\r\n"
      "\"华硕, P8H61\",\"带\"\"引号\"\"\r\n和换行\",499\r\n"
      "a,,\"\"\n"
      "\"\",b,c");  // no line end after the last record
  EXPECT_EQ(table.header, QStringList({"型号", "简介", "单价"}));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0], (Row{"华硕, P8H61", "带\"引号\"\r\n和换行", "499"}));
  // Unquoted empty is Null, quoted empty is empty text.
  EXPECT_EQ(table.rows[1], (Row{"a", std::nullopt, ""}));
  EXPECT_EQ(table.rows[2], (Row{"", "b", "c"}));
}

TEST(PriceDbCsv, HeaderOnlyIsATableWithoutRows) {
  const CsvTable table = Parsed("数据库\n");
  EXPECT_EQ(table.header, QStringList{"数据库"});
  EXPECT_TRUE(table.rows.empty());
}

TEST(PriceDbCsv, ReportsTheLineOfEachProblem) {
  const std::pair<QByteArray, const char*> cases[] = {
      {"a,b\n1,2\n3\n", "line 3: 1 fields where the header has 2"},
      {"a,b\n\"multi\nline\",2,3\n", "line 2: 3 fields where the header has 2"},
      {"a\n\"x\"\n\"x\"y\n", "line 3: text after the closing quote of a field"},
      {"a\nx\"y\n", "line 2: a quote inside an unquoted field"},
      {"a\n1\n\"never closed\n\n", "line 3: a quoted field is not closed"},
      {"a\n\xFF\n", "the file is not UTF-8 text"},
      {"", "no header row"},
  };
  for (const auto& [text, message] : cases) {
    auto result = ParseCsv(text);
    ASSERT_TRUE(std::holds_alternative<QString>(result)) << text.toStdString();
    EXPECT_EQ(std::get<QString>(result), QString::fromUtf8(message)) << text.toStdString();
  }
}

}  // namespace
