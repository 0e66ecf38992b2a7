/*
 * Checks how a list of text fields becomes one enciphered unit and comes back. Fields are joined
 * by a separator that is not escaped, text stops at a zero byte, and a unit that cannot be
 * deciphered gives an empty list. The same splitting serves the lists carried inside a field.
 */
#include "net/message.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "net/data_cipher.h"

namespace tarvelo {
namespace {

TEST(Message, EncodeAndDecodeRoundTrip) {
  const DataCipher cipher("HOLMBRIDGEX7315");
  const QStringList fields{"zhuce", QStringLiteral("张三"), "pw", "", QStringLiteral("广州 天河")};
  EXPECT_EQ(DecodeMessage(EncodeMessage(fields, cipher), cipher), fields);
}

TEST(Message, FieldHoldingTheSeparatorBecomesTwoFields) {
  const DataCipher cipher("HOLMBRIDGEX7315");
  const QByteArray unit = EncodeMessage({"msbox", "a***&&&^^^b"}, cipher);
  EXPECT_EQ(DecodeMessage(unit, cipher), (QStringList{"msbox", "a", "b"}));
}

TEST(Message, TextEndsAtTheFirstZeroByte) {
  const DataCipher cipher("HOLMBRIDGEX7315");
  // The length is explicit because the literal holds a zero byte: 7 + 9 + 1 + 1 + 9 + 1 = 28.
  // Without it the array would end at `x` and the test would prove nothing.
  const QByteArray unit = cipher.encipher(QByteArray("liebiao***&&&^^^x\0***&&&^^^y", 28));
  EXPECT_EQ(DecodeMessage(unit, cipher), (QStringList{"liebiao", "x"}));
  EXPECT_EQ(BytesToText(QByteArray("\xD6\xD0\0\xCE\xC4", 5)), QStringLiteral("中"));
}

TEST(Message, InvalidUnitHasNoFields) {
  EXPECT_TRUE(DecodeMessage("garbage!", DataCipher("HOLMBRIDGEX7315")).isEmpty());
}

TEST(Message, ListsSplitLikeMessages) {
  // The list ends with its separator, yet only two entries are expected: the end adds no empty
  // third one.
  const QByteArray list = EncodeGbk(QStringLiteral("广场%%%%12$$$###@@@数码%%%%3$$$###@@@")).bytes;
  const QStringList entries = SplitFields(list, kListSeparator);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(SplitFields(EncodeGbk(entries[0]).bytes, kRoomEntrySeparator),
            (QStringList{QStringLiteral("广场"), "12"}));
}

}  // namespace
}  // namespace tarvelo
