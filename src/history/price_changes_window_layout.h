#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/control_table.h"

namespace tarvelo {

inline constexpr int kPriceChangesWindowWidth = 760;
inline constexpr int kPriceChangesWindowHeight = 470;
inline constexpr char kPriceChangesWindowTitle[] = "价格变动";
inline constexpr int kPriceChangesFrameAlpha = 160;

// Widths of the columns of kPriceChangeColumns.
inline constexpr int kPriceChangeColumnWidths[] = {60, 110, 200, 70, 70, 60, 60, 100};

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kPriceChangesWindowControls[] = {
    // name             kind                           parent         place and size       text
    {"分组框_摘要",     ControlKind::GroupBox,         nullptr,       {6, 28, 748, 40},    ""},
    {"透明标签_摘要",   ControlKind::TransparentLabel, "分组框_摘要", {10, 12, 728, 20},   ""},
    {"分组框_列表",     ControlKind::GroupBox,         nullptr,       {6, 70, 748, 350},   ""},
    {"超级列表框_变动", ControlKind::ReportListView,   "分组框_列表", {6, 10, 736, 332},   ""},
    {"按钮_复制",       ControlKind::Button,           nullptr,       {644, 428, 110, 30}, "复制为文本"},
};
// clang-format on

struct PriceChangesWindowControls {
  QGroupBox* 分组框_摘要 = nullptr;
  QLabel* 透明标签_摘要 = nullptr;
  QGroupBox* 分组框_列表 = nullptr;
  QTreeWidget* 超级列表框_变动 = nullptr;
  QPushButton* 按钮_复制 = nullptr;
};

PriceChangesWindowControls CreatePriceChangesWindowControls(QWidget* window);

}  // namespace tarvelo
