#pragma once

// Every figure of the skinned window frame in one place: geometry in client pixels, alphas
// 0..255, colours as 0x00BBGGRR.

#include "skin/core/skin_records.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo::frame_look {

// Window outline and caption strip.
inline constexpr int kMinCaptionHeight = 25;
// The window mask cuts its corners as a 5 x 5 corner ellipse does: two pixels off the outermost
// row and column, one off the next.
inline constexpr int kMaskOuterInset = 2;
inline constexpr int kMaskInnerInset = 1;
inline constexpr int kOuterBorderCorner = 7;
inline constexpr qreal kOuterBorderPen = 2;
inline constexpr int kOuterBorderAlpha = 180;  // black
inline constexpr int kInnerBorderCorner = 6;
inline constexpr qreal kInnerBorderPen = 1;
inline constexpr int kInnerBorderAlpha = 180;  // white

// Caption icon and text, offsets from the border width.
inline constexpr int kIconOffsetX = 6;
inline constexpr int kIconOffsetY = 1;
inline constexpr int kIconSize = 17;
inline constexpr int kTextOffsetX = 26;
inline constexpr int kTextOffsetY = 3;
inline constexpr int kTextBoxHeight = 42;
inline constexpr int kTextBoxSlack = 10;  // between the text box and the button box
inline constexpr int kTextHaloOffset = 1;

// Caption buttons and their box.
inline constexpr int kButtonBoxHeight = 22;
inline constexpr int kButtonBoxSpare = 3;  // added to the buttons' widths and gaps
inline constexpr int kButtonBoxInset = 1;  // left = client width - box width + this
inline constexpr int kButtonGap = 1;
inline constexpr int kButtonPitch = 27;
inline constexpr int kButtonOffsetX = 2;
inline constexpr int kButtonOffsetY = 1;
inline constexpr int kButtonHitWidth = 26;
inline constexpr int kCloseHitWidth = 40;
inline constexpr int kButtonHeight = 18;
inline constexpr double kHitTolerance = 1e-7;
inline constexpr int kPressBoxTop = 3;  // a press below this in the box may still drag

// Mouse zones.
inline constexpr int kDragZoneMin = 4;
inline constexpr int kResizeCorner = 10;
inline constexpr int kResizeEdgeInset = 11;  // edges start this far from a corner ...
inline constexpr int kResizeEdgeEnd = 10;    // ... and end this far before the far one

// Caption button looks.
inline constexpr int kCloseCorner = 5;
inline constexpr int kHotCorner = 1;
inline constexpr Colour kCloseRed = 0x0000FF;
inline constexpr int kPressedTopAlpha = 80;          // black
inline constexpr int kPressedBottomAlpha = 5;        // white
inline constexpr int kClosePressedTopAlpha = 255;    // red
inline constexpr int kClosePressedBottomAlpha = 30;  // white
inline constexpr int kHotShadowDivisor = 5;          // black alpha = fade alpha / this
inline constexpr qreal kHotEdgeHeight = 0.8;         // of the button height; also of the edge alpha
inline constexpr int kGlossTopAlpha = 50;            // white, to black alpha 0
inline constexpr int kFirstSeparatorAlpha = 100;
inline constexpr int kSeparatorAlpha = 60;
inline constexpr int kSeparatorOffset = 2;  // left of a button's hit rectangle
inline constexpr int kSeparatorTop = 1;
inline constexpr int kSeparatorBottomInset = 4;
inline constexpr int kSeparatorFadeInset = 3;

// Hover fade: the alpha of one of its steps (a fully hot button has alpha 240).
inline constexpr int kFadeAlphaStep = 30;

// Status strip.
inline constexpr int kStatusTopAlpha = 60;     // white
inline constexpr int kStatusBottomAlpha = 10;  // white
inline constexpr int kStatusIconInset = 2;

}  // namespace tarvelo::frame_look
