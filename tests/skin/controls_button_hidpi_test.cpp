/*
 * Checks that buttons stay sharp on a screen with two device pixels per unit while the window's
 * own buffer keeps one pixel per unit. Shown grabs a control at full resolution; one test looks
 * for fine detail in that grab, the other shrinks it and compares it with the button's area in
 * compositeBuffer.
 */
#include <QPainter>

#include "controls_button_test_window.h"
#include "hidpi_test_support.h"
#include "skin/primitives/skin_geometry.h"

namespace tarvelo {
namespace {

class ButtonHiDpi : public ButtonWindowTest {
 protected:
  static QImage Shown(QWidget* control) {
    QCoreApplication::processEvents();
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_F(ButtonHiDpi, ButtonsAreDrawnAtTheScreensPixels) {
  // Both assertions stop the test early, since at a ratio of 1 the size and detail checks below
  // would mean nothing.
  ASSERT_TRUE(kScaledTwice);
  ASSERT_EQ(window_->devicePixelRatioF(), 2);
  for (QWidget* button : {static_cast<QWidget*>(push1_), static_cast<QWidget*>(check_),
                          static_cast<QWidget*>(radio1_)}) {
    const QImage picture = Shown(button);
    ASSERT_EQ(picture.size(), button->size() * 2);
    EXPECT_GT(SquaresWithDetail(picture), 20) << button->metaObject()->className();
  }
}

// What the window's other controls see behind a button is the whole button, at the buffer's
// one pixel per unit.
TEST_F(ButtonHiDpi, TheWindowsBufferGetsTheWholeButton) {
  const QImage shown =
      Shown(push1_).scaled(push1_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage published = record()
                               .compositeBuffer.copy(ControlRectInWindow(push1_))
                               .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(published.size(), shown.size());
  qint64 difference = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      difference += std::abs(qGray(shown.pixel(x, y)) - qGray(published.pixel(x, y)));
    }
  }
  // The mean grey difference per pixel, on a scale of 0 to 255: smoothing blurs edges a little, so
  // equality cannot be asked for.
  EXPECT_LT(difference / (shown.width() * shown.height()), 8);
}

}  // namespace
}  // namespace tarvelo
