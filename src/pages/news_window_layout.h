#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPoint>
#include <QRect>

#include "platform/control_table.h"

namespace tarvelo {

// The popup's size and title.
inline constexpr int kNewsWindowWidth = 239;
inline constexpr int kNewsWindowHeight = 178;
inline constexpr char kNewsWindowTitle[] = "广播新闻";

// Its group box's outline alpha under the skin.
inline constexpr int kNewsFrameAlpha = 160;

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kNewsWindowControls[] = {
    // name       kind                           parent     place and size      text hidden hand
    {"分组框1",   ControlKind::GroupBox,         nullptr,   {11, 24, 216, 144}, "",  false, false},
    // A click on either opens the announcement's link.
    {"图片框1",   ControlKind::PictureBox,       "分组框1", {5, 16, 200, 120},  "",  false, true},
    {"透明标签1", ControlKind::TransparentLabel, "分组框1", {8, 15, 200, 120},  "",  false, true},
};
// clang-format on

// The popup's controls as the window's code uses them, under their names in kNewsWindowControls.
struct NewsWindowControls {
  QGroupBox* 分组框1 = nullptr;
  QLabel* 图片框1 = nullptr;
  QLabel* 透明标签1 = nullptr;
};

// Creates every control of kNewsWindowControls on `window`, named by its objectName.
NewsWindowControls CreateNewsWindowControls(QWidget* window);

// Where the popup's top-left corner goes on a screen of that geometry: at its bottom right.
QPoint NewsWindowPlace(const QRect& screen);

}  // namespace tarvelo
