/*
 * Feeds a WireReceiver chosen pieces of a byte stream and compares the messages that come out,
 * without any socket. Most of the tests run once for each framing: `Wire` builds the bytes the
 * framing under test puts on the line, `receive` returns the units completed by that read, and
 * `Messages` deciphers them for comparison. The receiver keeps unfinished bytes between calls, so
 * the order of reads within a test matters, and a case that needs a clean state makes its own
 * receiver.
 */
#include "net/wire_receiver.h"

#include <gtest/gtest.h>

#include "net/compressed_frame.h"
#include "net/message.h"

namespace tarvelo {
namespace {

const DataCipher kCipher("HOLMBRIDGEX7315");

QByteArray Unit(const QStringList& fields) {
  return EncodeMessage(fields, kCipher);
}

QList<QStringList> Messages(const QList<QByteArray>& units) {
  QList<QStringList> messages;
  for (const QByteArray& unit : units) messages.append(DecodeMessage(unit, kCipher));
  return messages;
}

// Reads that cannot start a unit; checked against the cipher so the test cannot pass by luck.
QByteArray Garbage() {
  const QByteArray garbage = "this is no unit at all";
  EXPECT_FALSE(kCipher.unitLength(garbage).has_value());
  return garbage;
}

class WireReceiverFramings : public ::testing::TestWithParam<WireReceiver::Framing> {
 protected:
  // The compressed framing wraps the enciphered unit, so `receive` yields the same units for both
  // framings and the expectations need not differ.
  QByteArray Wire(const QStringList& fields) const {
    const QByteArray unit = Unit(fields);
    return GetParam() == WireReceiver::Framing::Compressed ? WrapCompressedFrame(unit) : unit;
  }
};

TEST_P(WireReceiverFramings, TwoMessagesInOneReadAreBothDelivered) {
  WireReceiver receiver(GetParam(), kCipher);
  const QStringList a{"msbox", QStringLiteral("第一行")};
  const QStringList b{"renshu", QStringLiteral("广场"), "7"};
  EXPECT_EQ(Messages(receiver.receive(Wire(a) + Wire(b))), (QList<QStringList>{a, b}));
}

TEST_P(WireReceiverFramings, AMessageSplitOverReadsIsDeliveredOnce) {
  const QStringList message{"peplo", QString(300, QChar(u'人')), QStringLiteral("公告")};
  const QByteArray wire = Wire(message);
  // The cuts lie around the first 8-byte cipher block, which must be whole before a unit's length
  // can be read, then in the middle and just before the last byte. A new receiver for each cut
  // keeps one case from feeding the next.
  for (qsizetype cut :
       {qsizetype(1), qsizetype(7), qsizetype(8), wire.size() / 2, wire.size() - 1}) {
    WireReceiver receiver(GetParam(), kCipher);
    EXPECT_TRUE(receiver.receive(wire.left(cut)).isEmpty()) << cut;
    EXPECT_EQ(Messages(receiver.receive(wire.mid(cut))), QList<QStringList>{message}) << cut;
  }
  WireReceiver byteByByte(GetParam(), kCipher);
  QList<QByteArray> units;
  // The units of all calls are collected, so a message delivered early, twice or not at all shows
  // up in the comparison below.
  for (char byte : wire) units += byteByByte.receive(QByteArray(1, byte));
  EXPECT_EQ(Messages(units), QList<QStringList>{message});
}

TEST_P(WireReceiverFramings, GarbageCostsOnlyItself) {
  WireReceiver receiver(GetParam(), kCipher);
  const QStringList behind{"msbox", "behind"};
  const QStringList next{"msbox", "next"};
  // Three situations on one receiver: garbage ahead of a message in the same read, garbage as a
  // whole read, and a message in the read after it. The last one fails if garbage is kept and
  // joined to later bytes.
  EXPECT_EQ(Messages(receiver.receive(Garbage() + Wire(behind))), QList<QStringList>{behind});
  EXPECT_EQ(Messages(receiver.receive(Garbage())), QList<QStringList>{});
  EXPECT_EQ(Messages(receiver.receive(Wire(next))), QList<QStringList>{next});
}

// A unit cut off, or declared larger than the capacity, is lost alone: the messages after it
// take effect, whether they share its read or come later.
TEST_P(WireReceiverFramings, TheMessagesAfterABrokenUnitAreDelivered) {
  constexpr qsizetype kCapacity = 256;
  QString text;  // incompressible, so that the compressed framing also exceeds the capacity
  for (int i = 0; i < 400; ++i) text += QString::number(i * 7919 % 1000);
  const QByteArray big = Wire({"msbox", text});
  const QByteArray cutOff = Wire({"msbox", "cut off"});
  // Makes sure that each slice taken below is real: the unit is over 1024 bytes, so cuts at 16,
  // 100 and 600 all fall inside it and the remainder is not empty.
  ASSERT_GT(big.size(), 4 * kCapacity);
  const QStringList ok{"msbox", "ok"};
  const QStringList after{"renshu", QStringLiteral("广场"), "7"};
  struct Case {
    const char* name;
    QList<QByteArray> reads;  // followed by a read of `after` alone
  };
  // Each case must yield `ok` and then `after`. The oversized cases differ in whether the rest of
  // the big unit ever comes: a receiver that simply skipped the declared length would swallow `ok`
  // when only the 16-byte header was sent.
  const Case cases[] = {
      {"cut-off header, then a message", {cutOff.left(5), Wire(ok)}},
      {"cut-off header and a message in one read", {cutOff.left(5) + Wire(ok)}},
      {"unit cut off behind its header, then a message", {cutOff.left(12), Wire(ok)}},
      {"oversized header alone, then a message", {big.left(16), Wire(ok)}},
      {"oversized header and a message in one read", {big.left(16) + Wire(ok)}},
      {"oversized unit over several reads, a message in its last",
       {big.left(100), big.mid(100, 500), big.mid(600) + Wire(ok)}},
      {"oversized unit over several reads, then a message",
       {big.left(100), big.mid(100, 500), big.mid(600), Wire(ok)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireReceiver receiver(GetParam(), kCipher, WireReceiver::KeepAlive::NotExpected, kCapacity);
    QList<QByteArray> units;
    for (const QByteArray& read : c.reads) units += receiver.receive(read);
    units += receiver.receive(Wire(after));
    // Comparing the whole list also catches a fragment of the broken unit that is delivered as a
    // message of its own.
    EXPECT_EQ(Messages(units), (QList<QStringList>{ok, after}));
  }
}

TEST_P(WireReceiverFramings, UnitsLargerThanTheCapacityAreDropped) {
  WireReceiver receiver(GetParam(), kCipher, WireReceiver::KeepAlive::NotExpected, 256);
  // Incompressible text, so that the compressed framing also exceeds the capacity.
  QString big;
  for (int i = 0; i < 300; ++i) big += QString::number(i * 7919 % 1000);
  const QStringList small{"msbox", "ok"};
  EXPECT_TRUE(receiver.receive(Wire({"msbox", big})).isEmpty());
  EXPECT_EQ(Messages(receiver.receive(Wire(small))), QList<QStringList>{small});
}

// The empty first argument leaves the suite without a prefix, and the lambda names each run after
// its framing, not its index.
INSTANTIATE_TEST_SUITE_P(, WireReceiverFramings,
                         ::testing::Values(WireReceiver::Framing::Enciphered,
                                           WireReceiver::Framing::Compressed),
                         [](const auto& info) {
                           return info.param == WireReceiver::Framing::Enciphered ? "Enciphered"
                                                                                  : "Compressed";
                         });

TEST(WireReceiver, ServerSkipsKeepAlivesBetweenUnits) {
  WireReceiver receiver(WireReceiver::Framing::Enciphered, kCipher, WireReceiver::KeepAlive::Skip);
  const QStringList a{"liebiao", "demo", QStringLiteral("广场")};
  const QStringList b{"login", "demo", QStringLiteral("广场")};
  EXPECT_TRUE(receiver.receive("aaaa").isEmpty());
  // A keep-alive is 4 bytes and a cipher block 8, so one left in place would shift all blocks
  // behind it. The eight letters in the middle are two keep-alives in a row.
  EXPECT_EQ(Messages(receiver.receive("aaaa" + Unit(a) + "aaaaaaaa" + Unit(b))),
            (QList<QStringList>{a, b}));
  // A keep-alive split over two reads, joined to the next message.
  EXPECT_TRUE(receiver.receive("aa").isEmpty());
  // The first two bytes were held back from the read before; only together with these two do they
  // make a keep-alive that can be dropped.
  EXPECT_EQ(Messages(receiver.receive("aa" + Unit(a))), QList<QStringList>{a});
}

}  // namespace
}  // namespace tarvelo
