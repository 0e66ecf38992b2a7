#pragma once

#include "catalogue/price_markup.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tarvelo {

// The configurator's component rows, top to bottom.
enum class DiyRowId {
  kMainboard,
  kCpu,
  kHardDisk,
  kMemory,
  kGraphics,
  kOpticalDrive,
  kCase,
  kPowerSupply,
  kMonitor,
  kKeyboardMouse,
  kSpeakers,
  kCooler,
};
inline constexpr std::size_t kDiyRowCount = 12;

inline constexpr int kWideModelComboWidth = 272;
inline constexpr int kNarrowModelComboWidth = 224;

// One component row: its controls' names, its table and how it is priced and listed.
struct DiyRow {
  DiyRowId id;
  const char* label;       // the row's caption in the window
  const char* key;         // names its edit boxes: 编辑框_<key>3 to 编辑框_<key>6
  const char* brandCombo;  // nullptr: the row is chosen by model alone
  const char* modelCombo;
  const char* table;
  const char* previewButton;             // nullptr: no picture to preview
  std::optional<MarkupCategory> markup;  // none: priced without a markup
  const char* copyButton;
  int modelComboWidth;
  const char* listLabel;      // the row's label in the saved build list
  const char* previewStatus;  // shown while the row's picture is fetched
};

// One row per line: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr std::array<DiyRow, kDiyRowCount> kDiyRows{{
    {DiyRowId::kMainboard, "主  板", "主板", "组合框_主板", "组合框_主板2", "数据库表", "按钮_主板预览",
     MarkupCategory::kMainboard, "主板复制", kNarrowModelComboWidth, "主  板:",
     "正在获取主板图片地址，请耐心稍等！"},
    {DiyRowId::kCpu, "C P U", "cpu", nullptr, "组合框_cpu2", "CPU表", nullptr,
     MarkupCategory::kCpu, "CPU复制", kWideModelComboWidth, "C  P  U:", nullptr},
    {DiyRowId::kHardDisk, "硬  盘", "硬盘", nullptr, "组合框_硬盘2", "硬盘表", nullptr,
     MarkupCategory::kHardDisk, "硬盘复制", kWideModelComboWidth, "硬  盘:", nullptr},
    {DiyRowId::kMemory, "内  存", "内存", nullptr, "组合框_内存2", "内存表", nullptr,
     MarkupCategory::kMemory, "内存复制", kWideModelComboWidth, "内  存:", nullptr},
    {DiyRowId::kGraphics, "显  卡", "显卡", "组合框_显卡", "组合框_显卡2", "显卡表", "按钮_显卡预览",
     std::nullopt, "显卡复制", kNarrowModelComboWidth, "显  卡:",
     "正在获取显卡图片地址，请耐心稍等！"},
    {DiyRowId::kOpticalDrive, "光  驱", "光驱", nullptr, "组合框_光驱2", "光驱表", nullptr,
     MarkupCategory::kOpticalDrive, "光驱复制", kWideModelComboWidth, "光  驱:", nullptr},
    {DiyRowId::kCase, "机  箱", "机箱", "组合框_机箱", "组合框_机箱2", "机箱表", "按钮_机箱预览",
     MarkupCategory::kCase, "机箱复制", kNarrowModelComboWidth, "机  箱:",
     "正在获取机箱图片地址，请耐心稍等！"},
    {DiyRowId::kPowerSupply, "电  源", "电源", "组合框_电源", "组合框_电源2", "电源表", nullptr,
     MarkupCategory::kPowerSupply, "电源复制", kWideModelComboWidth, "电  源:", nullptr},
    {DiyRowId::kMonitor, "显示器", "显示器", "组合框_显示器", "组合框_显示器2", "显示器表",
     "按钮_显示器预览", MarkupCategory::kMonitor, "显示器复制", kNarrowModelComboWidth, "显示器:",
     "正在获取显示器图片地址，请耐心稍等！"},
    {DiyRowId::kKeyboardMouse, "键  鼠", "鼠键", nullptr, "组合框_鼠键2", "键盘鼠标表",
     "按钮_鼠键预览", MarkupCategory::kKeyboardMouse, "鼠键复制", kNarrowModelComboWidth, "键  鼠:",
     "正在获取鼠键图片地址，请耐心稍等！"},
    {DiyRowId::kSpeakers, "音  箱", "音箱", "组合框_音箱", "组合框_音箱2", "音箱表", "按钮_音箱预览",
     MarkupCategory::kSpeakers, "音箱复制", kNarrowModelComboWidth, "音  箱:",
     "正在获取音箱图片地址，请耐心稍等！"},
    {DiyRowId::kCooler, "散热器", "散热器", "组合框_散热器", "组合框_散热器2", "散热器表",
     "按钮_散热器预览", MarkupCategory::kCooler, "散热器复制", kNarrowModelComboWidth, "散热器:",
     "正在获取散热器图片地址，请耐心稍等！"},
}};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < kDiyRowCount; ++i) {
        if (static_cast<std::size_t>(kDiyRows[i].id) != i) return false;
      }
      return true;
    }(),
    "kDiyRows stands in DiyRowId order");

constexpr const DiyRow& DiyRowOf(DiyRowId id) {
  return kDiyRows[static_cast<std::size_t>(id)];
}

}  // namespace tarvelo
