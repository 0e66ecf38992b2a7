#pragma once

#include <QString>

#include "catalogue/price_db_version_rule.h"

namespace tarvelo {

// The status line while a fresh copy of the price database is downloaded, by reason.
inline constexpr char kPriceDbOlderNotice[] = "发现新版本的数据库,正在更新,请不要关闭程序!";
inline constexpr char kPriceDbMissingNotice[] = "发现数据库不存在或损坏,点击确定后开始下载!";
// The status line once the copy is current, before its version.
inline constexpr char kPriceDbVersionLinePrefix[] =
    "Tarvelo总台是It业界合作，共同发展的平台,数据库版本:";

QString PriceDbNotice(PriceDbDownloadReason reason);
QString PriceDbVersionLine(const QString& priceDbVersion);

}  // namespace tarvelo
