/*
 * Tests the strip's mouse and fade logic by calling its functions directly, with no widget and no
 * real timer. Each call updates the NavStripRecord and returns a StripReaction saying which tabs
 * to draw, whether to start or stop the timer and which tab was clicked; the tests check both
 * sides. One StripFadeTick() call stands for one timer tick. The tiles must be laid out before any
 * mouse call, because points are matched against their rectangles.
 */
#include <gtest/gtest.h>

#include "skin/strip/nav_strip_hover.h"
#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_look.h"

namespace tarvelo {
namespace {

// Points in the middle of the main window's tiles (x = 0, 70, ... 490) and outside them.
QPointF Over(int tab) {
  // Tiles are 65 wide with a gap of 5, hence the step of 70. Over(3) is (172, 30), inside tile 3,
  // which spans x = 140 to 205.
  return {70.0 * (tab - 1) + 32, 30};
}
// Tile 1 ends at x = 65 and tile 2 starts at 70, so 67 touches neither. The tiles end at y = 65,
// so 75 is below them.
const QPointF kGap(67, 30);
const QPointF kBelow(30, 75);

class NavStripHover : public ::testing::Test {
 protected:
  // The tab and rectangle lists run in parallel, so every tab gets an empty rectangle for
  // LayoutTabs() to fill. Both are read with numbers starting at 1, and tab 0 means none.
  void SetUp() override {
    for (int i = 0; i < 8; ++i) {
      NavTab tab;
      tab.tileSize = {65, 65};
      strip_.tabs.append(tab);
      strip_.rects.append({});
    }
    LayoutTabs(strip_, kNavStripLook);
  }

  // The alphas the next `ticks` timer ticks draw tab `tab` with.
  std::vector<int> TickAlphas(int tab, int ticks) {
    // This moves the strip's fades on, so tests also call it just to finish a fade. A tick that
    // does not draw the tab adds nothing, and the result can be shorter than `ticks`.
    std::vector<int> alphas;
    for (int i = 0; i < ticks; ++i) {
      for (const TabDraw& draw : StripFadeTick(strip_, kNavStripLook).draws)
        if (draw.tab == tab) alphas.push_back(draw.alpha);
    }
    return alphas;
  }

  NavStripRecord strip_;
};

TEST_F(NavStripHover, FirstMoveStartsTrackingAndTheFadeTimerOnce) {
  EXPECT_TRUE(StripMouseMove(strip_, Over(1), kNavStripLook).startTimer);
  EXPECT_TRUE(strip_.mouseTracked);
  EXPECT_FALSE(StripMouseMove(strip_, Over(1), kNavStripLook).startTimer);
}

TEST_F(NavStripHover, TabFadesInOverEightTicksAndStaysHot) {
  StripMouseMove(strip_, Over(1), kNavStripLook);
  // Ten ticks give only eight alphas: steps of 20 reach 160 at the eighth tick, and the last two
  // draw nothing.
  EXPECT_EQ(TickAlphas(1, 10), (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160}));
  EXPECT_EQ(strip_.hoveredTab, 1);
}

TEST_F(NavStripHover, MovingFromTabOneToTwoCrossFadesTickByTick) {
  StripMouseMove(strip_, Over(1), kNavStripLook);
  // Finishes tab 1's fade-in at 160, so that its fade-out starts from the full hot look.
  TickAlphas(1, 8);
  const StripReaction move = StripMouseMove(strip_, Over(2), kNavStripLook);
  EXPECT_TRUE(move.draws.empty());  // tab 1 fades from where it is, nothing is cut short
  EXPECT_EQ(strip_.fadeIn, (FadeState{2, 0}));
  EXPECT_EQ(strip_.fadeOut, (FadeState{1, 0}));
  for (int step = 1; step <= 8; ++step) {
    const StripReaction tick = StripFadeTick(strip_, kNavStripLook);
    // The two alphas add up to 160 at every step. At step 3 tab 2 is at 60 and tab 1 at 100; at
    // step 8 they are at 160 and 0. The tab fading in is listed first.
    EXPECT_EQ(tick.draws,
              (std::vector<TabDraw>{{2, 20 * step, false}, {1, 160 - 20 * step, false}}))
        << "tick " << step;
    EXPECT_FALSE(tick.stopTimer);
  }
  EXPECT_TRUE(StripFadeTick(strip_, kNavStripLook).draws.empty());
}

TEST_F(NavStripHover, FadeOutStillRunningIsCutShortToTheNormalLook) {
  StripMouseMove(strip_, Over(1), kNavStripLook);
  StripMouseMove(strip_, Over(2), kNavStripLook);  // tab 1 starts fading out
  StripFadeTick(strip_, kNavStripLook);
  const StripReaction move = StripMouseMove(strip_, Over(3), kNavStripLook);
  // The record holds one fade-out at a time. Tab 2 takes it over, so tab 1 needs a last draw at
  // alpha 0 or it would stay partly lit on screen.
  EXPECT_EQ(move.draws, (std::vector<TabDraw>{{1, 0, false}}));
  EXPECT_EQ(strip_.fadeOut, (FadeState{2, 0}));
  EXPECT_EQ(strip_.fadeIn, (FadeState{3, 0}));
}

TEST_F(NavStripHover, LeavingFadesTheHotTabOutThenStopsTheTimer) {
  StripMouseMove(strip_, Over(4), kNavStripLook);
  TickAlphas(4, 8);
  StripMouseLeave(strip_);
  EXPECT_FALSE(strip_.mouseTracked);
  EXPECT_EQ(strip_.hoveredTab, 0);
  std::vector<int> alphas;
  bool stopped = false;
  // The limit of nine ticks ends the loop even if the timer is never told to stop. The stop may
  // come with the last draw or one tick later.
  for (int i = 0; i < 9 && !stopped; ++i) {
    const StripReaction tick = StripFadeTick(strip_, kNavStripLook);
    for (const TabDraw& draw : tick.draws) alphas.push_back(draw.alpha);
    stopped = tick.stopTimer;
  }
  EXPECT_EQ(alphas, (std::vector<int>{140, 120, 100, 80, 60, 40, 20, 0}));
  EXPECT_TRUE(stopped);
  // A default FadeState means that no fade is running.
  EXPECT_EQ(strip_.fadeIn, FadeState{});
  EXPECT_EQ(strip_.fadeOut, FadeState{});
}

// The mouse passes over the strip without touching a tile: nothing fades, so the timer must not
// run on for ever.
TEST_F(NavStripHover, TimerStopsAfterLeavingWithoutHoveringATab) {
  EXPECT_TRUE(StripMouseMove(strip_, kGap, kNavStripLook).startTimer);
  StripMouseLeave(strip_);
  const StripReaction tick = StripFadeTick(strip_, kNavStripLook);
  EXPECT_TRUE(tick.draws.empty());
  EXPECT_TRUE(tick.stopTimer);
}

TEST_F(NavStripHover, DisabledTabNeverTurnsHot) {
  strip_.tabs.at(2)->disabled = true;
  StripMouseMove(strip_, Over(2), kNavStripLook);
  EXPECT_EQ(strip_.hoveredTab, 0);
  EXPECT_TRUE(TickAlphas(2, 8).empty());
}

struct ClickCase {
  const char* name;
  int pressTab;  // 0: press outside the tiles
  QPointF release;
  int disabledTab;    // 0: none
  int hiddenTab;      // 0: none
  int expectedClick;  // 0: the handler is not called
};

// Reuses the eight laid-out tiles and adds the parameter in a class of its own, so the plain
// NavStripHover tests stay unparameterised.
class NavStripClick : public NavStripHover, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(NavStripClick, HandlerGetsTheTabUnderTheRelease) {
  const ClickCase& c = GetParam();
  if (c.disabledTab) strip_.tabs.at(c.disabledTab)->disabled = true;
  if (c.hiddenTab) {
    strip_.tabs.at(c.hiddenTab)->hidden = true;
    // Setting `hidden` moves nothing until the tiles are laid out again. With tab 4 hidden, tab 5
    // starts at 210 + 0 + 5 = 215 and so covers Over(4) at x = 242.
    LayoutTabs(strip_, kNavStripLook);
  }
  const StripReaction press =
      StripMousePress(strip_, c.pressTab ? Over(c.pressTab) : kBelow, kNavStripLook);
  // The press is remembered even when it misses every tile, which is why a press below and a
  // release on tab 5 still count as a click on 5.
  EXPECT_TRUE(strip_.mouseDown);
  // The mouse reaches the release point before the button goes up, as in a real drag.
  StripMouseMove(strip_, c.release, kNavStripLook);
  const StripReaction release = StripMouseRelease(strip_, c.release, kNavStripLook);
  EXPECT_EQ(release.clickedTab, c.expectedClick);
  EXPECT_FALSE(strip_.mouseDown);
  if (c.expectedClick) {
    EXPECT_EQ(strip_.lastClickedTab, c.expectedClick);
    EXPECT_EQ(strip_.fadeIn, (FadeState{c.expectedClick, 0}));  // it turns hot again
  }
}

// The last argument names each test after its case. GoogleTest accepts no spaces or punctuation
// there and needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Contract, NavStripClick,
    ::testing::Values(ClickCase{"SameTab", 3, Over(3), 0, 0, 3},
                      ClickCase{"PressThreeReleaseFour", 3, Over(4), 0, 0, 4},
                      ClickCase{"ReleaseOutsideTheStrip", 3, {30, 200}, 0, 0, 0},
                      ClickCase{"ReleaseInTheGap", 3, kGap, 0, 0, 0},
                      ClickCase{"PressOutsideReleaseOnTab", 0, Over(5), 0, 0, 5},
                      ClickCase{"ReleaseOnDisabledTab", 3, Over(4), 4, 0, 0},
                      // Tab 4 hidden: tab 5 now sits where tab 4 was.
                      ClickCase{"HiddenTabShiftsTheNextOne", 3, Over(4), 0, 4, 5}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(NavStripHover, PressDrawsThePressedLookOnlyOverAnEnabledTab) {
  // In a TabDraw the fields are the tab, its fade alpha and whether it is drawn pressed.
  EXPECT_EQ(StripMousePress(strip_, Over(6), kNavStripLook).draws,
            (std::vector<TabDraw>{{6, 0, true}}));
  strip_.tabs.at(7)->disabled = true;
  EXPECT_TRUE(StripMousePress(strip_, Over(7), kNavStripLook).draws.empty());
  // The press on the disabled tab 7 also replaces tab 6, which was still recorded as pressed.
  EXPECT_EQ(strip_.pressedTab, 0);
}

TEST_F(NavStripHover, ReleaseWithoutPressOnTheStripCallsNothing) {
  EXPECT_EQ(StripMouseRelease(strip_, Over(2), kNavStripLook).clickedTab, 0);
}

TEST_F(NavStripHover, TogglingTabFlipsItsSelectedStateOnEachClick) {
  strip_.tabs.at(2)->toggles = true;
  for (bool expected : {true, false}) {
    StripMousePress(strip_, Over(2), kNavStripLook);
    const StripReaction release = StripMouseRelease(strip_, Over(2), kNavStripLook);
    EXPECT_EQ(strip_.tabs.at(2)->selected, expected);
    EXPECT_EQ(release.clickedTab, 2);
  }
}

TEST_F(NavStripHover, BadgeClickGoesToTheBadgeHandlerOnly) {
  NavTab& tab = *strip_.tabs.at(1);
  tab.hasBadge = true;
  // Puts the badge at x = 65 - 13 - 2 = 50, reaching to 63. The point (55, 5) lies on both badge
  // and tile, so the test shows that the badge wins.
  tab.badgeOffsetX = 65 - 13 - 2;
  tab.badgeSize = 13;
  StripMousePress(strip_, {55, 5}, kNavStripLook);
  const StripReaction release = StripMouseRelease(strip_, {55, 5}, kNavStripLook);
  EXPECT_EQ(release.badgeTab, 1);
  EXPECT_EQ(release.clickedTab, 0);
}

// In page mode a click selects one tab and deselects the one before. Clicking the selected tab
// again reports 0, and a real change redraws the old tab first, then the new one.
TEST_F(NavStripHover, PageModeShowsTheChosenPageAndReportsOnlyANewSelection) {
  strip_.pageMode = true;
  StripMousePress(strip_, Over(2), kNavStripLook);
  EXPECT_EQ(StripMouseRelease(strip_, Over(2), kNavStripLook).clickedTab, 2);
  EXPECT_EQ(strip_.selectedTab, 2);
  EXPECT_TRUE(strip_.tabs.at(2)->selected);
  StripMousePress(strip_, Over(2), kNavStripLook);
  EXPECT_EQ(StripMouseRelease(strip_, Over(2), kNavStripLook).clickedTab, 0);
  StripMousePress(strip_, Over(5), kNavStripLook);
  const StripReaction release = StripMouseRelease(strip_, Over(5), kNavStripLook);
  EXPECT_EQ(release.clickedTab, 5);
  EXPECT_FALSE(strip_.tabs.at(2)->selected);
  EXPECT_EQ(release.draws, (std::vector<TabDraw>{{2, 0, false}, {5, 0, false}}));
}

}  // namespace
}  // namespace tarvelo
