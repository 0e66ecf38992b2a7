#pragma once

// The hover fade of the caption buttons as a state machine on the record's hoveredButton, fadeIn,
// fadeOut, fadeTimerRunning and mouseTracked, stepping with the engine's one hover fade. Each step
// says which buttons to redraw at which alpha and what to do with the 20 ms timer; the frame
// carries that out.

#include <vector>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

struct CaptionButtonDraw {
  int button = 0;
  int alpha = 0;
  bool operator==(const CaptionButtonDraw&) const = default;
};

struct FadeStep {
  std::vector<CaptionButtonDraw> draws;
  bool startTimer = false;
  bool stopTimer = false;
};

// A mouse move over a window whose caption is on.
FadeStep FadeOnMouseMove(SkinWindowRecord& record, int x, int y, const FrameLook& look);
// One tick of the fade timer.
FadeStep FadeOnTimerTick(SkinWindowRecord& record, const FrameLook& look);
// The mouse left the window.
FadeStep FadeOnMouseLeave(SkinWindowRecord& record);

}  // namespace tarvelo
