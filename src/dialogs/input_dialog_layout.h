#pragma once

#include "platform/control_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo {

inline constexpr int kInputDialogWidth = 320;
inline constexpr int kInputDialogHeight = 184;
inline constexpr int kInputDialogFrameAlpha = 160;

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kInputDialogControls[] = {
    // name            kind                           parent          place and size       text
    {"分组框_输入",    ControlKind::GroupBox,         nullptr,        {8, 30, 304, 108},   ""},
    {"透明标签_提示",  ControlKind::TransparentLabel, "分组框_输入",  {8, 10, 288, 56},    ""},
    {"编辑框_输入",    ControlKind::EditBox,          "分组框_输入",  {8, 72, 288, 24},    ""},
    {"按钮_确定",      ControlKind::Button,           nullptr,        {86, 146, 64, 26},   "确定"},
    {"按钮_取消",      ControlKind::Button,           nullptr,        {170, 146, 64, 26},  "取消"},
};
// clang-format on

struct InputDialogControls {
  QGroupBox* 分组框_输入 = nullptr;
  QLabel* 透明标签_提示 = nullptr;
  QLineEdit* 编辑框_输入 = nullptr;
  QPushButton* 按钮_确定 = nullptr;
  QPushButton* 按钮_取消 = nullptr;
};

}  // namespace tarvelo
