#pragma once

// Every figure of the navigation strip's look in one place: pixels, alphas 0..255, colours as
// 0x00BBGGRR.

#include <QtGlobal>

#include "skin/core/skin_records.h"

namespace tarvelo {

struct NavStripLook {
  // Layout and hit tests.
  qreal tileGap = 5;  // between tiles along the strip
  qreal hitTolerance = 1e-7;
  int badgeSize = 13;
  int badgeMargin = 2;  // from the tile's right edge
  // Hover fade: the alpha of one of its steps (a fully hot tile has alpha 160).
  int fadeAlphaStep = 20;
  // Tiles.
  qreal corner = 5;
  qreal shadowCorner = 8;
  int shadowGrowth = 2;  // the shadow's shape reaches this far below the tile
  qreal shadowFocusScale = 0.8;
  int glossEndDivisor = 20;  // the hot gloss fades to alpha ÷ 20
  qreal glowTop = 0.65;      // bottom glow: ellipse from 0.65 h down, 0.65 h tall
  int pressedOutlineAlpha = 120;
  int pressedShadowAlpha = 250;
  int pressedInnerAlpha = 150;
  int pressedGlossAlpha = 100;
  qreal iconShare = 0.8;  // of the height left over by the label
  qreal iconTop = 0.05;   // of the tile height
  int iconMargin = 4;
  int labelGap = 3;
  Colour disabledLabel = 0x606060;
  int restoreBelow = 3;  // a tile's redraw also restores where its shadow falls
  int separatorOffset = 3;
  int separatorInset = 4;
  int separatorDarkAlpha = 60;
  int separatorLightAlpha = 150;
};
inline constexpr NavStripLook kNavStripLook{};

}  // namespace tarvelo
