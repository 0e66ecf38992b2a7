#pragma once

// Every figure of the trackbar skin: pixels, alphas 0..255, corners as arc box sizes.

#include <QtGlobal>

namespace tarvelo {

struct TrackbarLook {
  // Panel, while the engine's trackbar switch is on.
  qreal panelCorner = 5;
  int panelBlackAlpha = 30;
  qreal panelFillCorner = 3;
  int panelWhiteAlpha = 160;
  int panelShadeAlpha = 30;
  // Channel: with a selection range 4 thick in the middle of the reported one.
  int selectionChannelThickness = 4;
  qreal channelCorner = 1;
  int channelBlackAlpha = 50;
  int channelShadeAlpha = 40;
  // Value line: 1 thick from 1 inside the channel to 1 before the thumb; 10 longer at the maximum.
  int valueLineThemeAlpha = 200;
  int valueLineAtMaximum = 10;
  // Knob: big under the mouse, small otherwise; the small one 8 further along at the maximum.
  int knobCrossLift = 4;
  int knobTopTicksShift = 2;
  int knobBothTicksShift = 1;
  qreal hotKnob = 11;
  qreal knob = 6;
  int knobAtMaximum = 8;
  qreal knobCrossOffset = 1.5;
  int knobGlossAlpha = 32;
  int knobShadeAlpha = 60;
  int knobLineAlpha = 60;
};
inline constexpr TrackbarLook kTrackbarLook{};

}  // namespace tarvelo
