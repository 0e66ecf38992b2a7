#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

#include "finder/filter_group.h"

namespace tarvelo {

inline constexpr char kNotebookTable[] = "笔记本表";

// The notebook finder's seven groups, in the order their conditions join the statement.
enum NotebookGroup : std::size_t {
  kBrandGroup,
  kPriceGroup,
  kGraphicsGroup,
  kSizeGroup,
  kMemoryGroup,
  kDiskGroup,
  kCpuGroup,
};
inline constexpr std::size_t kNotebookGroupCount = 7;

// clang-format off
inline constexpr FilterBox kBrandBoxes[] = {
    {"选择框_不限品牌", "不限"}, {"选择框_联想", "联想"}, {"选择框_联想ThinkPad", "联想ThinkPad"},
    {"选择框_华硕", "华硕"}, {"选择框_宏碁", "宏碁"}, {"选择框_戴尔", "戴尔"},
    {"选择框_惠普", "惠普"}, {"选择框_索尼", "索尼"}, {"选择框_神舟", "神舟"},
    {"选择框_三星", "三星"}, {"选择框_东芝", "东芝"}, {"选择框_同方", "同方"},
    {"选择框_七喜", "七喜", true, true}, {"选择框_Gateway", "Gateway"}, {"选择框_方正", "方正"},
    {"选择框_海尔", "海尔"},
};
inline constexpr FilterBox kPriceBoxes[] = {
    {"选择框_不限价格", "不限"}, {"选择框_3以下", "3000元及以下"}, {"选择框_3到4", "3000-4000元"},
    {"选择框_4到5", "4000-5000元"}, {"选择框_5到6", "5000-6000元"}, {"选择框_6以上", "6000元以上"},
};
inline constexpr FilterBox kGraphicsBoxes[] = {
    {"选择框_不限显卡", "不限"}, {"选择框_集成显卡", "集成显卡"}, {"选择框_独立显卡", "独立显卡"},
};
inline constexpr FilterBox kSizeBoxes[] = {
    {"选择框_不限尺寸", "不限"}, {"选择框_12英寸以下", "12英寸以下"}, {"选择框_12英寸", "12英寸"},
    {"选择框_133英寸", "13.3英寸"}, {"选择框_14英寸", "14英寸"}, {"选择框_156英寸", "15.6英寸"},
    {"选择框_16英寸以上", "16英寸以上"},
};
inline constexpr FilterBox kMemoryBoxes[] = {
    {"选择框_不限内存", "不限"}, {"选择框_1G", "1G"}, {"选择框_2G", "2G"}, {"选择框_3G", "3G"},
    {"选择框_4G", "4G"}, {"选择框_4G以上", "4G以上"},
};
inline constexpr FilterBox kDiskBoxes[] = {
    {"选择框_不限硬盘", "不限"}, {"选择框_160G", "160G"}, {"选择框_250G", "250G"},
    {"选择框_320G", "320G"}, {"选择框_500G", "500G"}, {"选择框_640G", "640G"},
    {"选择框_750G", "750G"}, {"选择框_1T", "1T"},
};
inline constexpr FilterBox kCpuBoxes[] = {
    {"选择框_不限cpu", "不限"}, {"选择框_酷睿i3", "酷睿i3"}, {"选择框_酷睿i5", "酷睿i5"},
    {"选择框_酷睿i7", "酷睿i7"}, {"选择框_奔腾双核", "奔腾双核"}, {"选择框_AMD锐龙II", "AMD"},
    {"选择框_APUE", "APU"}, {"选择框_赛扬", "赛扬"},
};

// In NotebookGroup order. The group boxes have no caption: the toggle buttons name them.
inline constexpr std::array<FilterGroupSpec, kNotebookGroupCount> kNotebookGroups = {{
    // group box     caption toggle   its name     column    "不限" and opening condition
    {"分组框品牌", "", "按钮9",  "选择品牌", "品牌",   "品牌 <> ''",   "品牌 <> ''",   kBrandBoxes},
    {"分组框价格", "", "按钮8",  "价格区间", "类价格", "类价格 <> ''", "类价格 <> ''", kPriceBoxes},
    {"分组框显卡", "", "按钮11", "显卡类型", "类显卡", "类显卡 <> ''", "类显卡 <> ''", kGraphicsBoxes},
    {"分组框尺寸", "", "按钮12", "尺寸大小", "类尺寸", "类尺寸 <> ''", "类尺寸 <> ''", kSizeBoxes},
    {"分组框内存", "", "按钮13", "内存大小", "类内存", "类内存 <> ''", "类内存 <> ''", kMemoryBoxes},
    {"分组框硬盘", "", "按钮14", "硬盘大小", "类硬盘", "类硬盘 <> ''", "类硬盘 <> ''", kDiskBoxes},
    {"分组框CPU",  "", "按钮10", "CPU 类型", "类cpu",  "类cpu <> ''",  "类cpu <> ''",  kCpuBoxes},
}};
// clang-format on

// The statement of "筛 选": "Select*from 笔记本表 WHERE " and the groups' conditions joined by
// " AND ", in NotebookGroup order.
QString NotebookFilterStatement(const std::array<QString, kNotebookGroupCount>& conditions);

// The model search: rows whose "型号" is LIKE the one bound value, which keeps any wildcard the
// user typed.
inline constexpr char kNotebookSearchCondition[] = "型号 like ?";
QStringList NotebookSearchValues(const QString& searchText);

}  // namespace tarvelo
