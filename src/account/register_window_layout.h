#pragma once

#include "platform/control_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo {

inline constexpr int kRegisterWindowWidth = 442;
inline constexpr int kRegisterWindowHeight = 287;
inline constexpr char kRegisterWindowTitle[] = "注册帐号";

// Every field sits in a group box of its own inside 分组框1, its edit box 8 pixels in.
// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kRegisterWindowControls[] = {
    // name     kind                        parent     place and size        text
    {"分组框1", ControlKind::GroupBox,      nullptr,   {8, 32, 426, 248},    ""},
    {"分组框2", ControlKind::GroupBox,      "分组框1", {10, 24, 200, 42},    "用户名"},
    {"编辑框1", ControlKind::EditBox,       "分组框2", {8, 16, 184, 20},     ""},
    {"分组框3", ControlKind::GroupBox,      "分组框1", {216, 24, 202, 42},   "密码"},
    {"编辑框2", ControlKind::MaskedEditBox, "分组框3", {8, 16, 186, 20},     ""},
    {"分组框4", ControlKind::GroupBox,      "分组框1", {8, 72, 202, 42},     "确认密码"},
    {"编辑框3", ControlKind::MaskedEditBox, "分组框4", {8, 16, 186, 20},     ""},
    {"分组框5", ControlKind::GroupBox,      "分组框1", {216, 72, 202, 42},   "QQ"},
    {"编辑框4", ControlKind::EditBox,       "分组框5", {8, 16, 186, 20},     ""},
    {"分组框6", ControlKind::GroupBox,      "分组框1", {8, 120, 202, 42},    "电话"},
    {"编辑框5", ControlKind::EditBox,       "分组框6", {8, 16, 186, 20},     ""},
    {"分组框7", ControlKind::GroupBox,      "分组框1", {216, 120, 202, 42},  "地址"},
    {"编辑框6", ControlKind::EditBox,       "分组框7", {8, 16, 186, 20},     ""},
    {"按钮1",   ControlKind::Button,        "分组框1", {17, 192, 96, 40},    "立刻注册"},
    {"按钮2",   ControlKind::Button,        "分组框1", {137, 192, 96, 40},   "取消注册"},
    {"标签1",   ControlKind::Label,         "分组框1", {240, 208, 176, 24},  "所有资料需要填写才能成功注册"},
};
// clang-format on

// The registration window's controls as its code uses them, under their names in
// kRegisterWindowControls.
struct RegisterWindowControls {
  QGroupBox* 分组框1 = nullptr;
  QGroupBox* 分组框2 = nullptr;
  QLineEdit* 编辑框1 = nullptr;  // user name
  QGroupBox* 分组框3 = nullptr;
  QLineEdit* 编辑框2 = nullptr;  // password
  QGroupBox* 分组框4 = nullptr;
  QLineEdit* 编辑框3 = nullptr;  // password again
  QGroupBox* 分组框5 = nullptr;
  QLineEdit* 编辑框4 = nullptr;  // QQ number
  QGroupBox* 分组框6 = nullptr;
  QLineEdit* 编辑框5 = nullptr;  // telephone
  QGroupBox* 分组框7 = nullptr;
  QLineEdit* 编辑框6 = nullptr;  // address
  QPushButton* 按钮1 = nullptr;  // register
  QPushButton* 按钮2 = nullptr;  // close
  QLabel* 标签1 = nullptr;
};

RegisterWindowControls CreateRegisterWindowControls(QWidget* window);

}  // namespace tarvelo
