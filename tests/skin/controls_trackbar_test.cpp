/*
 * Checks what the skin records about sliders, how the knob and value line are placed, and when
 * hovering repaints. Single pixels are classified by colour instead of comparing whole pictures.
 * The placement test calls the painter directly with two states that differ in one number, while
 * the hover test sends events to a shown slider and reads its record, the window's hover fields
 * and a paint count.
 */
#include "skin/controls/trackbar.h"

#include <QSlider>

#include "controls_test_window.h"
#include "skin/controls/trackbar_painter.h"

namespace tarvelo {
namespace {

using TrackbarSkinTest = ControlsTest;

constexpr Colour kRed = RgbColour(255, 0, 0);

TrackbarSkinRecord& TrackbarRecord(SkinWindowRecord& owner, const QWidget* slider) {
  return static_cast<TrackbarSkinRecord&>(
      **owner.trackbars.at(IndexProperty(slider, prop::kHwLbId)));
}

// This works only while the theme colour is red, so a test must set kRed before it paints. White,
// grey and black have equal channels and give 0. A knob centre has every channel above 225, so its
// channels differ by at most 29 and no pixel can pass both checks.
bool IsValueLine(QRgb pixel) {
  return qRed(pixel) - qBlue(pixel) > 60;
}
bool IsKnobCentre(QRgb pixel) {
  return qRed(pixel) > 225 && qGreen(pixel) > 225 && qBlue(pixel) > 225;
}

TEST_F(TrackbarSkinTest, RecordReadsOrientationAndTickMode) {
  const struct {
    QSlider::TickPosition ticks;
    int mode;
  } cases[] = {{QSlider::NoTicks, kNoTicks},
               {QSlider::TicksAbove, kTicksTop},
               {QSlider::TicksBothSides, kTicksBoth},
               {QSlider::TicksBelow, kTicksBottom}};
  std::vector<QSlider*> sliders;
  for (int i = 0; i < 4; ++i) {
    auto* slider = add<QSlider>({20, 40 + 40 * i, 150, 30});
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(cases[i].ticks);
    sliders.push_back(slider);
  }
  // QSlider is vertical unless told otherwise, so this one sets no orientation while the four
  // above have to.
  auto* vertical = add<QSlider>({200, 40, 30, 150});
  skinAndShow();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(TrackbarRecord(record(), sliders[i]).tickMode, cases[i].mode);
  EXPECT_FALSE(TrackbarRecord(record(), sliders[0]).vertical);
  EXPECT_TRUE(TrackbarRecord(record(), vertical).vertical);
}

// At the maximum the small knob moves 8 further along and the value line grows 10 under where it
// would otherwise have been.
TEST_F(TrackbarSkinTest, AtTheMaximumKnobAndValueLineReachFurther) {
  SkinState().themeColour = kRed;
  auto* slider = add<QSlider>({20, 40, 200, 30});
  slider->setOrientation(Qt::Horizontal);
  slider->setRange(0, 10);
  slider->setValue(10);
  skinAndShow();
  const TrackbarSkinRecord& entry = TrackbarRecord(record(), slider);
  ASSERT_FALSE(entry.hot);
  const TrackbarState atMaximum = TrackbarStateOf(slider);
  TrackbarState below = atMaximum;
  // Value, thumb and channel stay the same, so any difference between the two pictures comes from
  // the value being equal to the maximum.
  below.maximum = 11;  // the same thumb, no longer at the maximum
  const QImage far = PaintTrackbar(entry, slider, atMaximum, kTrackbarLook);
  const QImage near = PaintTrackbar(entry, slider, below, kTrackbarLook);
  const int leading = atMaximum.thumb.x();
  const int cross = atMaximum.channel.y();
  // The small knob's centre lies 3 past the thumb's leading edge; moved 8 further it lies at 3 + 8
  // = 11.
  const QPoint knobCentreNear(leading + 3, cross + 1);
  const QPoint knobCentreFar(leading + 11, cross + 1);
  EXPECT_TRUE(IsKnobCentre(near.pixel(knobCentreNear)));
  EXPECT_FALSE(IsKnobCentre(near.pixel(knobCentreFar)));
  EXPECT_TRUE(IsKnobCentre(far.pixel(knobCentreFar)));
  // Where the near knob lies, the far one leaves the longer value line in view.
  EXPECT_TRUE(IsValueLine(far.pixel(leading + 4, cross + 1)));
  EXPECT_FALSE(IsValueLine(near.pixel(leading + 4, cross + 1)));
  EXPECT_TRUE(IsValueLine(near.pixel(leading - 3, cross + 1)));
}

TEST_F(TrackbarSkinTest, HoverPaintsOnceAndLeavingPaintsAgain) {
  auto* slider = add<QSlider>({20, 40, 200, 30});
  slider->setOrientation(Qt::Horizontal);
  skinAndShow();
  TrackbarSkinRecord& entry = TrackbarRecord(record(), slider);
  PaintCounter paints(slider);
  QTest::mouseMove(slider, QPoint(40, 15));
  settle();
  EXPECT_TRUE(entry.hot);
  EXPECT_EQ(record().hoverFamily, kTrackbarHoverFamily);
  // Entering may cause more than one paint, so its count is kept as the base: moving on within the
  // slider must leave it unchanged, and leaving must raise it.
  const int entered = paints.count;
  EXPECT_GE(entered, 1);
  QTest::mouseMove(slider, QPoint(60, 15));
  settle();
  EXPECT_EQ(paints.count, entered);
  // The leave event is sent by hand, which tests it without another control being entered.
  // sendEvent delivers it at once, so it can live on the stack.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(slider, &leave);
  settle();
  EXPECT_FALSE(entry.hot);
  EXPECT_EQ(record().hotControl, 0);
  EXPECT_GT(paints.count, entered);
}

TEST_F(TrackbarSkinTest, ScreensOfTrackbars) {
  const int values[] = {0, 40, 100};
  std::vector<QSlider*> sliders;
  for (int i = 0; i < 3; ++i) {
    auto* slider = add<QSlider>({20, 40 + 40 * i, 250, 30});
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(values[i]);
    sliders.push_back(slider);
  }
  auto* vertical = add<QSlider>({320, 40, 30, 200});
  vertical->setValue(30);
  skinAndShow();
  // Only the middle slider is hovered, so the picture shows the hot look beside the normal one.
  QTest::mouseMove(sliders[1], QPoint(60, 15));
  settle();
  SaveScreen(screen(), QStringLiteral("controls_trackbars"));
  EXPECT_EQ(record().trackbars.size(), 4);
}

}  // namespace
}  // namespace tarvelo
