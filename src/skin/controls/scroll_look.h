#pragma once

// Every figure of the scroll overlays' look: pixels, alphas 0..255, corners as arc box sizes.

namespace tarvelo {

struct ScrollLook {
  int barThickness = 17;  // the platform's scroll bar, which the real bars are given
  int hiddenSize = 10;    // an overlay made before its scroll bar shows
  // Part rectangles for hit tests: an arrow's box is 17 long, its far end 1 from the edge.
  int arrowBox = 17;
  int partInset = 1;
  int secondArrowFarInset = 4;  // the right arrow's box ends 4 before the right edge
  // Track: a gradient across the bar from theme colour to white.
  int trackThemeAlpha = 40;
  int trackWhiteAlpha = 255;
  // Thumb.
  qreal thumbCorner = 5;
  int thumbWidthCut = 3;  // the thumb is the line button less 3 wide
  int thumbHotWhiteAlpha = 180;
  int thumbWhiteAlpha = 150;
  int thumbThemeAlpha = 150;
  int thumbGlossAlpha = 150;
  int thumbLineAlpha = 100;
  // Arrow buttons: 15 long from 1 in, their inner line 12 long from 2 in.
  int buttonLength = 15;
  int buttonFromEnd = 17;
  qreal buttonCorner = 5;
  int innerLength = 12;
  int innerFromEnd = 15;
  int innerWidthCut = 5;
  qreal innerCorner = 3;
  int hotWhiteAlpha = 100;
  int hotThemeAlpha = 150;
  int buttonLineAlpha = 60;
  int innerWhiteAlpha = 150;
  int gradientEndCut = 2;  // gradients across the bar end 2 before the line button's end
  // Glyphs: 7 x 4 (up, down) or 4 x 7 (left, right), centred in a 15 long button box that
  // starts 2 in; the down glyph's box is counted 15 from the end, the right glyph's 17.
  int glyphLong = 7;
  int glyphShort = 4;
  int glyphBoxStart = 2;
  int downGlyphFromEnd = 15;
  int rightGlyphFromEnd = 17;
};
inline constexpr ScrollLook kScrollLook{};

}  // namespace tarvelo
