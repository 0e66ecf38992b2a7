/*
 * Checks the decoding of stored Jet 4 and Jet 3 text to UTF-8, with the two Decode helpers turning
 * the result into QString for comparison. Jet 4 cases run through both forms of Jet4TextToUtf8,
 * the one that returns a new array and the one that fills an existing one. Jet 3 text also needs
 * the code page.
 */
#include <gtest/gtest.h>

#include <QString>

#include "jet/jet_text.h"

namespace {

using tarvelo::Jet3TextToUtf8;
using tarvelo::Jet4TextToUtf8;

QString DecodeJet4Text(const QByteArray& stored) {
  return QString::fromUtf8(Jet4TextToUtf8(stored));
}

QString DecodeJet3Text(const QByteArray& stored, int codePage) {
  return QString::fromUtf8(Jet3TextToUtf8(stored, codePage));
}

TEST(JetText, DecodesPlainAndCompressedJet4Text) {
  struct Case {
    const char* name;
    QByteArray stored;
    QString text;
  };
  // Explicit lengths keep zero bytes that a C string would end at, and split literals stop a hex
  // escape from swallowing the letter after it. After the FF FE marker each byte is one character
  // until a zero byte switches to two-byte units, low byte first, and the next zero switches back:
  // 61, 00, 54 80, 00, 62 reads as a, U+8054, b.
  const Case cases[] = {
      {"plain UCS-2", QByteArray("A\0B\0", 4), QStringLiteral("AB")},
      {"plain Chinese", QByteArray("\x54\x80\xF3\x60", 4), QStringLiteral("联想")},
      {"empty", QByteArray(), QString()},
      {"zero character kept", QByteArray("A\0\0\0B\0", 6), QStringView(u"A\u0000B", 3).toString()},
      {"odd trailing byte dropped", QByteArray("A\0B", 3), QStringLiteral("A")},
      {"compressed Latin-1", QByteArray("\xFF\xFEOne", 5), QStringLiteral("One")},
      {"compressed Latin-1 above ASCII", QByteArray("\xFF\xFE\xE9t\xE9", 5), QStringLiteral("été")},
      {"compressed then two-byte run", QByteArray("\xFF\xFEi5\0\x54\x80\xF3\x60", 9),
       QStringLiteral("i5联想")},
      {"compressed, back and forth",
       QByteArray("\xFF\xFE"
                  "a\0\x54\x80\0b",
                  8),
       QStringLiteral("a联b")},
      {"compressed marker only", QByteArray("\xFF\xFE"), QString()},
      {"surrogate pair", QByteArray("\x3D\xD8\x00\xDE", 4), QStringLiteral("😀")},
      {"lone surrogate",
       QByteArray("\x3D\xD8"
                  "A\0",
                  4),
       QStringLiteral("\uFFFDA")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeJet4Text(c.stored), c.text);
    // Decoded into the room of the value before, which was longer.
    QByteArray reused("a longer text left over from the value decoded before");
    Jet4TextToUtf8(c.stored, reused);
    EXPECT_EQ(QString::fromUtf8(reused), c.text);
  }
}

TEST(JetText, DecodesJet3TextInTheFileCodePage) {
  // In code page 936 the four bytes form two characters, C1 AA and CF EB.
  EXPECT_EQ(DecodeJet3Text(QByteArray("\xC1\xAA\xCF\xEB"), 936), QStringLiteral("联想"));
  EXPECT_EQ(DecodeJet3Text(QByteArray("\xE4"), 1252), QStringLiteral("ä"));
  // A lead byte without its second byte does not swallow the rest.
  EXPECT_EQ(DecodeJet3Text(QByteArray("\xC1"), 936), QString(QChar::ReplacementCharacter));
}

}  // namespace
