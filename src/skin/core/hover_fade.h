#pragma once

// The hover fade every skinned part uses (caption buttons, strip tabs): the item under the mouse
// fades in and the one it left fades out, each by one step every 20 ms. Records keep the two
// states; a part's own event handling decides when a fade starts and when its timer stops, and
// its look gives the alpha of one step.

namespace tarvelo {

inline constexpr int kHoverFadeSteps = 8;
inline constexpr int kHoverFadeIntervalMs = 20;

// One fade: which item (1-based, 0: none), and how many steps it has run.
struct FadeState {
  int item = 0;
  int step = 0;
  bool operator==(const FadeState&) const = default;
};

// The fade-out has run all its steps, or there is none.
inline bool FadeOutDone(const FadeState& fadeOut) {
  return fadeOut.item == 0 || fadeOut.step >= kHoverFadeSteps;
}

// Starts fading `item` out. A fade-out still running is cut short: draw(item, 0) puts its item
// back to the normal look at once, so that only one item fades out at a time.
template <typename Draw>
void StartFadeOut(FadeState& fadeOut, int item, Draw&& draw) {
  if (fadeOut.item > 0 && fadeOut.step < kHoverFadeSteps) draw(fadeOut.item, 0);
  fadeOut = {item, 0};
}

// One timer tick: each running fade advances a step and is drawn, the fade-in at step x
// alphaStep, the fade-out at (steps - step) x alphaStep.
template <typename Draw>
void AdvanceHoverFade(FadeState& fadeIn, FadeState& fadeOut, int alphaStep, Draw&& draw) {
  if (fadeIn.item > 0 && fadeIn.step < kHoverFadeSteps) {
    ++fadeIn.step;
    draw(fadeIn.item, fadeIn.step * alphaStep);
  }
  if (fadeOut.item > 0 && fadeOut.step < kHoverFadeSteps) {
    ++fadeOut.step;
    draw(fadeOut.item, (kHoverFadeSteps - fadeOut.step) * alphaStep);
  }
}

}  // namespace tarvelo
