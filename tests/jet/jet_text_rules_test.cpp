#include <gtest/gtest.h>

#include "jet/jet_text_rules.h"

namespace {

using tarvelo::CompareJetText;
using tarvelo::MatchesJetLike;

TEST(JetTextRules, EqualityIgnoresCaseOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"联想ThinkPad", "联想thinkpad", true},
      {"ÄÄKKÖSIÄ", "ääkkösiä", true},
      {"МИР", "мир", true},
      {"联想", "联想ThinkPad", false},
      {"酷睿i3", "酷睿i5", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(CompareJetText(c.a, c.b) == 0, c.equal);
    EXPECT_EQ(CompareJetText(c.b, c.a) == 0, c.equal);
  }
  EXPECT_LT(CompareJetText("apple", "Banana"), 0);
  EXPECT_GT(CompareJetText("b", "A"), 0);
  // Damaged UTF-8 still compares consistently instead of reading past the end.
  EXPECT_NE(CompareJetText("\xE8", "\xE8\x81"), 0);
}

TEST(JetTextRules, LikeUsesTheProviderWildcards) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"%i5%", "酷睿i5-2410M", true},
      {"%I5%", "酷睿i5-2410M", true},  // case ignored
      {"%i5%", "酷睿i3", false},
      {"联想%", "联想ThinkPad", true},
      {"%", "", true},
      {"_", "联", true},  // one character, not one byte
      {"__", "联", false},
      {"a%b%c", "aXXbYYc", true},
      {"a%b%c", "aXXbYY", false},
      {"%a%a", "aaa", true},
      // * and ? are ordinary characters for the provider
      {"*", "anything", false},
      {"*", "*", true},
      {"a?c", "abc", false},
      {"a?c", "a?c", true},
      // sets, and the set form of a literal wildcard
      {"[abc]1", "B1", true},
      {"[!abc]1", "d1", true},
      {"[!abc]1", "a1", false},
      {"[a-c]x", "bx", true},
      {"[a-c]x", "dx", false},
      {"100[%]", "100%", true},
      {"100[%]", "1000", false},
      {"a[_]b", "a_b", true},
      {"a[_]b", "axb", false},
      {"[[]x", "[x", true},
      {"[abc", "[abc", true},  // an unclosed set is literal
      // wildcard characters in the compared value are plain characters
      {"100x", "100%", false},
      {"abc", "a_c", false},
      {"abc", "a*c", false},
      // % and _ inside the entered text keep their meaning
      {"%5%0%", "5x0", true},
      {"%a_b%", "axb", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " LIKE " + c.text);
    EXPECT_EQ(MatchesJetLike(c.pattern, c.text), c.matches);
  }
}

}  // namespace
