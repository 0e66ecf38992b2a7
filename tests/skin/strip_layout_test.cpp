/*
 * Checks the arithmetic that places tiles and finds the tile under a point, on bare NavStripRecord
 * values without a window. LayoutTabs() derives every rectangle from tile sizes, hidden flags and
 * orientation, and HitTest() and TooltipTabAt() then read those rectangles. After a change to any
 * of these inputs the layout has to run again before points are tested.
 */
#include <gtest/gtest.h>

#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_look.h"

namespace tarvelo {
namespace {

// Can be called repeatedly: new tiles go after the existing ones and the whole strip is laid out
// again. Set the orientation first, since the layout reads it.
void AddTiles(NavStripRecord& strip, int count, QSizeF size = {65, 65}) {
  for (int i = 0; i < count; ++i) {
    NavTab tab;
    tab.tileSize = size;
    strip.tabs.append(tab);
    strip.rects.append({});
  }
  LayoutTabs(strip, kNavStripLook);
}

TEST(NavStripLayout, MainWindowTilesSitSeventyPixelsApartInsideTheCanvas) {
  NavStripRecord strip;
  AddTiles(strip, 8);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(*strip.rects.at(i), QRectF(70 * (i - 1), 0, 65, 65)) << i;
  }
  EXPECT_EQ(strip.rects.at(8)->right(), 555);
  EXPECT_LE(strip.rects.at(8)->right(), 564);  // the canvas of the main window
}

TEST(NavStripLayout, VerticalStripsStackDownwardsWithTheirOwnSizes) {
  NavStripRecord strip;
  strip.orientation = kNavStripVertical;
  AddTiles(strip, 1, {40, 30});
  AddTiles(strip, 2, {50, 20});
  EXPECT_EQ(*strip.rects.at(1), QRectF(0, 0, 40, 30));
  // Each tile starts 5 below the one before: 0 + 30 + 5 = 35, then 35 + 20 + 5 = 60.
  EXPECT_EQ(*strip.rects.at(2), QRectF(0, 35, 50, 20));
  EXPECT_EQ(*strip.rects.at(3), QRectF(0, 60, 50, 20));
}

TEST(NavStripLayout, HiddenTabKeepsItsSlotAtZeroSizeAndGetsItsSizeBack) {
  NavStripRecord strip;
  AddTiles(strip, 3);
  strip.tabs.at(2)->hidden = true;
  LayoutTabs(strip, kNavStripLook);
  EXPECT_EQ(strip.rects.at(2)->size(), QSizeF(0, 0));
  EXPECT_EQ(strip.rects.at(3)->x(), 75);  // 65 + 5 + 0 + 5
  // x = 72 was inside tab 2 while it was visible and lies left of tab 3, now at 75, so a tile of
  // zero size must not be hit.
  EXPECT_EQ(HitTest(strip, {72, 30}, kNavStripLook), 0);
  strip.tabs.at(2)->hidden = false;
  LayoutTabs(strip, kNavStripLook);
  EXPECT_EQ(*strip.rects.at(2), QRectF(70, 0, 65, 65));
  EXPECT_EQ(strip.rects.at(3)->x(), 140);
}

TEST(NavStripLayout, HitTestExcludesSideEdgesIncludesTopAndBottomAndSkipsDisabled) {
  NavStripRecord strip;
  AddTiles(strip, 3);
  strip.tabs.at(3)->disabled = true;
  struct Case {
    QPointF point;
    int tab;
    int tooltipTab;
  };
  const Case cases[] = {
      {{0, 30}, 0, 0},    // the left edge itself
      {{1, 30}, 1, 1},    //
      {{64, 0}, 1, 1},    // top edge counts
      {{64, 65}, 1, 1},   // bottom edge counts
      {{64, 66}, 0, 0},   //
      {{65, 30}, 0, 0},   // right edge
      {{68, 30}, 0, 0},   // the gap between tiles
      {{71, 30}, 2, 2},   //
      {{150, 30}, 0, 3},  // disabled: no hit, but its tooltip still shows
      {{300, 30}, 0, 0},  // past the last tile
      {{30, -1}, 0, 0},   //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTest(strip, c.point, kNavStripLook), c.tab) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(TooltipTabAt(strip, c.point, kNavStripLook), c.tooltipTab)
        << c.point.x() << "," << c.point.y();
  }
}

}  // namespace
}  // namespace tarvelo
