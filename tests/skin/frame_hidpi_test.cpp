#include <QPainter>

#include "hidpi_test_support.h"
#include "skin/core/skin_records.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_painter.h"
#include "strip_test_window.h"

namespace tarvelo {
namespace {

using FrameHiDpi = StripWindowTest;

// The main window's title, drawn by the skin in its caption, reaches a screen scaled twice at
// the screen's pixels, not as the buffer's picture of one pixel per unit enlarged.
TEST_F(FrameHiDpi, CaptionTextIsDrawnAtTheScreensPixels) {
  const SkinWindowRecord& record = *SkinRecordOf(window_.get());
  const QRect area = CaptionTextArea(record, record.windowBuffer.width(), kFrameLook);
  ASSERT_FALSE(area.isEmpty());
  QImage screen(window_->size() * 2, QImage::Format_ARGB32);
  screen.setDevicePixelRatio(2);
  {
    QPainter painter(&screen);
    PresentBuffer(record, painter, window_->rect(), kFrameLook);
  }
  EXPECT_GT(SquaresWithDetail(screen.copy(QRect(area.topLeft() * 2, area.size() * 2))), 100);
}

}  // namespace
}  // namespace tarvelo
