#pragma once

#include "diy/diy_rows.h"
#include "platform/control_table.h"
#include "platform/hyperlink_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace tarvelo {

inline constexpr int kDiyWindowWidth = 882;
inline constexpr int kDiyWindowHeight = 614;
inline constexpr char kDiyWindowTitle[] = "自助装机";

inline constexpr char kPlatformHint[] = "〈============请先选择平台";
inline constexpr char kShopLinkText[] = "购买电脑不会选？来官方淘宝看推荐！";

// The controls outside the component rows. The rows' own controls come from kDiyRows and stand
// in 分组框2 between its column heads and the picture box, which covers them when shown.
// clang-format off
inline constexpr ControlSpec kDiyWindowControls[] = {
    // name            kind                           parent          place and size          text
    {"透明标签1",      ControlKind::TransparentLabel, nullptr,        {20, 38, 64, 20},       "平台选择"},
    {"组合框1",        ControlKind::ComboBox,         nullptr,        {88, 34, 240, 24},      ""},
    {"透明标签2",      ControlKind::TransparentLabel, nullptr,        {340, 38, 260, 20},     kPlatformHint},
    {"分组框1",        ControlKind::GroupBox,         nullptr,        {10, 62, 862, 392},     ""},
    {"分组框2",        ControlKind::GroupBox,         "分组框1",      {8, 12, 846, 338},      ""},
    {"透明标签3",      ControlKind::TransparentLabel, "分组框2",      {72, 12, 100, 20},      "选择品牌"},
    {"透明标签4",      ControlKind::TransparentLabel, "分组框2",      {192, 12, 100, 20},     "选择型号"},
    {"透明标签5",      ControlKind::TransparentLabel, "分组框2",      {524, 12, 55, 20},      "保修"},
    {"透明标签6",      ControlKind::TransparentLabel, "分组框2",      {601, 12, 65, 20},      "单价"},
    {"透明标签7",      ControlKind::TransparentLabel, "分组框2",      {680, 12, 60, 20},      "数量"},
    {"透明标签8",      ControlKind::TransparentLabel, "分组框2",      {760, 12, 65, 20},      "合计"},
};
// Created after the rows so that the picture lies over them.
inline constexpr ControlSpec kDiyWindowControlsAfterRows[] = {
    {"图片框_机箱图片", ControlKind::PictureBox,      "分组框2",      {516, 36, 320, 292},    "", true},
    {"按钮_取消预览",  ControlKind::Button,           "图片框_机箱图片", {248, 256, 64, 27},  "关闭"},
    {"透明标签状态",   ControlKind::TransparentLabel, "分组框1",      {188, 360, 304, 24},    ""},
    {"透明标签9",      ControlKind::TransparentLabel, "分组框1",      {520, 362, 32, 20},     "总计"},
    {"编辑框_总计",    ControlKind::EditBox,          "分组框1",      {556, 360, 100, 24},    ""},
    {"按钮_保存配置",  ControlKind::Button,           "分组框1",      {690, 358, 140, 27},    "保存选择的配置"},
    {"透明标签15",     ControlKind::TransparentLabel, nullptr,        {14, 462, 854, 118},    ""},
    {"超级链接框5",    ControlKind::HyperlinkBox,     nullptr,        {14, 586, 320, 20},     kShopLinkText},
};
// clang-format on

// Where a row's controls stand in 分组框2.
inline constexpr int kFirstRowTop = 40;
inline constexpr int kRowPitch = 24;
inline constexpr int kRowHeight = 22;
inline constexpr int kRowLabelLeft = 12;
inline constexpr int kRowLabelWidth = 56;
inline constexpr int kBrandComboLeft = 72;
inline constexpr int kBrandComboWidth = 100;
inline constexpr int kModelComboLeft = 192;
inline constexpr int kPreviewButtonLeft = 424;
inline constexpr int kRowButtonWidth = 40;
inline constexpr int kCopyButtonLeft = 470;
inline constexpr int kWarrantyLeft = 524;
inline constexpr int kWarrantyWidth = 55;
inline constexpr int kUnitPriceLeft = 601;
inline constexpr int kUnitPriceWidth = 65;
inline constexpr int kQuantityLeft = 680;
inline constexpr int kQuantityWidth = 60;
inline constexpr int kSubtotalLeft = 760;
inline constexpr int kSubtotalWidth = 65;
inline constexpr char kInitialQuantity[] = "1";
inline constexpr char kPreviewCaption[] = "预览";
inline constexpr char kCopyCaption[] = "复制";
// The property under which a preview button keeps the picture address of its row's model.
inline constexpr char kPictureAddressProperty[] = "pictureAddress";

// One component row's controls.
struct DiyRowControls {
  QLabel* label = nullptr;
  QComboBox* brand = nullptr;  // rows chosen by model alone have none
  QComboBox* model = nullptr;
  QPushButton* preview = nullptr;  // rows without a picture have none
  QPushButton* copy = nullptr;
  QLineEdit* warranty = nullptr;   // 编辑框_<key>3
  QLineEdit* unitPrice = nullptr;  // 编辑框_<key>4
  QLineEdit* quantity = nullptr;   // 编辑框_<key>5
  QLineEdit* subtotal = nullptr;   // 编辑框_<key>6
};

// The configurator's controls as its code uses them.
struct DiyWindowControls {
  QLabel* 透明标签1 = nullptr;   // "平台选择"
  QComboBox* 组合框1 = nullptr;  // platform
  QLabel* 透明标签2 = nullptr;   // the hint to choose a platform first
  QGroupBox* 分组框1 = nullptr;
  QGroupBox* 分组框2 = nullptr;
  std::array<QLabel*, 6> columnHeads{};  // 透明标签3 to 透明标签8
  std::array<DiyRowControls, kDiyRowCount> rows;
  QLabel* 图片框_机箱图片 = nullptr;
  QPushButton* 按钮_取消预览 = nullptr;
  QLabel* 透明标签状态 = nullptr;
  QLabel* 透明标签9 = nullptr;  // "总计"
  QLineEdit* 编辑框_总计 = nullptr;
  QPushButton* 按钮_保存配置 = nullptr;
  QLabel* 透明标签15 = nullptr;         // the platform introduction
  HyperlinkBox* 超级链接框5 = nullptr;  // the shop
};

DiyWindowControls CreateDiyWindowControls(QWidget* window);

}  // namespace tarvelo
