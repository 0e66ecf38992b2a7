#pragma once

// Every figure of the button family's look in one place: geometry in control pixels, alphas
// 0..255, colours as 0x00BBGGRR. ThemeColour is not here: it is the engine's, read at each paint.

#include <QtGlobal>

#include <array>

#include "skin/core/skin_records.h"

namespace tarvelo {

struct ButtonLook {
  // Push button: one rounded outline (shrunk by one pixel on the right and bottom) for everything.
  qreal corner = 5;
  int baseAlpha = 120;  // white, under every state
  Colour disabledFace = RgbColour(192, 192, 192);
  int disabledOutlineAlpha = 80;  // black
  Colour bodyShade = RgbColour(128, 128, 128);
  int bodyShadeAlpha = 60;  // bottom of the body gradient, which starts at white alpha 0
  int glossTopAlpha = 50;   // the top half: white, fading to ...
  int glossBottomAlpha = 10;
  int hotTintTopAlpha = 60;  // hot: ThemeColour over white ...
  int hotWhiteBottomAlpha = 80;
  int hotWhiteTopAlpha = 100;  // ... then white over ThemeColour
  int hotTintBottomAlpha = 30;
  int hotOutlineAlpha = 150;  // black, then ThemeColour at ...
  int hotThemeOutlineAlpha = 100;
  Colour focusGlow = RgbColour(34, 202, 221);  // a fixed colour, not ThemeColour
  int focusGlowAlpha = 120;
  std::array<qreal, 3> focusGlowPens{1, 2, 3};  // inside the clipped outline: an inner glow
  int focusOutlineAlpha = 80;                   // black
  int normalOutlineAlpha = 120;                 // black
  int pressedInset = 2;  // the overlay's rounded rectangle starts here and is narrower by ...
  int pressedShrink = 3;
  int pressedTintAlpha = 60;  // ThemeColour at the top, white at the bottom
  int pressedWhiteAlpha = 100;
  int captionTop = 2;

  // Check box and radio button: a 12-pixel box or circle, centred vertically.
  qreal boxSize = 12;
  qreal boxLeft = 2;
  qreal faceInset = 1;  // the check box's white face: from (boxLeft + 1, cy + 1), 11 x 11
  qreal faceSize = 11;
  int faceShadeAlpha = 70;    // black at the box's top, opaque white at its bottom
  qreal hotBoxTop = 11;       // the hot tint's top is top + (H - 11) / 2
  int hotBoxTintAlpha = 90;   // ThemeColour, diagonally to ...
  int hotBoxWhiteAlpha = 30;  // ... white
  int boxOutlineAlpha = 150;  // black
  qreal boxLightLeft = 4;     // white inner line: (4, cy + 1), 9 x 10
  qreal boxLightWidth = 9;
  qreal boxLightHeight = 10;
  qreal checkMarkLeft = 2;  // the mark at (2, cy), drawn twice to deepen its soft edge
  int checkMarkPasses = 2;
  // The halo of the hot state: a ring from an 18-pixel shape 3 pixels above the box.
  qreal haloLeft = -1;
  qreal haloTop = -3;
  qreal haloSize = 18;
  qreal haloCorner = 6;  // the check box's; the radio button's halo is a circle
  qreal haloWhiteFocus = 0.4;
  qreal haloThemeFocus = 0.3;
  // The radio button's circle, its shading and its dot.
  qreal circleShadeFrom = 1;  // black alpha 100 at (left + 3, cy + 1) ...
  qreal circleShadeToX = 8;   // ... to alpha 0 at (left + 10, cy + 11)
  qreal circleShadeToY = 11;
  int circleShadeAlpha = 100;
  int circleOutlineAlpha = 200;  // black
  qreal circleLightInset = 1;    // white inner circle: (left + 3, top + (H - 11) / 2 + 1), 9 x 9
  qreal circleLightSize = 9;
  qreal dotInset = 3;  // the dot: (left + 5, cy + 3), 6 x 6
  qreal dotSize = 6;
  int dotOutlineAlpha = 150;  // black, then ThemeColour
  int dotCentreAlpha = 80;    // white in the middle, opaque ThemeColour at the edge
  // Captions right of the box: it takes 13 pixels from boxLeft.
  qreal captionLeft = 15;
  qreal checkCaptionCut = 19;  // the check box's caption is W - 19 wide; the radio's is W
};
inline constexpr ButtonLook kButtonLook{};

}  // namespace tarvelo
