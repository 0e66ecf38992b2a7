#pragma once

// Every figure of the container skins' look in one place: pixels, alphas 0..255, colours as
// 0x00BBGGRR.

#include <QtGlobal>

#include "skin/core/skin_records.h"

namespace tarvelo {

struct ContainerLook {
  // Group box: an outer dark line and an inner light line, below the caption's middle.
  int frameTop = 5;        // the outer line's top; the inner line runs one pixel inside
  qreal outerCorner = 5;   // rounded rectangle (0, 5, W - 1, H - 6)
  int outerAlpha = 40;     // black
  qreal innerCorner = 3;   // rounded rectangle (1, 6, W - 3, H - 8)
  int innerAlpha = 90;     // white
  int captionTop = 1;      // the caption rectangle is (x, 1, N, fontSize + 3)
  int captionExtra = 3;    // added to the font size for the caption's height
  int captionMargin = 10;  // from the left or right edge
  // Other containers with `third` set: a plain rounded frame.
  qreal plainOuterCorner = 5;  // (0, 0, W - 1, H - 1), black
  int plainOuterAlpha = 40;
  qreal plainInnerCorner = 3;  // (1, 1, W - 3, H - 3), white
  int plainInnerAlpha = 100;
  // Tab control: the page's frame and the gap where the selected tab opens into it.
  qreal pageCorner = 5;
  int pageOuterAlpha = 80;   // black
  int pageInnerAlpha = 120;  // white, one pixel inside
  int gapIntoTab = 1;        // the gap reaches 1 pixel into the tab ...
  int gapIntoPage = 2;       // ... and 2 into the page,
  int gapShorten = 1;        // 1 pixel shorter than the tab at each end
  // Tabs (our own design): a rounded outer edge; the selected one lighter, with ThemeColour.
  qreal tabCorner = 5;
  int tabOutlineAlpha = 90;     // black
  int tabFaceAlpha = 60;        // white over an unselected tab ...
  int selectedFaceAlpha = 150;  // ... and over the selected one
  int selectedThemeAlpha = 70;  // ThemeColour along the selected tab's outer edge
  int selectedRaise = 2;        // the selected tab stands out this far beyond the others
  int tabTextPadding = 4;
  int tabIconSize = 16;
};
inline constexpr ContainerLook kContainerLook{};

}  // namespace tarvelo
