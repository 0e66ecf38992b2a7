/*
 * Checks SplitText in its two forms, on GBK bytes and on decoded text, against one set of rules.
 * Tables of text, separator and expected pieces cover the rules, and separate tests cover GBK
 * characters whose second byte looks like ASCII.
 */
#include "base/text_split.h"

#include <gtest/gtest.h>

#include "base/gbk.h"

namespace tarvelo {
namespace {

QByteArray Gbk(const char* utf8) {
  return EncodeGbk(QString::fromUtf8(utf8)).bytes;
}

TEST(SplitText, FollowsThePieceRules) {
  struct Case {
    const char* name;
    QByteArray text;
    QByteArray separator;
    QList<QByteArray> pieces;
  };
  const QByteArray sep = "***&&&^^^";
  // Empty pieces are kept except for a single one at the very end. So a followed by two separators
  // splits into a, empty, empty and loses the last, and a lone separator leaves one empty piece.
  // An empty separator leaves the text whole.
  const Case cases[] = {
      {"empty text", "", sep, {}},
      {"no separator", "abc", sep, {"abc"}},
      {"empty separator", "a***&&&^^^b", "", {"a***&&&^^^b"}},
      {"two fields", "yanzheng***&&&^^^no", sep, {"yanzheng", "no"}},
      {"inner empty kept", "a***&&&^^^***&&&^^^b", sep, {"a", "", "b"}},
      {"trailing empty dropped", "a***&&&^^^b***&&&^^^", sep, {"a", "b"}},
      {"leading empty kept", "***&&&^^^a", sep, {"", "a"}},
      {"only separator", "***&&&^^^", sep, {""}},
      {"two trailing separators", "a***&&&^^^***&&&^^^", sep, {"a", ""}},
      {"manifest",
       Gbk("1305301600#分割#http://h/db.mdb#分割##分割#x"),
       Gbk("#分割#"),
       {"1305301600", "http://h/db.mdb", "", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, c.separator), c.pieces) << c.name;
}

// A plain byte search would cut characters in half. In the 丂 case below the text has two real at
// signs before the dollars; the third one the separator needs would be the second byte of 丂, so
// nothing is split.
TEST(SplitText, MatchesOnlyAtCharacterBoundaries) {
  // "丄" is 0x81 0x41 in GBK: its second byte is an 'A' that must not start a match.
  const QByteArray text = Gbk("丄A丄");
  // Pins the bytes the next check relies on: 0x41 stands at offsets 1, 2 and 4, but only offset 2
  // is a letter.
  ASSERT_EQ(text, QByteArray("\x81\x41\x41\x81\x41"));
  EXPECT_EQ(SplitText(text, "A"), (QList<QByteArray>{"\x81\x41", "\x81\x41"}));
  EXPECT_EQ(SplitText(Gbk("丄AA"), "AA"), (QList<QByteArray>{"\x81\x41"}));
  // "丂" ends in '@' and "乛" in '^': the list and field separators end in those bytes.
  EXPECT_EQ(SplitText(Gbk("丂@@$$$###@@@乛"), "@@@$$$###@@@"),
            (QList<QByteArray>{Gbk("丂@@$$$###@@@乛")}));
  EXPECT_EQ(SplitText(Gbk("乛^^***&&&^^^乛"), "^^***&&&^^^"),
            (QList<QByteArray>{Gbk("乛"), Gbk("乛")}));
  EXPECT_EQ(SplitText(Gbk("乛***&&&^^^乛"), "***&&&^^^"),
            (QList<QByteArray>{Gbk("乛"), Gbk("乛")}));
}

// Inner lists arrive decoded: the same pieces as the bytes give.
TEST(SplitText, DecodedTextFollowsThePieceRules) {
  struct Case {
    const char* name;
    const char* text;
    QStringList pieces;
  };
  const Case cases[] = {
      {"empty text", "", {}},
      {"no separator", "甲", {"甲"}},
      {"inner empty kept", "甲$$$###@@@$$$###@@@乙", {"甲", "", "乙"}},
      {"trailing empty dropped", "甲$$$###@@@乙$$$###@@@", {"甲", "乙"}},
      {"leading empty kept", "$$$###@@@甲", {"", "甲"}},
      {"only separator", "$$$###@@@", {""}},
      {"two trailing separators", "甲$$$###@@@$$$###@@@", {"甲", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitText(QString::fromUtf8(c.text), QLatin1StringView("$$$###@@@")), c.pieces)
        << c.name;
  }
  EXPECT_EQ(SplitText(QStringLiteral("a%%%%"), QLatin1StringView()), QStringList{"a%%%%"});
  EXPECT_EQ(SplitText(QString(), QLatin1StringView()), QStringList());
}

TEST(SplitText, LeadByteAtTheEndIsKept) {
  // 0xB0 opens a two-byte character that never ends; the scan must not step past the end or lose
  // the byte.
  EXPECT_EQ(SplitText("ab\xB0", "b"), (QList<QByteArray>{"a", "\xB0"}));
}

}  // namespace
}  // namespace tarvelo
