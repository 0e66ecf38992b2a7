/*
 * Checks how the button area of a spin box is split into two halves, and how hovering and pressing
 * them are recorded and painted. The split is tested on plain sizes and points. The other tests
 * take the area from UpDownArea after the window is shown, aim the mouse relative to it, and read
 * the result from the spin box's record.
 */
#include "skin/controls/updown.h"

#include <QSpinBox>

#include "controls_test_window.h"
#include "skin/controls/updown_painter.h"

namespace tarvelo {
namespace {

using UpDownSkinTest = ControlsTest;

UpDownSkinRecord& UpDownRecord(SkinWindowRecord& owner, const QWidget* spinBox) {
  return static_cast<UpDownSkinRecord&>(**owner.upDowns.at(IndexProperty(spinBox, prop::kHwLbId)));
}

// The flag selects the axis that is split. For a height of 20, y 10 is still the first half and 11
// the second; for a width of 30, x 15 and 16 part in the same way.
TEST(UpDownHalfAt, MidpointBelongsToTheFirstHalf) {
  const struct {
    QSize size;
    bool horizontal;
    QPoint at;
    int half;
  } cases[] = {
      {{16, 20}, false, {8, 0}, 0},  {{16, 20}, false, {8, 10}, 0}, {{16, 20}, false, {8, 11}, 1},
      {{16, 21}, false, {8, 10}, 0}, {{30, 16}, true, {15, 8}, 0},  {{30, 16}, true, {16, 8}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(UpDownHalfAt(c.size, c.horizontal, c.at), c.half);
}

TEST_F(UpDownSkinTest, MovingBetweenHalvesRepaints) {
  auto* spinBox = add<QSpinBox>({20, 40, 80, 24});
  skinAndShow();
  UpDownSkinRecord& entry = UpDownRecord(record(), spinBox);
  const QRect area = UpDownArea(spinBox);
  ASSERT_GT(area.width(), 4);
  const QPoint upper = area.topLeft() + QPoint(area.width() / 2, 2);
  const QPoint lower = area.bottomLeft() + QPoint(area.width() / 2, -2);
  PaintCounter paints(spinBox);
  QTest::mouseMove(spinBox, upper);
  settle();
  EXPECT_TRUE(entry.hot);
  EXPECT_EQ(entry.hotHalf, 0);
  EXPECT_EQ(record().hoverFamily, kUpDownHoverFamily);
  const int entered = paints.count;
  EXPECT_GE(entered, 1);
  QTest::mouseMove(spinBox, upper + QPoint(0, 1));
  settle();
  // Whether a move within one half paints is left open; this count is only the base for the move
  // to the other half, which must paint.
  const int sameHalf = paints.count;
  QTest::mouseMove(spinBox, lower);
  settle();
  EXPECT_EQ(entry.hotHalf, 1);
  EXPECT_GT(paints.count, sameHalf) << "the same control, another half";
  // The highlighted half is drawn in the theme colour on the screen.
  const QRgb lowerShown = screen().pixel(spinBox->geometry().topLeft() + lower - QPoint(0, 1));
  // Both samples lie 3 from their end of the area, mirrored, so they are taken at matching places
  // in the two halves.
  const QRgb upperShown = screen().pixel(spinBox->geometry().topLeft() + upper + QPoint(0, 1));
  EXPECT_NE(lowerShown, upperShown);
}

TEST_F(UpDownSkinTest, PressRecordsTheButtonAndItsPosition) {
  auto* spinBox = add<QSpinBox>({20, 40, 80, 24});
  skinAndShow();
  UpDownSkinRecord& entry = UpDownRecord(record(), spinBox);
  const QRect area = UpDownArea(spinBox);
  const QPoint upper = area.topLeft() + QPoint(3, 3);
  QTest::mousePress(spinBox, Qt::LeftButton, Qt::NoModifier, upper);
  EXPECT_TRUE(entry.pressed);
  // The position is stored relative to the button area, not to the spin box.
  EXPECT_EQ(entry.lastMouse, QPoint(3, 3));
  QTest::mouseRelease(spinBox, Qt::LeftButton, Qt::NoModifier, upper);
  EXPECT_FALSE(entry.pressed);
  EXPECT_EQ(spinBox->value(), 1) << "the press still reaches the spin box";
}

TEST_F(UpDownSkinTest, ScreensOfUpDowns) {
  auto* normal = add<QSpinBox>({20, 40, 90, 26});
  auto* hot = add<QSpinBox>({20, 80, 90, 26});
  auto* pressed = add<QSpinBox>({20, 120, 90, 26});
  skinAndShow();
  const QRect area = UpDownArea(hot);
  QTest::mouseMove(hot, area.bottomLeft() + QPoint(4, -3));
  settle();
  // One pointer cannot hover one box and hold another, so this state is written straight into the
  // record. It is set after settle and painted at once by repaint, before a later event could
  // change it; (3, 3) lies in the first half.
  UpDownRecord(record(), pressed).pressed = true;
  UpDownRecord(record(), pressed).hot = true;
  UpDownRecord(record(), pressed).lastMouse = QPoint(3, 3);
  pressed->repaint();
  SaveScreen(screen(), QStringLiteral("controls_updowns"));
  EXPECT_EQ(record().upDowns.size(), 3);
  (void)normal;
}

}  // namespace
}  // namespace tarvelo
