#pragma once

// Every figure of the skinned window frame in one place: geometry in client pixels, alphas
// 0..255, colours as 0x00BBGGRR. The frame's painters, layouts and hit tests take it as a
// `const FrameLook&`.

#include <QtGlobal>

#include "skin/core/skin_records.h"

namespace tarvelo {

struct FrameLook {
  // Window outline and caption strip.
  int minCaptionHeight = 25;
  // The window mask cuts its corners as a 5 x 5 corner ellipse does: two pixels off the outermost
  // row and column, one off the next.
  int maskOuterInset = 2;
  int maskInnerInset = 1;
  int outerBorderCorner = 7;
  qreal outerBorderPen = 2;
  int outerBorderAlpha = 180;  // black
  int innerBorderCorner = 6;
  qreal innerBorderPen = 1;
  int innerBorderAlpha = 180;  // white

  // Caption icon and text, offsets from the border width.
  int iconOffsetX = 6;
  int iconOffsetY = 1;
  int iconSize = 17;
  int textOffsetX = 26;
  int textOffsetY = 3;
  int textBoxHeight = 42;
  int textBoxSlack = 10;  // between the text box and the button box
  int textHaloOffset = 1;

  // Caption buttons and their box.
  int buttonBoxHeight = 22;
  int buttonBoxSpare = 3;  // added to the buttons' widths and gaps
  int buttonBoxInset = 1;  // left = client width - box width + this
  int buttonGap = 1;
  int buttonPitch = 27;
  int buttonOffsetX = 2;
  int buttonOffsetY = 1;
  int buttonHitWidth = 26;
  int closeHitWidth = 40;
  int buttonHeight = 18;
  double hitTolerance = 1e-7;
  int pressBoxTop = 3;  // a press below this in the box may still drag

  // Mouse zones.
  int dragZoneMin = 4;
  int resizeCorner = 10;
  int resizeEdgeInset = 11;  // edges start this far from a corner ...
  int resizeEdgeEnd = 10;    // ... and end this far before the far one

  // Caption button looks.
  int closeCorner = 5;
  int hotCorner = 1;
  Colour closeRed = 0x0000FF;
  int pressedTopAlpha = 80;          // black
  int pressedBottomAlpha = 5;        // white
  int closePressedTopAlpha = 255;    // red
  int closePressedBottomAlpha = 30;  // white
  int hotShadowDivisor = 5;          // black alpha = fade alpha / this
  qreal hotEdgeHeight = 0.8;         // of the button height; also of the edge alpha
  int glossTopAlpha = 50;            // white, to black alpha 0
  int firstSeparatorAlpha = 100;
  int separatorAlpha = 60;
  int separatorOffset = 2;  // left of a button's hit rectangle
  int separatorTop = 1;
  int separatorBottomInset = 4;
  int separatorFadeInset = 3;

  // Hover fade: the alpha of one of its steps (a fully hot button has alpha 240).
  int fadeAlphaStep = 30;

  // Status strip.
  int statusTopAlpha = 60;     // white
  int statusBottomAlpha = 10;  // white
  int statusIconInset = 2;
};
inline constexpr FrameLook kFrameLook{};

}  // namespace tarvelo
