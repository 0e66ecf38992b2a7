/*
 * Drives the caption buttons' hover fade as a state machine, without a window or a real timer.
 * Mouse moves and leaves change the record and return a FadeStep, which says whether to start the
 * timer and what to draw at once; timer ticks then move the levels by 30, between 0 and 240. The
 * record has one slot for the button fading in and one for the button fading out, so the order of
 * moves and ticks decides the draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame_test_fixture.h"
#include "skin/frame/caption_fade.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {
namespace {

using Draws = std::vector<CaptionButtonDraw>;

// Points over the buttons of a 753-wide window with Minimize (1) and Close (2).
constexpr int kOverMinimize = 700;
constexpr int kOverClose = 730;
constexpr int kButtonY = 10;

class CaptionFade : public ::testing::Test {
 protected:
  SkinWindowRecord record = RecordWithButtons({kMin, kClose}, 753);

  // Marks the mouse as tracked before the move; FadeOnMouseLeave clears that flag again.
  FadeStep move(int x, int y = kButtonY) {
    record.mouseTracked = true;
    return FadeOnMouseMove(record, x, y, kFrameLook);
  }
  // Runs `ticks` timer ticks and returns every draw they asked for, in order.
  Draws tick(int ticks, bool* stopped = nullptr) {
    Draws draws;
    for (int i = 0; i < ticks; ++i) {
      const FadeStep step = FadeOnTimerTick(record, kFrameLook);
      draws.insert(draws.end(), step.draws.begin(), step.draws.end());
      // Sticky over the ticks: once one of them asks to stop, the result stays true, so the caller
      // has to start it at false.
      if (stopped) *stopped = *stopped || step.stopTimer;
    }
    return draws;
  }
};

TEST_F(CaptionFade, EnteringAButtonFadesItInOverEightTicks) {
  const FadeStep entered = move(kOverMinimize);
  EXPECT_TRUE(entered.startTimer);
  EXPECT_TRUE(entered.draws.empty());
  EXPECT_EQ(record.hoveredButton, 1);
  EXPECT_EQ(tick(8),
            (Draws{{1, 30}, {1, 60}, {1, 90}, {1, 120}, {1, 150}, {1, 180}, {1, 210}, {1, 240}}));
  // Fully hot and the mouse still in the box: the timer keeps running without drawing.
  bool stopped = false;
  EXPECT_TRUE(tick(3, &stopped).empty());
  EXPECT_FALSE(stopped);
}

TEST_F(CaptionFade, MovingToTheNextButtonCrossFadesBoth) {
  move(kOverMinimize);
  tick(8);
  const FadeStep moved = move(kOverClose);
  EXPECT_FALSE(moved.startTimer) << "the timer is already running";
  EXPECT_TRUE(moved.draws.empty());
  Draws expected;
  // In each tick the incoming button is drawn before the outgoing one; the first gives {2, 30} and
  // then {1, 210}.
  for (int step = 1; step <= 8; ++step) {
    expected.push_back({2, 30 * step});
    expected.push_back({1, 240 - 30 * step});
  }
  EXPECT_EQ(tick(8), expected);
}

TEST_F(CaptionFade, ANewFadeOutCutsTheRunningOneShort) {
  move(kOverMinimize);
  tick(8);
  move(kOverClose);
  tick(2);  // Minimize is at 180 on its way out
  // There is one fade-out slot, and Close now needs it, so Minimize is drawn at 0 at once and
  // fades in again from there. Close had only reached 60, yet its fade-out counts down from 240,
  // which makes the next tick draw it at 210.
  const FadeStep back = move(kOverMinimize);
  EXPECT_EQ(back.draws, (Draws{{1, 0}}));
  EXPECT_EQ(record.fadeIn.item, 1);
  EXPECT_EQ(record.fadeOut.item, 2);
  EXPECT_EQ(tick(1), (Draws{{1, 30}, {2, 210}}));
}

TEST_F(CaptionFade, LeavingTheBoxFadesOutAndStopsTheTimer) {
  move(kOverClose);
  tick(8);
  const FadeStep left = move(400, 100);
  // The flag drops with the move itself, but the ticks that follow still have the fade-out to
  // draw.
  EXPECT_FALSE(record.fadeTimerRunning);
  EXPECT_TRUE(left.draws.empty());
  bool stopped = false;
  const Draws draws = tick(8, &stopped);
  EXPECT_EQ(draws,
            (Draws{{2, 210}, {2, 180}, {2, 150}, {2, 120}, {2, 90}, {2, 60}, {2, 30}, {2, 0}}));
  EXPECT_TRUE(stopped);
  EXPECT_EQ(record.hoveredButton, 0);
  EXPECT_EQ(record.fadeIn.item, 0);
  EXPECT_EQ(record.fadeOut.item, 0);
}

TEST_F(CaptionFade, LeavingTheWindowMidFadeDropsTheFadeIn) {
  move(kOverMinimize);
  tick(3);
  const FadeStep left = FadeOnMouseLeave(record);
  EXPECT_FALSE(record.mouseTracked);
  EXPECT_TRUE(left.draws.empty()) << "nothing was fading out";
  EXPECT_EQ(record.fadeIn.item, 0);
  EXPECT_EQ(record.hoveredButton, 0);
  bool stopped = false;
  // Three ticks had brought Minimize to 90, but a fade-out starts from 240, so the first draw is
  // 210.
  EXPECT_EQ(tick(8, &stopped).front(), (CaptionButtonDraw{1, 210}));
  EXPECT_TRUE(stopped);
}

TEST_F(CaptionFade, LeavingTheWindowDuringACrossFadeDrawsTheOutgoingButtonNormal) {
  move(kOverMinimize);
  tick(8);
  move(kOverClose);
  tick(2);
  const FadeStep left = FadeOnMouseLeave(record);
  EXPECT_EQ(left.draws, (Draws{{1, 0}}));
  EXPECT_EQ(record.fadeOut.item, 2);
}

TEST_F(CaptionFade, MovesOutsideTheBoxNeitherStartNorDraw) {
  // The point is level with the buttons but far left of their box, which begins near x 684.
  const FadeStep step = move(300, 10);
  EXPECT_FALSE(step.startTimer);
  EXPECT_TRUE(step.draws.empty());
  EXPECT_EQ(record.hoveredButton, 0);
  EXPECT_FALSE(record.fadeTimerRunning);
}

}  // namespace
}  // namespace tarvelo
