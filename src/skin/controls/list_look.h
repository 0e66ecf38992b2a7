#pragma once

// Every figure of the list family skin's frame: pixels, alphas 0..255.

namespace tarvelo {

struct ListLook {
  int hotThemeAlpha = 200;
  int hotPenWidth = 2;  // with the engine's focus ring switch on, along a rectangle 1 inside
  int hotInset = 1;
  int focusedThemeAlpha = 200;
  int normalBlackAlpha = 90;
};
inline constexpr ListLook kListLook{};

}  // namespace tarvelo
