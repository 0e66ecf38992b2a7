#include "base/gbk.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
  const QString text = QStringLiteral("装机 配置 price 3999.5 元 （全角）€");
  const GbkEncoding encoded = EncodeGbk(text);
  ASSERT_TRUE(encoded.ok());
  EXPECT_EQ(DecodeGbk(encoded.bytes), text);
}

TEST(Gbk, EncodesTheCodePageBytes) {
  EXPECT_EQ(EncodeGbk(QStringLiteral("中文")).bytes, QByteArray("\xD6\xD0\xCE\xC4"));
  // Code page 936 maps 0x80 to the euro sign, where plain GBK has no such byte.
  EXPECT_EQ(EncodeGbk(QStringLiteral("€")).bytes, QByteArray("\x80"));
}

TEST(Gbk, InvalidBytesDecodeToReplacementCharacters) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {QByteArray("\xD6"), QStringLiteral("\uFFFD")},  // lead byte at the end
      {QByteArray("a\xFF"
                  "b"),
       QStringLiteral("a\uFFFDb")},  // never a lead byte
      {QByteArray("\xD6\xD0\xFF\xD6\xD0"), QStringLiteral("中\uFFFD中")},
      {QByteArray(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeGbk(c.bytes), c.text) << c.bytes.toHex().data();
}

TEST(Gbk, ReportsWhatTheCodePageCannotHold) {
  const GbkEncoding encoded = EncodeGbk(QStringLiteral("价格😀好\u0E01"));
  EXPECT_FALSE(encoded.ok());
  EXPECT_EQ(encoded.unencodable, QStringLiteral("😀\u0E01"));
  EXPECT_EQ(DecodeGbk(encoded.bytes), QStringLiteral("价格?好?"));
}

}  // namespace
}  // namespace tarvelo
