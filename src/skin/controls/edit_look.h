#pragma once

// Every figure of the edit box skin's look: pixels, alphas 0..255.

namespace tarvelo {

struct EditLook {
  // The border a line edit or spin box leaves around its client area.
  int plainBorderWidth = 1;  // WS_BORDER
  int edgeBorderWidth = 2;   // the client edge
  // Hot frame of an edged control: white, then theme colour outside, theme colour inside.
  int hotOuterWhiteAlpha = 60;
  int hotOuterThemeAlpha = 90;
  int hotInnerThemeAlpha = 180;
  int hotInnerInset = 1;  // the inner line runs 1 pixel inside the outer one
  // Otherwise one line: theme colour when focused, black when not.
  int focusedThemeAlpha = 180;
  int normalBlackAlpha = 80;
};
inline constexpr EditLook kEditLook{};

}  // namespace tarvelo
