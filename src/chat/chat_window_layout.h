#pragma once

#include "platform/control_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvelo {

inline constexpr int kChatWindowWidth = 882;
inline constexpr int kChatWindowHeight = 551;
inline constexpr char kChatWindowTitle[] = "主页";
inline constexpr int kChatFrameAlpha = 160;

// The room list's columns.
inline constexpr char kRoomNumberColumn[] = "序号";
inline constexpr char kRoomNameColumn[] = "房间名称";
inline constexpr char kHeadCountColumn[] = "人数";

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kChatWindowControls[] = {
    // name          kind                           parent     place and size          text
    {"分组框1",     ControlKind::GroupBox,         nullptr,   {8, 32, 866, 512},      ""},
    {"分组框2",     ControlKind::GroupBox,         "分组框1", {8, 16, 256, 488},      "房间列表"},
    {"超级列表框1", ControlKind::ReportListView,   "分组框2", {8, 16, 240, 440},      ""},
    {"透明标签1",   ControlKind::TransparentLabel, "分组框2", {8, 459, 160, 24},      ""},
    {"按钮2",       ControlKind::Button,           "分组框2", {183, 459, 64, 20},     "手动刷新"},
    {"分组框3",     ControlKind::GroupBox,         "分组框1", {272, 16, 432, 384},    "聊天窗口"},
    {"编辑框1",     ControlKind::MultiLineEditBox, "分组框3", {8, 16, 416, 360},      ""},
    {"分组框4",     ControlKind::GroupBox,         "分组框1", {712, 152, 144, 248},   "用户列表"},
    {"列表框1",     ControlKind::ListBox,          "分组框4", {8, 16, 128, 224},      ""},
    {"分组框5",     ControlKind::GroupBox,         "分组框1", {272, 408, 584, 96},    "发送区"},
    {"编辑框2",     ControlKind::MultiLineEditBox, "分组框5", {8, 16, 520, 72},       ""},
    {"按钮1",       ControlKind::Button,           "分组框5", {536, 20, 40, 64},      "发送"},
    {"分组框6",     ControlKind::GroupBox,         "分组框1", {712, 16, 144, 136},    "群公告"},
    {"透明标签2",   ControlKind::TransparentLabel, "分组框6", {8, 16, 128, 112},      ""},
};
// clang-format on

// The chat window's controls as its code uses them.
struct ChatWindowControls {
  QGroupBox* 分组框1 = nullptr;
  QGroupBox* 分组框2 = nullptr;
  QTreeWidget* 超级列表框1 = nullptr;  // rooms
  QLabel* 透明标签1 = nullptr;         // connection status
  QPushButton* 按钮2 = nullptr;        // refresh the rooms
  QGroupBox* 分组框3 = nullptr;
  QPlainTextEdit* 编辑框1 = nullptr;  // transcript
  QGroupBox* 分组框4 = nullptr;
  QListWidget* 列表框1 = nullptr;  // members
  QGroupBox* 分组框5 = nullptr;
  QPlainTextEdit* 编辑框2 = nullptr;  // message input
  QPushButton* 按钮1 = nullptr;       // send
  QGroupBox* 分组框6 = nullptr;
  QLabel* 透明标签2 = nullptr;  // room announcement
};

ChatWindowControls CreateChatWindowControls(QWidget* window);

}  // namespace tarvelo
