#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRect>

#include "platform/control_table.h"

namespace tarvelo {

// The main bar's size and title.
inline constexpr int kMainWindowWidth = 753;
inline constexpr int kMainWindowHeight = 141;
inline constexpr char kMainWindowTitle[] = "Tarvelo--认清道路，脚踏实地";

inline constexpr char kInitialStatusText[] = "Tarvelo总台是It业界合作，共同发展的平台";

// One control per row: the formatter would put every field on a line of its own.
// clang-format off
inline constexpr ControlSpec kMainWindowControls[] = {
    // name       kind                           parent     place and size       text      hidden hand
    {"分组框1",   ControlKind::GroupBox,         nullptr,   {10, 32, 160, 80},   "",       false, false},
    {"透明标签2", ControlKind::TransparentLabel, "分组框1", {3, 10, 152, 28},    "Osmantix", true, false},
    {"透明标签3", ControlKind::TransparentLabel, "分组框1", {8, 48, 144, 24},    "会员等级:金牌会员",
     true, false},
    {"透明标签6", ControlKind::TransparentLabel, "分组框1", {41, 30, 35, 26},    "登录",   false, true},
    {"透明标签7", ControlKind::TransparentLabel, "分组框1", {88, 30, 35, 26},    "注册",   false, true},
    {"进度条1",   ControlKind::ProgressBar,      nullptr,   {464, 116, 280, 16}, "",       true,  false},
    {"透明标签1", ControlKind::TransparentLabel, nullptr,   {9, 113, 439, 24},   kInitialStatusText,
     false, false},
    {"画板1",     ControlKind::Canvas,           nullptr,   {181, 34, 564, 80},  "",       false, false},
    {"图片框1",   ControlKind::PictureBox,       nullptr,   {664, 112, 77, 22},  "",       false, true},
};
// clang-format on

// A label that reports a left-button press, as the bar's clickable labels and picture box do.
class PressableLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void leftPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The bar's controls as the window's code uses them, under their names in kMainWindowControls.
struct MainWindowControls {
  QGroupBox* 分组框1 = nullptr;
  PressableLabel* 透明标签2 = nullptr;
  PressableLabel* 透明标签3 = nullptr;
  PressableLabel* 透明标签6 = nullptr;
  PressableLabel* 透明标签7 = nullptr;
  QProgressBar* 进度条1 = nullptr;
  PressableLabel* 透明标签1 = nullptr;
  QWidget* 画板1 = nullptr;
  PressableLabel* 图片框1 = nullptr;
};

// Creates every control of kMainWindowControls on `window`, named by its objectName.
MainWindowControls CreateMainWindowControls(QWidget* window);

}  // namespace tarvelo
