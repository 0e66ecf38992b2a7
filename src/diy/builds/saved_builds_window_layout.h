#pragma once

#include "platform/control_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvelo {

inline constexpr int kSavedBuildsWindowWidth = 640;
inline constexpr int kSavedBuildsWindowHeight = 330;
inline constexpr char kSavedBuildsWindowTitle[] = "装机方案";
inline constexpr int kSavedBuildsFrameAlpha = 160;
inline constexpr char kSavedBuildsNote[] = "今日总价按今天的价格库和会员加价计算";

// Widths of the columns of kSavedBuildColumns.
inline constexpr int kSavedBuildColumnWidths[] = {140, 120, 76, 76, 64, 130};

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kSavedBuildsWindowControls[] = {
    // name             kind                           parent         place and size        text
    {"分组框_方案",     ControlKind::GroupBox,         nullptr,       {6, 28, 628, 252},    ""},
    {"超级列表框_方案", ControlKind::ReportListView,   "分组框_方案", {6, 10, 616, 234},    ""},
    {"透明标签_说明",   ControlKind::TransparentLabel, nullptr,       {10, 292, 300, 20},   kSavedBuildsNote},
    {"按钮_恢复",       ControlKind::Button,           nullptr,       {318, 288, 96, 30},   "恢复方案"},
    {"按钮_删除",       ControlKind::Button,           nullptr,       {424, 288, 96, 30},   "删除方案"},
    {"按钮_复制",       ControlKind::Button,           nullptr,       {530, 288, 104, 30},  "复制为文本"},
};
// clang-format on

struct SavedBuildsWindowControls {
  QGroupBox* 分组框_方案 = nullptr;
  QTreeWidget* 超级列表框_方案 = nullptr;
  QLabel* 透明标签_说明 = nullptr;
  QPushButton* 按钮_恢复 = nullptr;
  QPushButton* 按钮_删除 = nullptr;
  QPushButton* 按钮_复制 = nullptr;
};

SavedBuildsWindowControls CreateSavedBuildsWindowControls(QWidget* window);

}  // namespace tarvelo
