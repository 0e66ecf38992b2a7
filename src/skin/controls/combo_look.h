#pragma once

// Every figure of the combo box skin's look: pixels, alphas 0..255, corners as arc box sizes.

namespace tarvelo {

struct ComboLook {
  // The outline: theme colour when hot or focused, black otherwise.
  int activeLineAlpha = 200;
  int normalLineAlpha = 80;
  // The drop button lies inside the outline, as the platform places it.
  int dropButtonInset = 1;
  qreal buttonCorner = 4;
  qreal buttonFillCorner = 1;
  int hotButtonLineAlpha = 200;    // theme colour
  int normalButtonLineAlpha = 80;  // black
  // The button's vertical gradient: hot white -> theme, else light theme -> theme.
  int hotTopWhiteAlpha = 100;
  int hotBottomThemeAlpha = 150;
  int normalTopThemeAlpha = 30;
  int normalBottomThemeAlpha = 100;
  int arrowWidth = 7;
  int arrowHeight = 4;
  // The chosen text of a list-only combo box: always this face and em size.
  const char* textFace = "宋体";
  int textSize = 12;
  int textLeft = 2;
  int textWidthCut = 17;
  int textHeightCut = 4;
};
inline constexpr ComboLook kComboLook{};

}  // namespace tarvelo
