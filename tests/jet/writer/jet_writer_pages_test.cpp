#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "jet/writer/jet_writer_pages.h"
#include "jet/writer/jet_writer_usage_map.h"

#include "../../fixtures/mdb_fixture.h"

namespace {

using namespace tarvelo::jet;
using tarvelo::kJet4PageSize;

QByteArray FixturePage(const char* file, uint32_t number) {
  QFile in(MdbFixture(file));
  if (!in.open(QIODevice::ReadOnly) || !in.seek(qint64{number} * kJet4PageSize)) return {};
  return in.read(kJet4PageSize);
}

uint16_t At16(const QByteArray& page, qsizetype at) {
  return qFromLittleEndian<uint16_t>(page.constData() + at);
}

// The data page of Table1 in an Access file: three rows, "One", "Two", "Three".
TEST(JetWriterPages, DataPageMatchesTheEngineLayout) {
  const QByteArray access = FixturePage("jet4-2003-nopassword.mdb", 48);
  ASSERT_EQ(access.size(), kJet4PageSize);
  QByteArray page(kJet4PageSize, '\0');
  row_page::InitData(page, 46);
  qsizetype end = kJet4PageSize;
  for (int row = 0; row < 3; ++row) {
    const qsizetype start = At16(access, 14 + 2 * row);
    EXPECT_EQ(row_page::Append(page, access.mid(start, end - start)), row);
    end = start;
  }
  EXPECT_EQ(page, access);
}

TEST(JetWriterPages, RowPageRefusesRowsBeyondItsRoomOrRowNumbers) {
  QByteArray page(kJet4PageSize, '\0');
  row_page::InitLongValue(page);
  EXPECT_EQ(page.mid(4, 4), "LVAL");
  EXPECT_EQ(row_page::Append(page, QByteArray(row_page::kMaxRowSize + 1, 'x')), std::nullopt);
  EXPECT_EQ(row_page::Append(page, QByteArray(row_page::kMaxRowSize, 'x')), 0);
  EXPECT_EQ(At16(page, 2), 0);  // no free space left
  EXPECT_EQ(row_page::Append(page, QByteArray(1, 'x')), std::nullopt);

  // A row pointer has one byte for the row number, so tiny rows stop at 255 a page.
  row_page::InitData(page, 7);
  int rows = 0;
  while (row_page::Append(page, QByteArray(3, 'r'))) ++rows;
  EXPECT_EQ(rows, 255);
  EXPECT_EQ(row_page::RowCount(page), 255);
}

TEST(JetWriterUsageMap, InlineMapMatchesTheEngine) {
  // Row 0 of the map page of Table1 marks its one data page, 48.
  const QByteArray access = FixturePage("jet4-2003-nopassword.mdb", 47);
  ASSERT_EQ(access.size(), kJet4PageSize);
  const qsizetype start = At16(access, 14);
  JetPageFile file;
  EXPECT_EQ(EncodeUsageMap({48}, file), access.mid(start, kJet4PageSize - start));
  EXPECT_EQ(file.count(), 0u);
}

TEST(JetWriterUsageMap, SpreadPagesGoToBitmapPages) {
  JetPageFile file;
  for (int i = 0; i < 10; ++i) file.allocate();
  // Beyond 512 pages of spread; 40000 lies in the second bitmap page's stretch.
  const QByteArray map = EncodeUsageMap({3, 700, 40000}, file);
  ASSERT_EQ(map.size(), 69);
  EXPECT_EQ(map[0], 0x01);
  ASSERT_EQ(file.count(), 12u);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(map.constData() + 1), 10u);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(map.constData() + 5), 11u);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(map.constData() + 9), 0u);
  const QByteArray& first = file.page(10);
  EXPECT_EQ(first.left(4), QByteArray("\x05\x01\x00\x00", 4));
  EXPECT_EQ(first[4 + 3 / 8], 1 << 3);
  EXPECT_EQ(first[4 + 700 / 8], 1 << (700 % 8));
  const uint32_t second = 40000 - (kJet4PageSize - 4) * 8;
  EXPECT_EQ(file.page(11)[4 + second / 8], 1 << (second % 8));

  // Pages within one stretch of 512 stay inline, counted from a multiple of 8.
  const QByteArray near = EncodeUsageMap({1000, 1400}, file);
  EXPECT_EQ(near[0], 0x00);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(near.constData() + 1), 1000u);
  EXPECT_EQ(near[5], 0x01);
  EXPECT_EQ(file.count(), 12u);
}

}  // namespace
