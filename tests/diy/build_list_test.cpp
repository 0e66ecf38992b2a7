/*
 * Turns a full set of entries into the bytes of the list file and compares them with a stored
 * fixture, so spacing, line breaks and encoding all count. The bytes are then decoded again to
 * check the structure as text.
 */
#include "diy/build_list.h"

#include <gtest/gtest.h>

#include <QFile>

#include "base/gbk.h"

namespace tarvelo {
namespace {

QByteArray ReadFixture(const char* name) {
  QFile file(QStringLiteral(TARVELO_SOURCE_DIR "/tests/diy/fixtures/") + QString::fromUtf8(name));
  // ASSERT_TRUE works only in functions returning void, so a fixture that cannot be opened is
  // recorded here and the comparison goes on with empty bytes.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// No brand and an empty brand are kept apart: the CPU entry passes nullopt, the cooler 散热器 an
// empty string.
BuildListEntry Entry(const char* label, std::optional<const char*> brand, const char* model,
                     const char* subtotal) {
  std::optional<QString> brandText;
  if (brand) brandText = QString::fromUtf8(*brand);
  return {QString::fromUtf8(label), brandText, QString::fromUtf8(model),
          QString::fromUtf8(subtotal)};
}

TEST(BuildListTest, TheFileIsExactlyTheLayoutInCodePage936) {
  const QList<BuildListEntry> entries = {
      Entry("主  板:", "华硕", "P8H61-M LX3 PLUS", "449"),
      Entry("C  P  U:", std::nullopt, "Intel 酷睿i3 2120 3.3GHz 盒装", "999"),
      Entry("硬  盘:", std::nullopt, "希捷 1TB 7200转 64M", "1018"),
      Entry("内  存:", std::nullopt, "金士顿 4G DDR3 1600 台式机内存", "429.5"),
      Entry("显  卡:", "七彩虹", "iGame650 烈焰战神U-1GD5", "899"),
      Entry("光  驱:", std::nullopt, "", "0"),
      Entry("机  箱:", "金河田", "预见N5", "189"),
      Entry("电  源:", "航嘉", "冷静王钻石版", "219"),
      Entry("显示器:", "三星", "S22B300B", "999"),
      Entry("键  鼠:", std::nullopt, "罗技 MK100 键鼠套装", "-99"),
      Entry("音  箱:", "漫步者", "R101V", ""),
      Entry("散热器:", "", "", ""),
  };
  // The total is handed over as text. It is not the sum of the subtotals above, which come to
  // 5102.5.
  const QByteArray bytes = BuildListBytes(entries, QStringLiteral("5300"));
  EXPECT_EQ(bytes, ReadFixture("build_list_expected.txt"));

  // Read back as text: fourteen pieces (title, twelve entries, footer) and no final line break.
  const QString text = DecodeGbk(bytes);
  EXPECT_TRUE(text.endsWith(QStringLiteral("元，购买时请传本文件到客服")));
  EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts).size(), 14);
}

}  // namespace
}  // namespace tarvelo
