#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QTreeView>

#include <array>

#include "finder/filter_group_controls.h"
#include "finder/phone_filters.h"
#include "finder/result_list.h"
#include "platform/control_table.h"

namespace tarvelo {

inline constexpr int kPhoneWindowWidth = 882;
inline constexpr int kPhoneWindowHeight = 551;
inline constexpr char kPhoneWindowTitle[] = "手机价格";

// The group boxes' outline alpha under the skin.
inline constexpr int kPhoneFrameAlpha = 160;

// Where the check boxes begin inside each filter group's box, right of nothing but its caption
// line; the groups have one line each.
inline constexpr QPoint kPhoneFirstBox{10, 17};
inline constexpr int kPhoneLineStep = 0;

// One control per row: the formatter would put every field on a line of its own. The filter
// groups' check boxes come from the groups' own tables (phone_filters.h).
// clang-format off
inline constexpr ControlSpec kPhoneWindowControls[] = {
    // name                 kind                           parent      place and size      text
    {"分组框1",             ControlKind::GroupBox,         nullptr,    {6, 28, 870, 142},  ""},
    {"分组框17",            ControlKind::GroupBox,         "分组框1",  {8, 6, 768, 40},    "品牌"},
    {"分组框18",            ControlKind::GroupBox,         "分组框1",  {8, 50, 768, 40},   "价格"},
    {"分组框19",            ControlKind::GroupBox,         "分组框1",  {8, 94, 768, 40},   "系统"},
    {"按钮6",               ControlKind::Button,           "分组框1",  {786, 14, 72, 113}, "筛选"},
    {"分组框16",            ControlKind::GroupBox,         nullptr,    {6, 172, 870, 220}, "结果"},
    {"超级列表框_手机列表", ControlKind::ReportListView,   "分组框16", {6, 18, 858, 196},  ""},
    {"分组框20",            ControlKind::GroupBox,         nullptr,    {6, 394, 870, 152}, "详细"},
    {"图片框4",             ControlKind::PictureBox,       "分组框20", {10, 22, 144, 95},  ""},
    {"透明标签29",          ControlKind::TransparentLabel, "分组框20", {166, 20, 696, 20},
     "简介:无表明行货均为改版机或者水货，配件配置为官方标配。"},
    {"透明标签30",          ControlKind::TransparentLabel, "分组框20", {166, 44, 696, 100}, "产品简介"},
};

inline constexpr ResultListColumn kPhoneListColumns[] = {
    {"机型", 250}, {"系统", 200}, {"价格", 350},
};
// clang-format on

// The window's controls as its code uses them, under their names in kPhoneWindowControls; the
// filter groups in PhoneGroup order.
struct PhoneWindowControls {
  QGroupBox* 分组框1 = nullptr;
  QGroupBox* 分组框16 = nullptr;
  QGroupBox* 分组框20 = nullptr;
  QPushButton* 按钮6 = nullptr;
  QTreeView* 超级列表框_手机列表 = nullptr;
  QLabel* 图片框4 = nullptr;
  QLabel* 透明标签30 = nullptr;
  std::array<FilterGroupControls, kPhoneGroupCount> groups;
};

// Creates every control of the window, the filter groups' check boxes included.
PhoneWindowControls CreatePhoneWindowControls(QWidget* window);

}  // namespace tarvelo
