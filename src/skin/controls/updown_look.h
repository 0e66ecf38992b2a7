#pragma once

// Every figure of the up-down skin: pixels, alphas 0..255, corners as arc box sizes.

#include <QtGlobal>

namespace tarvelo {

struct UpDownLook {
  qreal corner = 3;
  int backgroundWhiteAlpha = 160;
  // The highlighted half (hot or pressed under the mouse).
  int highlightLineThemeAlpha = 200;
  int highlightWhiteAlpha = 100;
  int highlightThemeAlpha = 150;
  int pressedThemeAlpha = 100;
  int pressedWhiteAlpha = 150;
  // A plain half; the first of two stacked halves starts lighter.
  int lineBlackAlpha = 100;
  int plainWhiteAlpha = 20;
  int firstStackedWhiteAlpha = 60;
  int plainThemeAlpha = 100;
};
inline constexpr UpDownLook kUpDownLook{};

}  // namespace tarvelo
