#include "skin/frame/caption_fade.h"

#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

namespace look = frame_look;

namespace {

// The fully hot alpha, where a fade-out starts from.
constexpr int kHotAlpha = look::kFadeSteps * look::kFadeAlphaStep;

void DrawNormal(FadeStep& step, int button) {
  if (button >= 1) step.draws.push_back({button, 0});
}

}  // namespace

FadeStep FadeOnMouseMove(SkinWindowRecord& record, int x, int y) {
  FadeStep step;
  if (InButtonBox(record, x, y)) {
    if (!record.fadeTimerRunning) step.startTimer = true;
    record.fadeTimerRunning = true;
  } else {
    record.fadeTimerRunning = false;
  }
  const int now = CaptionButtonAt(record, x, y);
  if (record.hoveredButton >= 1 && record.hoveredButton != now) {
    // A fade-out still running is cut short so that only one button fades out at a time.
    if (record.fadeOut.step < look::kFadeSteps) DrawNormal(step, record.fadeOut.button);
    record.fadeOut = {record.hoveredButton, 0};
  }
  if (now >= 1 && now != record.hoveredButton) record.fadeIn = {now, 0};
  record.hoveredButton = now;
  return step;
}

FadeStep FadeOnTimerTick(SkinWindowRecord& record) {
  FadeStep step;
  if (record.fadeIn.button >= 1 && record.fadeIn.step < look::kFadeSteps) {
    ++record.fadeIn.step;
    step.draws.push_back({record.fadeIn.button, record.fadeIn.step * look::kFadeAlphaStep});
  }
  if (record.fadeOut.button >= 1 && record.fadeOut.step < look::kFadeSteps) {
    ++record.fadeOut.step;
    step.draws.push_back(
        {record.fadeOut.button, kHotAlpha - record.fadeOut.step * look::kFadeAlphaStep});
  }
  const bool keepRunning = record.mouseTracked && record.fadeTimerRunning;
  const bool fadeOutDone = record.fadeOut.step >= look::kFadeSteps || record.fadeOut.button == 0;
  if (!keepRunning && fadeOutDone) {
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
    if (record.fadeIn.step < look::kFadeSteps && record.fadeOut.step < look::kFadeSteps) {
      DrawNormal(step, record.fadeOut.button);
      record.fadeIn = {};
    }
    record.fadeOut = {record.hoveredButton, 0};
    record.hoveredButton = 0;
  }
  return step;
}

}  // namespace tarvelo
