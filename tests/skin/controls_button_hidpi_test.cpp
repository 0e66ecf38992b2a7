#include <QPainter>

#include "controls_button_test_window.h"
#include "skin/primitives/skin_geometry.h"

namespace tarvelo {
namespace {

// The whole executable runs on a screen scaled twice, as QT_SCALE_FACTOR=2 gives it; the
// variable must be set before the application exists.
const bool kScaledTwice = qputenv("QT_SCALE_FACTOR", "2");

class ButtonHiDpi : public ButtonWindowTest {
 protected:
  static QImage Shown(QWidget* control) {
    QCoreApplication::processEvents();
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
};

// A picture drawn at one pixel per unit and enlarged shows every unit as a square of 2 x 2 equal
// pixels; drawn at the screen's pixels, the caption's and outline's edges fall inside squares.
int SquaresWithDetail(const QImage& picture) {
  int count = 0;
  for (int y = 0; y + 1 < picture.height(); y += 2) {
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb corner = picture.pixel(x, y);
      if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
          picture.pixel(x + 1, y + 1) != corner) {
        ++count;
      }
    }
  }
  return count;
}

TEST_F(ButtonHiDpi, ButtonsAreDrawnAtTheScreensPixels) {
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
  EXPECT_LT(difference / (shown.width() * shown.height()), 8);
}

}  // namespace
}  // namespace tarvelo
