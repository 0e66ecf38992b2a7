/*
 * Checks how the status strip and its segments are placed in a client area: fixed widths are kept,
 * and segments of width -1 share what is left, as in 394 - 100 - 50 = 244.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skin/frame/status_strip.h"

namespace tarvelo {
namespace {

TEST(StatusStrip, SegmentsTakeTheirWidthsAndShareTheRest) {
  struct Case {
    std::vector<int> widths;
    std::vector<QRect> rects;
  };
  // A 400 x 300 client with a strip 20 high: the strip is (3, 276, 394, 20).
  const Case cases[] = {
      {{}, {{3, 276, 394, 20}}},
      {{100, -1, 50}, {{3, 276, 100, 20}, {103, 276, 244, 20}, {347, 276, 50, 20}}},
      {{-1, -1}, {{3, 276, 197, 20}, {200, 276, 197, 20}}},
  };
  for (const Case& c : cases) {
    SkinWindowRecord record;
    record.statusHeight = 20;
    for (int width : c.widths) record.statusSegments.push_back({width, {}, {}, 0xFFFFFF});
    LayoutStatusStrip(record, QSize(400, 300));
    EXPECT_EQ(record.statusRect, QRect(3, 276, 394, 20));
    EXPECT_EQ(record.statusSegmentRects, c.rects);
    // With no segments given, the layout adds one to the record that fills the strip, so both
    // lists have one entry.
    EXPECT_EQ(record.statusSegments.size(), c.rects.size());
  }
}

}  // namespace
}  // namespace tarvelo
