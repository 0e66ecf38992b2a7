/*
 * Checks the arithmetic that places caption buttons and decides which one a point belongs to, on
 * records built without a window. RecordWithButtons adds the buttons, measures their box and lays
 * it out against the right edge of the client area. The tests then compare the drawn rectangles,
 * the stored hit rectangles and the answers of the point tests. Buttons are numbered from 1, and 0
 * stands for no button.
 */
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

#include "frame_test_fixture.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {
namespace {

struct LayoutCase {
  std::vector<CaptionButtonKind> kinds;
  int clientWidth;
  int boxWidth;
  int boxLeft;
  std::vector<QRect> drawRects;
  std::vector<QRectF> hitRects;
};

TEST(CaptionLayout, PlacesTheBoxAndEveryButton) {
  // The box is as wide as its buttons plus one unit per button plus 2, and its left is clientWidth
  // - boxWidth + 1: Minimize and Close give 26 + 38 + 2 + 2 = 68 and 753 - 68 + 1 = 686. Hit
  // rectangles start one unit to the right of the drawn ones, and Close's is 40 wide instead of
  // 38.
  const std::vector<LayoutCase> cases = {
      {{kMin, kClose},
       753,
       68,
       686,
       {{687, 1, 26, 18}, {714, 1, 38, 18}},
       {{688, 1, 26, 18}, {715, 1, 40, 18}}},
      {{kClose}, 400, 41, 360, {{361, 1, 38, 18}}, {{362, 1, 40, 18}}},
      {{kMin, kMax, kClose},
       882,
       95,
       788,
       {{789, 1, 26, 18}, {816, 1, 26, 18}, {843, 1, 38, 18}},
       {{790, 1, 26, 18}, {817, 1, 26, 18}, {844, 1, 40, 18}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.clientWidth);
    const SkinWindowRecord record = RecordWithButtons(c.kinds, c.clientWidth);
    EXPECT_EQ(record.buttonBoxWidth, c.boxWidth);
    EXPECT_EQ(record.buttonBoxLeft, c.boxLeft);
    EXPECT_EQ(record.buttonBoxTop, 0);
    EXPECT_EQ(record.buttonBoxHeight, 22);
    for (int i = 1; i <= record.captionButtons.size(); ++i) {
      EXPECT_EQ(CaptionButtonDrawRect(record, i, kFrameLook), c.drawRects[i - 1]) << "button " << i;
      EXPECT_EQ(record.captionButtons.at(i)->rect, c.hitRects[i - 1]) << "button " << i;
    }
  }
}

TEST(CaptionLayout, FollowsTheWindowWidth) {
  SkinWindowRecord record = RecordWithButtons({kMin, kClose}, 753);
  // The box keeps its width of 68, so its left becomes 500 - 68 + 1 = 433 and Close is drawn from
  // 433 + 1 + 26 + 1 = 461.
  LayoutCaptionButtons(record, 500, kFrameLook);
  EXPECT_EQ(record.buttonBoxLeft, 433);
  EXPECT_EQ(CaptionButtonDrawRect(record, 2, kFrameLook), QRect(461, 1, 38, 18));
}

TEST(CaptionLayout, HitTestNeedsThePointStrictlyInsideAButton) {
  const SkinWindowRecord record = RecordWithButtons({kMin, kClose}, 753);
  struct HitCase {
    int x;
    int y;
    int button;
  };
  const HitCase cases[] = {
      {688, 10, 0},                              // on Minimize's left edge
      {689, 10, 1}, {713, 10, 1}, {714, 10, 0},  // Minimize's right edge
      {715, 10, 0},                              // Close's left edge
      {716, 10, 2}, {752, 10, 2}, {700, 1, 0},   // top edge
      {700, 2, 1},  {700, 18, 1}, {700, 19, 0},  // bottom edge
      {685, 10, 0},                              // left of the box
      {720, 23, 0},                              // below the box
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(CaptionButtonAt(record, c.x, c.y, kFrameLook), c.button) << c.x << "," << c.y;
  }
}

TEST(CaptionLayout, ButtonBoxesOfTheFadeAndOfAPress) {
  const SkinWindowRecord record = RecordWithButtons({kMin, kClose}, 753);
  struct BoxCase {
    int x;
    int y;
    bool fade;
    bool press;
  };
  // The fade box takes in x 684 to 754 and y 0 to 22. The press box starts further in: x 684 and y
  // 2 miss it, while x 686 and y 3 are inside.
  const BoxCase cases[] = {
      {683, 10, false, false}, {684, 10, true, false},  {686, 10, true, true},
      {754, 10, true, true},   {755, 10, false, false}, {700, 0, true, false},
      {700, 2, true, false},   {700, 3, true, true},    {700, 22, true, true},
      {700, 23, false, false},
  };
  for (const BoxCase& c : cases) {
    EXPECT_EQ(InButtonBox(record, c.x, c.y), c.fade) << c.x << "," << c.y;
    EXPECT_EQ(InPressButtonBox(record, c.x, c.y, kFrameLook), c.press) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tarvelo
