#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "platform/control_table.h"

namespace tarvelo {

inline constexpr int kQuickSearchWindowWidth = 640;
inline constexpr int kQuickSearchWindowHeight = 440;
inline constexpr char kQuickSearchWindowTitle[] = "快速搜索";
inline constexpr int kQuickSearchFrameAlpha = 160;

// Widths of the columns of kSearchResultColumns.
inline constexpr int kSearchResultColumnWidths[] = {60, 100, 300, 70, 70};

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kQuickSearchWindowControls[] = {
    // name              kind                           parent         place and size       text
    {"分组框_搜索",      ControlKind::GroupBox,         nullptr,       {6, 28, 628, 44},    ""},
    {"编辑框_搜索",      ControlKind::EditBox,          "分组框_搜索", {10, 12, 608, 24},   ""},
    {"分组框_结果",      ControlKind::GroupBox,         nullptr,       {6, 74, 628, 326},   ""},
    {"超级列表框_结果",  ControlKind::ReportListView,   "分组框_结果", {6, 10, 616, 308},   ""},
    {"透明标签_状态",    ControlKind::TransparentLabel, nullptr,       {12, 406, 616, 24},  ""},
};
// clang-format on

struct QuickSearchWindowControls {
  QGroupBox* 分组框_搜索 = nullptr;
  QLineEdit* 编辑框_搜索 = nullptr;
  QGroupBox* 分组框_结果 = nullptr;
  QTreeWidget* 超级列表框_结果 = nullptr;
  QLabel* 透明标签_状态 = nullptr;
};

QuickSearchWindowControls CreateQuickSearchWindowControls(QWidget* window);

}  // namespace tarvelo
