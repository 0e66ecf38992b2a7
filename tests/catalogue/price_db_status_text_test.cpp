/*
 * Pins the exact Chinese wording of the download notice for an older and for a missing database,
 * and of the version line, which puts the given version last.
 */
#include "catalogue/price_db_status_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceDbStatusText, TheNoticeSaysWhyAndTheVersionLineEndsInTheVersion) {
  EXPECT_EQ(tarvelo::PriceDbNotice(tarvelo::PriceDbDownloadReason::kOlder),
            QStringLiteral("发现新版本的数据库,正在更新,请不要关闭程序!"));
  EXPECT_EQ(tarvelo::PriceDbNotice(tarvelo::PriceDbDownloadReason::kMissing),
            QStringLiteral("发现数据库不存在或损坏,点击确定后开始下载!"));
  EXPECT_EQ(tarvelo::PriceDbVersionLine(QStringLiteral("1305")),
            QStringLiteral("Tarvelo总台是It业界合作，共同发展的平台,数据库版本:1305"));
}

}  // namespace
