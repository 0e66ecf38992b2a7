#pragma once

#include "diy/builds/saved_build.h"
#include "diy/builds/saved_build_pricing.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tarvelo {

// The columns of the saved builds' list.
inline constexpr const char* kSavedBuildColumns[] = {"方案名称", "保存时间", "当时总价",
                                                     "今日总价", "差价",     "已下架"};
inline constexpr int kSavedBuildColumnCount = 6;

// A saved build's line in the list: its name, when it was saved (local time, to the minute), the
// total then and today, the difference and the models gone since.
QStringList SavedBuildLine(const SavedBuild& saved, const PricedBuild& today);

// The list as text to paste elsewhere: the column heads, then one line per build, tab-separated.
QString SavedBuildsText(const std::vector<QStringList>& lines);

}  // namespace tarvelo
