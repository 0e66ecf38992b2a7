#include "search/search_query.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct ParseCase {
  const char* typed;
  const char* match;
  QStringList shortTerms;
};

TEST(ParseQuickSearchTest, LongTermsAreQuotedStringsShortTermsAreKeptAside) {
  const ParseCase cases[] = {
      {"i5 3470", R"("3470")", {"i5"}},
      {"DDR3 8G", R"("ddr3")", {"8g"}},
      {"华硕 660", R"("660")", {"华硕"}},
      {"华硕主板", R"("华硕主板")", {}},
      // Full-width letters, digits and the ideographic space are the plain ones.
      {"ＤＤＲ３　８Ｇ", R"("ddr3")", {"8g"}},
      {"  gtx\t660\n", R"("gtx" "660")", {}},
      // FTS5 syntax stays text: quotes doubled inside the quoted string, operators as words.
      {R"(a"b"c)", R"("a""b""c")", {}},
      {R"(NEAR(abc def) gtx* -intel col:val ^abc)",
       R"x("near(abc" "def)" "gtx*" "-intel" "col:val" "^abc")x",
       {}},
      {"i5 OR i7 NOT", R"("not")", {"i5", "or", "i7"}},
      {R"(" "" *)", "", {R"(")", R"("")", "*"}},
      // A character outside the basic plane counts once.
      {"\xF0\xA0\x80\x80\xF0\xA0\x80\x80", "", {"\xF0\xA0\x80\x80\xF0\xA0\x80\x80"}},
      {"   ", "", {}},
  };
  for (const ParseCase& c : cases) {
    const QuickSearchQuery query = ParseQuickSearch(QString::fromUtf8(c.typed));
    EXPECT_EQ(query.match, QString::fromUtf8(c.match)) << c.typed;
    EXPECT_EQ(query.shortTerms, c.shortTerms) << c.typed;
  }
  EXPECT_TRUE(ParseQuickSearch(QStringLiteral(" \t ")).isEmpty());
}

TEST(QuickSearchSqlTest, BindsEveryTermAndWalksTheIndexOnlyWithALongTerm) {
  const QString both = QuickSearchSql(ParseQuickSearch(QStringLiteral("i5 3470 盒装")));
  EXPECT_EQ(both.count('?'), 4);  // match, the short term, the limit
  EXPECT_TRUE(both.contains(QStringLiteral("MATCH")));
  const QString shortOnly = QuickSearchSql(ParseQuickSearch(QStringLiteral("i5 8g")));
  EXPECT_EQ(shortOnly.count('?'), 3);
  EXPECT_FALSE(shortOnly.contains(QStringLiteral("MATCH")));
  // Whatever was typed, no text of it is in the statement.
  EXPECT_FALSE(QuickSearchSql(ParseQuickSearch(QStringLiteral("'; DROP TABLE products; --")))
                   .contains(QStringLiteral("DROP")));
}

}  // namespace
}  // namespace tarvelo
