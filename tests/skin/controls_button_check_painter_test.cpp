#include "skin/controls/button_check_painter.h"

#include <QColor>
#include <QPainter>

#include <cmath>

#include "controls_button_test_window.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

class CheckPainter : public ButtonWindowTest {
 protected:
  QImage Paint(QAbstractButton* button, int state) {
    QImage target(button->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    if (button == check_)
      PaintCheckBox(recordOf(button), painter, state, kButtonLook);
    else
      PaintRadioButton(recordOf(button), painter, state, kButtonLook);
    return target;
  }
  static qreal BoxTop(const QWidget* button) { return (button->height() - 12) / 2.0; }
};

bool Reddish(QColor c) {
  return c.red() > 120 && c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}
// Pixels coloured like the default ThemeColour (34, 202, 221) rather than grey or blue.
bool ThemeLike(QColor c) {
  return c.green() > c.red() + 60 && c.blue() > c.red() + 60 && std::abs(c.green() - c.blue()) < 70;
}
int Count(const QImage& image, QRect area, auto pick) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += pick(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

// However tall the control, the box is 12 pixels (13 with its outline) centred on its height,
// two pixels from the left, and the caption begins at 15. The caption is in red to be found.
TEST_F(CheckPainter, TheBoxIsTwelvePixelsCentredAndTheCaptionStartsAt15) {
  check_->setProperty(prop::kKjZtys, RgbColour(200, 0, 0));
  for (const int height : {14, 17, 20, 24, 33}) {
    SCOPED_TRACE(height);
    check_->resize(120, height);
    const QImage picture = Paint(check_, 0);
    const QImage backdrop = CaptureControlBackdrop(check_, check_->rect());
    const auto outline = [&](int x, int y) {
      return qGray(picture.pixel(x, y)) < qGray(backdrop.pixel(x, y)) - 50;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
      if (!outline(2, y)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    EXPECT_EQ(bottom - top, 12);
    EXPECT_NEAR(top, BoxTop(check_), 0.5);
    for (int x = 2; x <= 14; ++x) EXPECT_TRUE(outline(x, top)) << x;
    EXPECT_FALSE(outline(1, top + 6));
    EXPECT_FALSE(outline(15, top + 6));

    int captionLeft = -1;
    for (int x = 0; x < picture.width() && captionLeft < 0; ++x)
      for (int y = 0; y < height; ++y)
        if (Reddish(picture.pixelColor(x, y))) captionLeft = x;
    EXPECT_GE(captionLeft, 15);
    EXPECT_LE(captionLeft, 18);
  }
}

TEST_F(CheckPainter, ACheckedBoxShowsTheMarkInTheThemeColourOfTheMoment) {
  const QRect box(3, static_cast<int>(BoxTop(check_)) + 1, 11, 11);
  EXPECT_EQ(Count(Paint(check_, 0), box, ThemeLike), 0);
  check_->setChecked(true);
  EXPECT_GT(Count(Paint(check_, 0), box, ThemeLike), 8);

  // A white theme leaves the mark's own green.
  SkinState().themeColour = RgbColour(255, 255, 255);
  const QImage green = Paint(check_, 0);
  EXPECT_EQ(Count(green, box, ThemeLike), 0);
  EXPECT_GT(Count(green, box,
                  [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 40; }),
            8);
}

// Known answers for the mark's darkest pixel, the embedded green (30, 140, 45): each colour
// takes ThemeColour's share, the alpha is 255 less the mean of the source colours.
TEST_F(CheckPainter, TheTintedMarkScalesEachColourByTheTheme) {
  struct Case {
    Colour theme;
    QRgb darkest;
  };
  const Case cases[] = {
      {kDefaultThemeColour, qRgba(4, 110, 39, 184)},
      {RgbColour(255, 255, 255), qRgba(30, 140, 45, 184)},
      {RgbColour(0, 0, 0), qRgba(0, 0, 0, 184)},
      {RgbColour(128, 64, 255), qRgba(15, 35, 45, 184)},
  };
  for (const Case& c : cases) {
    SkinState().themeColour = c.theme;
    const QImage mark = BuildTintedCheckMark();
    ASSERT_EQ(mark.size(), QSize(13, 12));
    ASSERT_EQ(mark.format(), QImage::Format_ARGB32);
    QRgb darkest = qRgba(255, 255, 255, 0);
    int opaqueWhite = 0;
    for (int y = 0; y < mark.height(); ++y) {
      for (int x = 0; x < mark.width(); ++x) {
        const QRgb pixel = mark.pixel(x, y);
        if (qAlpha(pixel) > qAlpha(darkest)) darkest = pixel;
        opaqueWhite += pixel == qRgba(255, 255, 255, 255) ? 1 : 0;
      }
    }
    EXPECT_EQ(darkest, c.darkest) << std::hex << c.theme;
    // The ground is transparent white and is left as it is.
    EXPECT_EQ(mark.pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(opaqueWhite, 0);
  }
}

// The halo is a ring outside the box or circle: above it the hot look is lighter, inside the box
// the check box takes a theme tint and the radio button's circle stays as it was.
TEST_F(CheckPainter, TheHotLookRingsTheBoxWithAHalo) {
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(check_), static_cast<QAbstractButton*>(radio1_)}) {
    SCOPED_TRACE(button->text().toStdString());
    const QImage normal = Paint(button, 0);
    const QImage hot = Paint(button, kDrawHot);
    const int above = static_cast<int>(std::floor(BoxTop(button))) - 1;
    EXPECT_GT(qGray(hot.pixel(8, above)), qGray(normal.pixel(8, above)) + 20);
    EXPECT_GT(qGray(hot.pixel(0, above + 6)), qGray(normal.pixel(0, above + 6)) + 5);
    const QPoint middle(8, static_cast<int>(BoxTop(button)) + 6);
    if (button == check_) {
      const QColor tinted = hot.pixelColor(middle);
      const QColor plain = normal.pixelColor(middle);
      EXPECT_GT(tinted.blue() - tinted.red(), plain.blue() - plain.red() + 10);
    } else {
      EXPECT_EQ(hot.pixel(middle), normal.pixel(middle));
    }
    // Nothing of the halo reaches the caption.
    EXPECT_EQ(hot.copy(20, 0, 40, button->height()), normal.copy(20, 0, 40, button->height()));
  }
}

TEST_F(CheckPainter, ACheckedRadioButtonShowsAThemeColouredDot) {
  const int cy = static_cast<int>(BoxTop(radio1_));
  const QRect dot(6, cy + 4, 4, 4);
  EXPECT_EQ(Count(Paint(radio1_, 0), dot, ThemeLike), 0);
  radio1_->setChecked(true);
  const QImage checked = Paint(radio1_, 0);
  EXPECT_GE(Count(checked, dot, ThemeLike), 5);
  // The dot's middle is paler than its rim: white alpha 80 in the centre of the gradient.
  EXPECT_GT(qGray(checked.pixel(8, cy + 6)), qGray(checked.pixel(6, cy + 6)));
}

}  // namespace
}  // namespace tarvelo
