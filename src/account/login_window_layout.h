#pragma once

#include "platform/control_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo {

inline constexpr int kLoginWindowWidth = 227;
inline constexpr int kLoginWindowHeight = 182;
inline constexpr char kLoginWindowTitle[] = "login";

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kLoginWindowControls[] = {
    // name       kind                           parent     place and size       text
    {"分组框1",   ControlKind::GroupBox,         nullptr,   {9, 32, 208, 96},    ""},
    {"透明标签1", ControlKind::TransparentLabel, "分组框1", {16, 26, 32, 16},    "帐号:"},
    {"编辑框1",   ControlKind::EditBox,          "分组框1", {56, 24, 136, 24},   ""},
    {"透明标签2", ControlKind::TransparentLabel, "分组框1", {16, 61, 32, 16},    "密码:"},
    {"编辑框2",   ControlKind::MaskedEditBox,    "分组框1", {56, 56, 136, 24},   ""},
    {"按钮1",     ControlKind::Button,           nullptr,   {35, 144, 56, 24},   "登录"},
    {"按钮2",     ControlKind::Button,           nullptr,   {131, 144, 56, 24},  "取消"},
};
// clang-format on

// The login window's controls as its code uses them, under their names in kLoginWindowControls.
struct LoginWindowControls {
  QGroupBox* 分组框1 = nullptr;
  QLabel* 透明标签1 = nullptr;
  QLineEdit* 编辑框1 = nullptr;  // account
  QLabel* 透明标签2 = nullptr;
  QLineEdit* 编辑框2 = nullptr;  // password
  QPushButton* 按钮1 = nullptr;  // log in
  QPushButton* 按钮2 = nullptr;  // close
};

LoginWindowControls CreateLoginWindowControls(QWidget* window);

}  // namespace tarvelo
