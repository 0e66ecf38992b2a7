#pragma once

#include <QString>

#include <array>
#include <cstddef>

#include "finder/filter_group.h"

namespace tarvelo {

inline constexpr char kPhoneTable[] = "手机表";

enum PhoneGroup : std::size_t { kPhoneBrandGroup, kPhonePriceGroup, kPhoneSystemGroup };
inline constexpr std::size_t kPhoneGroupCount = 3;

// clang-format off
inline constexpr FilterBox kPhoneBrandBoxes[] = {
    {"选择框_不限手机品牌", "不限"}, {"选择框_手机三星", "三星"}, {"选择框_摩托罗拉", "摩托罗拉"},
    {"选择框_苹果", "苹果"}, {"选择框_诺基亚", "诺基亚"}, {"选择框_HTC", "HTC"},
    {"选择框_索爱", "索爱"}, {"选择框_LG", "LG"}, {"选择框_合约机", "合约机"},
};
inline constexpr FilterBox kPhonePriceBoxes[] = {
    {"选择框_不限手机价格", "不限"}, {"选择框_手机1到499", "1-499"}, {"选择框_3到1", "500-999"},
    {"选择框_4到1", "1000-1999"}, {"选择框_5到1", "2000-2999"}, {"选择框_6以上1", "3000-4999"},
    {"选择框_6以上2", "5000以上"},
};
// Only "不限" and "Android" act; the other systems tick and untick without filtering.
inline constexpr FilterBox kPhoneSystemBoxes[] = {
    {"选择框_不限手机系统", "不限"}, {"选择框_手机安卓", "Android"},
    {"选择框_第二代酷睿i2", "IOS", false}, {"选择框_第二代酷睿i4", "WindowsMobile", false},
    {"选择框_奔腾双核1", "Symbian", false}, {"选择框_APUA1", "其它智能系统", false},
    {"选择框_APUA2", "非智能手机", false},
};

// In PhoneGroup order. The price group opens on a test of "价格" and tests "价格类" once its
// "不限" is clicked.
inline constexpr std::array<FilterGroupSpec, kPhoneGroupCount> kPhoneGroups = {{
    // group box   caption toggle   name     column    "不限" condition  opening condition
    {"分组框17", "品牌", nullptr, nullptr, "品牌",   "品牌 <> ''",   "品牌 <> ''",   kPhoneBrandBoxes},
    {"分组框18", "价格", nullptr, nullptr, "价格类", "价格类 <> ''", "价格 <> ''",   kPhonePriceBoxes},
    {"分组框19", "系统", nullptr, nullptr, "系统类", "系统类 <> ''", "系统类 <> ''", kPhoneSystemBoxes},
}};
// clang-format on

// The condition of "筛选" on 手机表: brand, "  and ", price, " and ", system.
QString PhoneFilterCondition(const std::array<QString, kPhoneGroupCount>& conditions);

}  // namespace tarvelo
