/*
 * Checks the compressed frame format: an eight-byte header of four fixed bytes and a declared
 * length, followed by a zlib stream. Frame and ZlibStream build frames by hand, so the declared
 * length can disagree with the content, while WrapCompressedFrame makes matching ones. Whole
 * frames go through UnwrapCompressedFrame; CompressedFrameReader takes the same bytes in pieces
 * and reports how many of them it used.
 */
#include "net/compressed_frame.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "fixture_tables.h"
#include "net/data_cipher.h"
#include "net/message.h"

namespace tarvelo {
namespace {

QByteArray Frame(int32_t declared, const QByteArray& stream) {
  QByteArray frame("\x0D\x0F\x3E\x03", 4);
  // Makes room for the length, which is written over these four new bytes.
  frame.resize(8);
  qToLittleEndian<int32_t>(declared, frame.data() + 4);
  return frame + stream;
}

QByteArray ZlibStream(const QByteArray& content) {
  // qCompress prefixes a 4-byte big-endian size to the zlib stream.
  return qCompress(content).mid(4);
}

TEST(CompressedFrame, MatchesTheIndependentKnownAnswer) {
  const auto rows = ReadFixtureTable("compressedframe.tsv");
  // The row is indexed below, so a missing table has to end the test here.
  ASSERT_EQ(rows.size(), 1);
  const QByteArray inflated = UnwrapCompressedFrame(QByteArray::fromHex(rows[0][0]));
  EXPECT_EQ(inflated.toHex(), rows[0][1]);
  const QString text = BytesToText(DataCipher("HOLMBRIDGEX7315").decipher(inflated));
  // The table holds line breaks as visible backslash sequences, so the deciphered text is put in
  // that form before the comparison.
  EXPECT_EQ(text.toUtf8().replace("\r\n", "\\r\\n"), rows[0][2]);
}

TEST(CompressedFrame, AcceptsWhatEndsWithinTwiceTheDeclaredLength) {
  const QByteArray content(1000, 'k');
  const QByteArray stream = ZlibStream(content);
  struct Case {
    const char* name;
    QByteArray frame;
    bool accepted;
  };
  // The content is 1000 bytes, so a declared 500 just allows it (2 * 500) and 499 does not (998).
  // The upper bound lies where doubling leaves a signed 32-bit integer: 0x3FFFFFFF doubles to
  // 0x7FFFFFFE, 0x40000000 to 0x80000000. Cutting five bytes removes the four-byte zlib checksum
  // and one byte before it.
  const Case cases[] = {
      {"exact", Frame(1000, stream), true},
      {"declared half", Frame(500, stream), true},
      {"declared below half", Frame(499, stream), false},
      {"declared far too large", Frame(0x3FFFFFFF, stream), true},
      {"declared 0", Frame(0, stream), false},
      {"declared negative", Frame(-4, stream), false},
      {"declared 0x40000000", Frame(0x40000000, stream), false},
      {"wrong magic", QByteArray("\x0D\x0F\x3E\x04", 4) + Frame(1000, stream).mid(4), false},
      {"stream cut short", Frame(1000, stream.left(stream.size() - 5)), false},
      {"header only", Frame(1000, {}), false},
      {"seven bytes", Frame(1000, stream).left(7), false},
      {"not zlib", Frame(1000, QByteArray(40, 'x')), false},
      {"trailing bytes ignored", Frame(1000, stream + "tail"), true},
  };
  for (const Case& c : cases) {
    const QByteArray result = UnwrapCompressedFrame(c.frame);
    EXPECT_EQ(result == content, c.accepted) << c.name;
    if (!c.accepted) {
      // Differing from the content is not enough: a refused frame must not hand out partly
      // inflated data.
      EXPECT_TRUE(result.isEmpty()) << c.name;
    }
  }
}

TEST(CompressedFrame, WrapAndUnwrapRoundTrip) {
  for (const QByteArray& content :
       {QByteArray("x"), QByteArray(70000, '\x01'), QByteArray("ab\0c", 4)}) {
    const QByteArray frame = WrapCompressedFrame(content);
    EXPECT_EQ(qFromLittleEndian<int32_t>(frame.constData() + 4), content.size());
    EXPECT_EQ(UnwrapCompressedFrame(frame), content);
  }
  // Empty content gets no frame at all, in line with a declared length of 0 being refused.
  EXPECT_TRUE(WrapCompressedFrame({}).isEmpty());
}

TEST(CompressedFrameReader, TakesAFrameInPiecesAndReportsWhereItEnds) {
  const QByteArray content = QByteArray(5000, 'q') + "end";
  const QByteArray frame = WrapCompressedFrame(content);
  CompressedFrameReader reader;
  qsizetype consumed = 0;
  // Stops before the last byte, so every step must still ask for more.
  for (qsizetype i = 0; i + 1 < frame.size(); ++i) {
    ASSERT_EQ(reader.feed(frame.mid(i, 1), consumed), CompressedFrameReader::State::NeedMore) << i;
    EXPECT_EQ(consumed, 1);
  }
  // Only the frame's last byte is used; the four bytes of "next" are left to the caller.
  EXPECT_EQ(reader.feed(frame.right(1) + "next", consumed), CompressedFrameReader::State::Complete);
  EXPECT_EQ(consumed, 1);
  EXPECT_EQ(reader.takeContent(), content);
}

TEST(CompressedFrameReader, BoundsContentByItsLimit) {
  const QByteArray content(3000, 'm');
  const QByteArray frame = WrapCompressedFrame(content);
  qsizetype consumed = 0;
  CompressedFrameReader exact(3000);
  EXPECT_EQ(exact.feed(frame, consumed), CompressedFrameReader::State::Complete);
  // The frame itself is valid, so only the reader's limit, one byte below the content size, makes
  // it Invalid.
  CompressedFrameReader smaller(2999);
  EXPECT_EQ(smaller.feed(frame, consumed), CompressedFrameReader::State::Invalid);
}

}  // namespace
}  // namespace tarvelo
