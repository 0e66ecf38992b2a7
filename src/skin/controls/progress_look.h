#pragma once

// Every figure of the progress bar skin: pixels, alphas 0..255, corners as arc box sizes.

#include <QtGlobal>

namespace tarvelo {

struct ProgressLook {
  qreal frameCorner = 5;
  int frameBlackAlpha = 50;
  // Track: inset 1, gradient across the bar from white to black.
  qreal trackCorner = 1;
  int trackWhiteAlpha = 160;
  int trackBlackAlpha = 30;
  // Bar: 1 in, 3 shorter than its extent, gradient white to opaque theme colour.
  qreal barCorner = 3;
  int barInset = 1;
  int barCut = 3;
  int barWhiteAlpha = 90;
  int barThemeAlpha = 255;
  int barLineThemeAlpha = 150;
};
inline constexpr ProgressLook kProgressLook{};

}  // namespace tarvelo
