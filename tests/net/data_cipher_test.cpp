#include "net/data_cipher.h"

#include <gtest/gtest.h>

#include "fixture_tables.h"

namespace tarvelo {
namespace {

const QByteArray kKey = "HOLMBRIDGEX7315";

TEST(DataCipher, MatchesTheIndependentKnownAnswers) {
  const auto rows = ReadFixtureTable("datacipher.tsv");
  ASSERT_GE(rows.size(), 10);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 3);
    const DataCipher cipher(row[0]);
    const QByteArray plain = QByteArray::fromHex(row[1]);
    const QByteArray unit = QByteArray::fromHex(row[2]);
    EXPECT_EQ(cipher.encipher(plain).toHex(), row[2]) << row[0].data() << " " << row[1].data();
    EXPECT_EQ(cipher.decipher(unit), plain) << row[2].data();
  }
}

// NIST variable-plaintext known answers under the key 0101010101010101, which is what an empty
// key text folds to: standard DES, each block on its own (no chaining).
TEST(DataCipher, IsStandardDesInElectronicCodeBook) {
  const QByteArray answers[][2] = {
      {"8000000000000000", "95f8a5e5dd31d900"}, {"4000000000000000", "dd7f121ca5015619"},
      {"2000000000000000", "2e8653104f3834ea"}, {"1000000000000000", "4bd388ff6cd81d4f"},
      {"0800000000000000", "20b9e767b2fb1456"}, {"0400000000000000", "55579380d77138ef"},
      {"0200000000000000", "6cc5defaaf04512f"}, {"0100000000000000", "0d9f279ba5d87260"},
  };
  // The first plaintext block reads as the length prefix 128, so the unit is 17 blocks long.
  QByteArray unit = QByteArray::fromHex(answers[0][1]);
  QByteArray expected(4, '\0');
  for (int block = 1; block < 17; ++block) {
    unit += QByteArray::fromHex(answers[block % 8][1]);
    expected += QByteArray::fromHex(answers[block % 8][0]);
  }
  expected.truncate(128);
  EXPECT_EQ(DataCipher("").decipher(unit).toHex(), expected.toHex());
}

TEST(DataCipher, UnitSizeFollowsTheInputLength) {
  const DataCipher cipher(kKey);
  const std::pair<int, int> sizes[] = {{0, 0},  {1, 8},   {2, 8},   {3, 8},      {4, 8},
                                       {5, 16}, {12, 16}, {13, 24}, {1000, 1008}};
  for (auto [plain, unit] : sizes) {
    const QByteArray input(plain, 'x');
    const QByteArray enciphered = cipher.encipher(input);
    EXPECT_EQ(enciphered.size(), unit) << plain;
    EXPECT_EQ(cipher.decipher(enciphered), input) << plain;
  }
}

TEST(DataCipher, DecipherRejectsBrokenLengths) {
  // One-block units under the empty key text, enciphered by an independent DES: plaintexts
  // 00000000 00000000, 05000000 "abcd" and 04000000 "abcd".
  const DataCipher zeroKey("");
  const QByteArray prefix0 = QByteArray::fromHex("8ca64de9c1b123a7");
  const QByteArray prefix5 = QByteArray::fromHex("89f641ca05da82f0");
  const QByteArray prefix4 = QByteArray::fromHex("380ca01eb3122cb1");
  EXPECT_EQ(zeroKey.decipher(prefix4), QByteArray("abcd"));

  const DataCipher cipher(kKey);
  const DataCipher otherKey("OTHERKEY");
  const QByteArray one = cipher.encipher("abcd");
  struct Case {
    const char* name;
    const DataCipher& cipher;
    QByteArray unit;
  };
  const Case cases[] = {
      {"empty", cipher, QByteArray()},
      {"not a multiple of 8", cipher, one + QByteArray(4, 'x')},
      {"12 bytes", cipher, cipher.encipher("abcdefgh").left(12)},
      {"prefix 0", zeroKey, prefix0},
      {"prefix 5 in one block", zeroKey, prefix5},
      {"prefix 4 with a second block", zeroKey, prefix4 + prefix4},
      {"prefix asks two blocks, unit has one", cipher, cipher.encipher("abcde").left(8)},
      {"wrong key", otherKey, one},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.cipher.decipher(c.unit).isEmpty()) << c.name;
}

TEST(DataCipher, OnlyTheLowSevenBitsOfAFoldedKeyByteCount) {
  // 'H' ^ 0x80 differs from 'H' only in the most significant bit of folded byte 0.
  QByteArray other = kKey;
  other[0] = static_cast<char>(other[0] ^ 0x80);
  const QByteArray plain = "yanzheng***&&&^^^demo***&&&^^^demo";
  EXPECT_EQ(DataCipher(other).encipher(plain), DataCipher(kKey).encipher(plain));
  // The same bit folded in from the second round of the key text (byte 8 folds onto byte 0).
  QByteArray folded = kKey;
  folded[8] = static_cast<char>(folded[8] ^ 0x80);
  EXPECT_EQ(DataCipher(folded).encipher(plain), DataCipher(kKey).encipher(plain));
  // Any other bit matters.
  QByteArray changed = kKey;
  changed[0] = static_cast<char>(changed[0] ^ 0x01);
  EXPECT_NE(DataCipher(changed).encipher(plain), DataCipher(kKey).encipher(plain));
}

TEST(DataCipher, UnitLengthComesFromTheFirstBlock) {
  const DataCipher cipher(kKey);
  const QByteArray unit = cipher.encipher(QByteArray(30, 'z'));
  EXPECT_EQ(cipher.unitLength(unit.first(8)), 40);
  EXPECT_EQ(cipher.unitLength(unit.first(7)), std::nullopt);
  EXPECT_EQ(DataCipher("").unitLength(QByteArray::fromHex("8ca64de9c1b123a7")), std::nullopt);
}

}  // namespace
}  // namespace tarvelo
