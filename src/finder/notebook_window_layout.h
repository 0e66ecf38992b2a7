#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTreeView>

#include <array>

#include "finder/filter_group_controls.h"
#include "finder/notebook_filters.h"
#include "finder/result_list.h"
#include "platform/control_table.h"

namespace tarvelo {

inline constexpr int kNotebookWindowWidth = 882;
inline constexpr int kNotebookWindowHeight = 551;
inline constexpr char kNotebookWindowTitle[] = "笔记本";

// The group boxes' outline alpha under the skin.
inline constexpr int kNotebookFrameAlpha = 160;

// Where the check boxes of a filter group begin inside its group box, and how far apart the
// brand group's two lines are.
inline constexpr QPoint kNotebookFirstBox{10, 20};
inline constexpr QPoint kBrandFirstBox{10, 10};
inline constexpr int kBrandLineStep = 24;

// One control per row: the formatter would put every field on a line of its own. The seven
// filter groups share one place; the brand group sits 49 pixels lower and is the one shown at
// opening. Their check boxes come from the groups' own tables (notebook_filters.h).
// clang-format off
inline constexpr ControlSpec kNotebookWindowControls[] = {
    // name          kind                           parent      place and size         text hidden
    {"分组框13",     ControlKind::GroupBox,         nullptr,    {6, 28, 870, 218},     ""},
    {"分组框4",      ControlKind::GroupBox,         "分组框13", {6, 4, 700, 46},       ""},
    {"透明标签15",   ControlKind::TransparentLabel, "分组框4",  {8, 16, 96, 20},       "您的筛选条件："},
    {"按钮9",        ControlKind::Button,           "分组框4",  {104, 10, 80, 32},     "选择品牌"},
    {"按钮8",        ControlKind::Button,           "分组框4",  {188, 10, 80, 32},     "价格区间"},
    {"按钮10",       ControlKind::Button,           "分组框4",  {272, 10, 80, 32},     "CPU 类型"},
    {"按钮11",       ControlKind::Button,           "分组框4",  {356, 10, 80, 32},     "显卡类型"},
    {"按钮12",       ControlKind::Button,           "分组框4",  {440, 10, 80, 32},     "尺寸大小"},
    {"按钮13",       ControlKind::Button,           "分组框4",  {524, 10, 80, 32},     "内存大小"},
    {"按钮14",       ControlKind::Button,           "分组框4",  {608, 10, 80, 32},     "硬盘大小"},
    {"按钮2",        ControlKind::Button,           "分组框13", {806, 12, 52, 102},    "筛 选"},
    {"分组框品牌",   ControlKind::GroupBox,         "分组框13", {6, 101, 790, 62},     ""},
    {"分组框价格",   ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框显卡",   ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框尺寸",   ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框内存",   ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框硬盘",   ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框CPU",    ControlKind::GroupBox,         "分组框13", {6, 52, 790, 56},      "", true},
    {"分组框3",      ControlKind::GroupBox,         "分组框13", {6, 166, 790, 46},     "型号搜索"},
    {"透明标签16",   ControlKind::TransparentLabel, "分组框3",  {10, 18, 110, 20},     "按具体型号搜索:"},
    {"编辑框1",      ControlKind::EditBox,          "分组框3",  {120, 17, 320, 22},    ""},
    {"按钮1",        ControlKind::Button,           "分组框3",  {450, 14, 72, 28},     "搜索"},
    {"分组框1",      ControlKind::GroupBox,         nullptr,    {6, 248, 870, 160},    ""},
    {"超级列表框1",  ControlKind::ReportListView,   "分组框1",  {6, 10, 858, 144},     ""},
    {"分组框12",     ControlKind::GroupBox,         nullptr,    {6, 410, 870, 136},    ""},
    {"图片框1",      ControlKind::PictureBox,       "分组框12", {12, 18, 160, 104},    ""},
    {"透明标签_型号",     ControlKind::TransparentLabel, "分组框12", {190, 18, 420, 22}, "型号:"},
    {"透明标签_价格",     ControlKind::TransparentLabel, "分组框12", {620, 18, 240, 22}, "价格"},
    {"透明标签_处理器",   ControlKind::TransparentLabel, "分组框12", {190, 46, 320, 22}, "处 理 器:"},
    {"透明标签_硬盘容量", ControlKind::TransparentLabel, "分组框12", {520, 46, 340, 22}, "硬盘容量:"},
    {"透明标签_显卡芯片", ControlKind::TransparentLabel, "分组框12", {190, 74, 320, 22}, "显卡芯片:"},
    {"透明标签_屏幕尺寸", ControlKind::TransparentLabel, "分组框12", {520, 74, 340, 22}, "屏幕尺寸:"},
    {"透明标签_显存容量", ControlKind::TransparentLabel, "分组框12", {190, 102, 320, 22}, "显存容量:"},
    {"透明标签_电脑重量", ControlKind::TransparentLabel, "分组框12", {520, 102, 340, 22}, "电脑重量:"},
};

inline constexpr ResultListColumn kNotebookListColumns[] = {
    {"品牌", 230}, {"型号", 400}, {"价格", 180},
};
// clang-format on

// The window's controls as its code uses them, under their names in kNotebookWindowControls;
// the filter groups in NotebookGroup order.
struct NotebookWindowControls {
  QGroupBox* 分组框13 = nullptr;
  QGroupBox* 分组框4 = nullptr;
  QGroupBox* 分组框3 = nullptr;
  QGroupBox* 分组框1 = nullptr;
  QGroupBox* 分组框12 = nullptr;
  QPushButton* 按钮2 = nullptr;
  QLineEdit* 编辑框1 = nullptr;
  QPushButton* 按钮1 = nullptr;
  QTreeView* 超级列表框1 = nullptr;
  QLabel* 图片框1 = nullptr;
  QLabel* 透明标签_型号 = nullptr;
  QLabel* 透明标签_价格 = nullptr;
  QLabel* 透明标签_处理器 = nullptr;
  QLabel* 透明标签_硬盘容量 = nullptr;
  QLabel* 透明标签_显卡芯片 = nullptr;
  QLabel* 透明标签_屏幕尺寸 = nullptr;
  QLabel* 透明标签_显存容量 = nullptr;
  QLabel* 透明标签_电脑重量 = nullptr;
  std::array<FilterGroupControls, kNotebookGroupCount> groups;
};

// Creates every control of the window, the filter groups' check boxes included.
NotebookWindowControls CreateNotebookWindowControls(QWidget* window);

}  // namespace tarvelo
