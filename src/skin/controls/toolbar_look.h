#pragma once

// Every figure of the toolbar skin: pixels, alphas 0..255, corners as arc box sizes.

#include <QtGlobal>

namespace tarvelo {

struct ToolbarLook {
  qreal corner = 5;
  // Pressed: a gradient down the button.
  int pressedBlackAlpha = 60;
  int pressedWhiteAlpha = 100;
  // Checked and hot: white, a theme tint and a path gradient whose centre reaches 4 (hot: 6 high)
  // pixels short of the edge.
  int underlayWhiteAlpha = 100;
  int checkedTintAlpha = 16;
  int checkedCentreWhiteAlpha = 100;
  int checkedSurroundThemeAlpha = 80;
  int checkedFocusCut = 4;
  int hotTintAlpha = 10;
  int hotCentreWhiteAlpha = 10;
  int hotSurroundThemeAlpha = 60;
  int hotFocusCutAcross = 4;
  int hotFocusCutDown = 6;
  // Outline of a hot, pressed or checked button, and its inner light line.
  int lineBlackAlpha = 100;
  int innerWhiteAlpha = 60;
  // Dividers: of a drop-down button 12 from its right edge, and separators; black beside white.
  int dropDownDivider = 12;
  int dividerBlackAlpha = 100;
  int dividerWhiteAlpha = 150;
  // The image: 2 below the top with the text under it; drop-downs centre it 10 narrower.
  int imageTop = 2;
  int dropDownImageCut = 10;
  int dropDownTextCut = 12;
  // Disabled text, and the red lift of an indeterminate button's grey image.
  int disabledGrey = 128;
  int indeterminateRedLift = 20;
};
inline constexpr ToolbarLook kToolbarLook{};

}  // namespace tarvelo
