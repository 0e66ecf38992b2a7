#include "hidpi_test_support.h"
#include "strip_test_window.h"

namespace tarvelo {
namespace {

using StripHiDpi = StripWindowTest;

// The icons and labels of the main window's strip at the screen's pixels.
TEST_F(StripHiDpi, TilesAreDrawnAtTheScreensPixels) {
  ASSERT_TRUE(kScaledTwice);
  ASSERT_EQ(canvas_->devicePixelRatioF(), 2);
  QCoreApplication::processEvents();
  const QImage shown = canvas_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), canvas_->size() * 2);
  for (const int tab : {1, 8}) {
    const QRect tile(2 * (70 * (tab - 1)), 0, 2 * 65, 2 * 65);
    EXPECT_GT(SquaresWithDetail(shown.copy(tile)), 100) << "tab " << tab;
  }
}

}  // namespace
}  // namespace tarvelo
