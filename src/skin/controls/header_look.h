#pragma once

// Every figure of the header skin: pixels, alphas 0..255.

#include <QtGlobal>

namespace tarvelo {

struct HeaderLook {
  // The platform's bitmap margin of a header (three edge widths).
  int bitmapMargin = 6;
  // Hit tests: the band at each edge of an item that counts as the divider, not the item.
  qreal dividerDeadZone = 5;
  // Background: white under the veil, then a gradient down the item.
  int buttonsWhiteAlpha = 80;
  int buttonsThemeAlpha = 120;
  int plainThemeTopAlpha = 60;
  int plainThemeBottomAlpha = 10;
  int hotThemeAlpha = 60;
  int hotBlackAlpha = 30;
  int pressedBlackAlpha = 30;
  int pressedWhiteAlpha = 120;
  // Divider at the item's right edge: a gradient line.
  int dividerBlackAlpha = 60;
  int dividerWhiteAlpha = 50;
  // The sort indicator of a sorted list's column: a triangle at the item's right, pointing up
  // for ascending, down for descending.
  int sortArrowWidth = 9;
  int sortArrowHeight = 5;
  int sortArrowRightGap = 10;  // from the item's right edge to the triangle's right corner
  int sortArrowAlpha = 150;
};
inline constexpr HeaderLook kHeaderLook{};

}  // namespace tarvelo
