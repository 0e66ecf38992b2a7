/*
 * Works out how the hover fade moves on for a mouse move, a timer tick or the mouse leaving, and
 * returns the redraws and timer changes for the caller to carry out. All progress lives in the
 * record, which has room for one button fading in and one fading out.
 */
#include "skin/frame/caption_fade.h"

#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

namespace {

auto DrawInto(FadeStep& step) {
  // The lambda holds step by reference, so it must not outlive the caller's FadeStep.
  return [&step](int button, int alpha) { step.draws.push_back({button, alpha}); };
}

}  // namespace

FadeStep FadeOnMouseMove(SkinWindowRecord& record, int x, int y, const FrameLook& look) {
  FadeStep step;
  if (InButtonBox(record, x, y)) {
    if (!record.fadeTimerRunning) step.startTimer = true;
    record.fadeTimerRunning = true;
  } else {
    // Leaving the box only clears the flag; the timer goes on until FadeOnTimerTick finds the
    // fade-out done.
    record.fadeTimerRunning = false;
  }
  const int now = CaptionButtonAt(record, x, y, look);
  if (record.hoveredButton >= 1 && record.hoveredButton != now) {
    StartFadeOut(record.fadeOut, record.hoveredButton, DrawInto(step));
  }
  if (now >= 1 && now != record.hoveredButton) record.fadeIn = {now, 0};
  record.hoveredButton = now;
  return step;
}

FadeStep FadeOnTimerTick(SkinWindowRecord& record, const FrameLook& look) {
  FadeStep step;
  AdvanceHoverFade(record.fadeIn, record.fadeOut, look.fadeAlphaStep, DrawInto(step));
  const bool keepRunning = record.mouseTracked && record.fadeTimerRunning;
  if (!keepRunning && FadeOutDone(record.fadeOut)) {
    record.fadeTimerRunning = false;
    record.hoveredButton = 0;
    record.fadeIn = {};
    record.fadeOut = {};
    step.stopTimer = true;
  }
  return step;
}

FadeStep FadeOnMouseLeave(SkinWindowRecord& record) {
  FadeStep step;
  record.mouseTracked = false;
  if (record.hoveredButton > 0 && record.captionOn) {
    if (record.fadeIn.step < kHoverFadeSteps && record.fadeOut.step < kHoverFadeSteps) {
      // The fade-out slot is about to be reused, so the button still in it is redrawn at alpha 0
      // now; otherwise it would stay partly lit.
      if (record.fadeOut.item >= 1) step.draws.push_back({record.fadeOut.item, 0});
      record.fadeIn = {};
    }
    record.fadeOut = {record.hoveredButton, 0};
    record.hoveredButton = 0;
  }
  return step;
}

}  // namespace tarvelo
