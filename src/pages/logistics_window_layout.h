/*
 * Fixed data of the shipping page: its title, a page path, an alpha, two long texts and the table
 * of its controls. CreateControls walks such a table from top to bottom and looks each parent up
 * by name, so a group box must stand above the rows placed in it. Places count from the parent's
 * corner: 图片框3 at (8, 8) in 分组框15 lies at (25, 59) in 分组框1.
 */
#pragma once

#include "platform/control_table.h"

namespace tarvelo {

inline constexpr char kLogisticsWindowTitle[] = "物流中心";
inline constexpr char kFreightPagePath[] = "/pcdiy/wuliu/wuliu.php";
inline constexpr int kLogisticsGroupAlpha = 160;

// The pieces join into one UTF-8 string, so a split in the source is no line break; only the
// leading \r\n is.
inline constexpr char kFreightText[] =
    "\r\n这里的物流指的是通过点到点的货运，物流一般为不送货上门，专车专点。比如发货到珠海里面一个镇"
    "，"
    "查到他们到那个点他们一般就专车到了珠海，然后马上转换到镇里面的车，所以速度对比快递就快，价格也"
    "便宜，"
    "物流是提供不了货物的信息的，不能查现在在哪个站这些。缺点就是不送货上门，要自己去提取。";
inline constexpr char kCourierText[] =
    "\r\n快递一般情况下能到达每个城镇，大部分能提供送货上门，快递公司也非常多，快递一般情况下速度较"
    "快，"
    "能够查询货物的信息。一般法的快递比如顺丰，圆通等，缺点是 价格贵。有时候送货时间比较僵硬。";

// The browser lies under the information panel (分组框15), which is created after it.
// clang-format off
inline constexpr ControlSpec kLogisticsWindowControls[] = {
    // name           kind                     parent      place and size        text
    {"分组框1",       ControlKind::GroupBox,   nullptr,    {8, 32, 866, 512}},
    {"按钮3",         ControlKind::Button,     "分组框1",  {18, 16, 102, 32},    "物流信息"},
    {"按钮5",         ControlKind::Button,     "分组框1",  {173, 16, 102, 32},   "快递信息"},
    {"超文本浏览框1", ControlKind::WebBrowser, "分组框1",  {16, 56, 835, 448}},
    {"分组框15",      ControlKind::GroupBox,   "分组框1",  {17, 51, 832, 456}},
    {"图片框3",       ControlKind::PictureBox, "分组框15", {8, 8, 300, 216}},
    {"标签1",         ControlKind::Label,      "分组框15", {15, 253, 310, 160},  kFreightText},
    {"图片框28",      ControlKind::PictureBox, "分组框15", {496, 16, 280, 232}},
    {"标签3",         ControlKind::Label,      "分组框15", {500, 262, 310, 128}, kCourierText},
};
// clang-format on

}  // namespace tarvelo
