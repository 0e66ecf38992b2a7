#include "skin/controls/button_painter.h"

#include <QColor>
#include <QPainter>

#include <cstdlib>

#include "controls_button_test_window.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

constexpr QRgb kGrey = 0xFFC0C0C0;

class PushButtonPainter : public ButtonWindowTest {
 protected:
  QImage Paint(int state) {
    QImage target(push1_->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    PaintPushButton(recordOf(push1_), painter, state, push1_->rect(), kButtonLook);
    return target;
  }
  QColor Backdrop(QPoint at) {
    return CaptureControlBackdrop(push1_, push1_->rect()).pixelColor(at);
  }
  int W() const { return push1_->width(); }
  int H() const { return push1_->height(); }
};

bool Neutral(QColor c) {
  return std::abs(c.red() - c.green()) <= 2 && std::abs(c.green() - c.blue()) <= 2;
}
bool Reddish(QColor c) {
  return c.red() > 120 && c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

int Count(const QImage& image, auto pick) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += pick(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

// Whatever else the state says, a disabled button is flat grey, corners included, with a dark
// rounded outline and its caption in the normal text colour.
TEST_F(PushButtonPainter, ADisabledButtonIsFlatGreyWithADarkOutlineAndItsCaption) {
  push1_->setProperty(prop::kKjZtys, RgbColour(200, 0, 0));
  const QImage disabled = Paint(kDrawDisabled);
  for (const QPoint corner : {QPoint(0, 0), QPoint(W() - 1, 0), QPoint(0, H() - 1),
                              QPoint(W() - 1, H() - 1), QPoint(3, H() / 2)}) {
    EXPECT_EQ(disabled.pixel(corner), kGrey) << corner.x() << "," << corner.y();
  }
  // Black alpha 80 over the grey.
  const QColor outline = disabled.pixelColor(W() / 2, 0);
  EXPECT_TRUE(Neutral(outline));
  EXPECT_NEAR(outline.red(), 132, 2);
  EXPECT_GT(Count(disabled, Reddish), 15);
  for (const int other : {kDrawFocused, kDrawHot, kDrawPressed | kDrawFocused})
    EXPECT_EQ(Paint(kDrawDisabled | other), disabled) << other;
}

// Each state leaves its mark where the others do not: the hot look's theme-coloured outline,
// the focus glow just inside the outline, the pressed overlay's tint below it.
TEST_F(PushButtonPainter, EachStateDrawsItsOwnOutlineOrOverlay) {
  const QImage normal = Paint(0);
  const QImage hot = Paint(kDrawHot);
  const QImage focused = Paint(kDrawFocused);
  const QImage pressed = Paint(kDrawPressed | kDrawFocused);
  EXPECT_NE(hot, normal);
  EXPECT_NE(focused, normal);
  EXPECT_NE(pressed, focused);

  // The corners outside the rounded outline show what lies behind.
  for (const QImage* picture : {&normal, &hot, &focused, &pressed})
    EXPECT_EQ(picture->pixelColor(0, 0), Backdrop({0, 0}));

  const QColor edge = normal.pixelColor(W() / 2, 0);
  EXPECT_LT(edge.lightness(), Backdrop({W() / 2, 0}).lightness() - 25);
  const QColor hotEdge = hot.pixelColor(W() / 2, 0);
  EXPECT_GT(hotEdge.blue(), hotEdge.red() + 40);  // ThemeColour (34, 202, 221) over black

  // The glow is cyan, one pixel inside the outline; the normal look has none there.
  const QColor glow = focused.pixelColor(W() / 2, 1);
  const QColor noGlow = normal.pixelColor(W() / 2, 1);
  EXPECT_GT(glow.green() - glow.red(), noGlow.green() - noGlow.red() + 30);

  // The pressed overlay starts two pixels in and tints the upper part towards ThemeColour.
  const QColor overlay = pressed.pixelColor(W() / 2, 4);
  const QColor plain = focused.pixelColor(W() / 2, 4);
  EXPECT_GT(overlay.green() - overlay.red(), plain.green() - plain.red() + 5);
  EXPECT_EQ(pressed.pixelColor(W() / 2, 1), glow);  // the glow stays under the overlay
}

TEST_F(PushButtonPainter, TheCaptionIsCentredInBlackUnlessKjZtysSaysOtherwise) {
  push1_->setText(QStringLiteral("确定"));
  recordOf(push1_).text = push1_->text();
  const auto ink = [](QColor c) { return c.lightness() < 60; };
  const QImage picture = Paint(0);
  QRect inked;
  for (int y = 1; y < H() - 1; ++y)
    for (int x = 2; x < W() - 2; ++x)
      if (ink(picture.pixelColor(x, y))) inked |= QRect(x, y, 1, 1);
  ASSERT_FALSE(inked.isEmpty());
  EXPECT_NEAR(inked.center().x(), W() / 2.0, 2);
  // Laid out in (0, 2, W, H): centred a pixel below the middle.
  EXPECT_NEAR(inked.center().y(), 2 + H() / 2.0, 2.5);

  push1_->setProperty(prop::kKjZtys, RgbColour(200, 0, 0));
  const QImage red = Paint(0);
  EXPECT_EQ(Count(red, ink), 0);
  EXPECT_GT(Count(red, Reddish), 15);
}

TEST_F(PushButtonPainter, TheWindowKeepsThePictureTheControlShows) {
  const QImage hot = Paint(kDrawHot);
  EXPECT_EQ(Published(push1_), hot);
}

}  // namespace
}  // namespace tarvelo
