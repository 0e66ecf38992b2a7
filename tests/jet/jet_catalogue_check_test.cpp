/*
 * Builds small property blobs by hand and checks which of them PropertyBlobIsSafe accepts. Le16
 * and Le32 supply the number fields for Block and Property, and the results nest: property records
 * sit inside a type 0 block, and blocks follow a four-byte signature. The table pairs each blob
 * with the expected verdict, with zero or oversized lengths placed at the block, name, property
 * and value level.
 */
#include <gtest/gtest.h>

#include "jet/jet_catalogue_check.h"

namespace {

using tarvelo::PropertyBlobIsSafe;

QByteArray Le32(quint32 value) {
  return QByteArray(reinterpret_cast<const char*>(&value), 4);
}
QByteArray Le16(quint16 value) {
  return QByteArray(reinterpret_cast<const char*>(&value), 2);
}

// A block: its length (header included), its type, its content.
QByteArray Block(quint16 type, const QByteArray& content) {
  // The 6 counts the four length bytes and the two type bytes.
  return Le32(6 + content.size()) + Le16(type) + content;
}

// One property record: length, type, name index, value size, value.
QByteArray Property(quint16 length, const QByteArray& value) {
  // The length is the caller's, not computed, so a case can store a wrong one; for "ab" the true
  // length is 2 + 2 + 2 + 2 + 2 = 10.
  return Le16(length) + QByteArray("\0\x0a", 2) + Le16(0) + Le16(value.size()) + value;
}

TEST(JetCatalogueCheck, PropertyBlobsThatWouldNotEnd) {
  const QByteArray names = Block(0x80, Le16(4) + QByteArray("N\0a\0", 4));
  const QByteArray blockHead = Le16(0) + Le16(0) + Le16(0);  // length, unused, empty block name
  struct Case {
    const char* name;
    QByteArray blob;
    bool safe;
  };
  const Case cases[] = {
      {"names and one property",
       QByteArray("MR2\0", 4) + names + Block(0, blockHead + Property(10, "ab")), true},
      {"not a property blob", QByteArray("XYZ\0\0\0\0\0", 8), true},
      {"block length zero", QByteArray("MR2\0", 4) + Le32(0) + Le16(0x80), false},
      {"block longer than the blob", QByteArray("KKD\0", 4) + Le32(100) + Le16(0x80), false},
      {"name longer than its block", QByteArray("MR2\0", 4) + Block(0x80, Le16(9) + "ab"), false},
      {"property length zero",
       QByteArray("MR2\0", 4) + names + Block(0, blockHead + Property(0, "ab")), false},
      {"value past the block ends the list",
       QByteArray("MR2\0", 4) + names +
           Block(0, blockHead + Le16(0) + QByteArray("\0\x0a", 2) + Le16(0) + Le16(50)),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PropertyBlobIsSafe(c.blob), c.safe);
  }
}

}  // namespace
