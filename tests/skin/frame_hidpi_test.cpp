#include <QPainter>

#include "hidpi_test_support.h"
#include "skin/core/skin_records.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_painter.h"
#include "strip_test_window.h"

namespace tarvelo {
namespace {

using FrameHiDpi = StripWindowTest;

// The main window's title and caption buttons, drawn by the skin in its caption, reach a screen
// scaled twice at the screen's pixels, not as the buffer's picture of one pixel per unit enlarged.
TEST_F(FrameHiDpi, CaptionIsDrawnAtTheScreensPixels) {
  const SkinWindowRecord& record = *SkinRecordOf(window_.get());
  QImage screen(window_->size() * 2, QImage::Format_ARGB32);
  screen.setDevicePixelRatio(2);
  {
    QPainter painter(&screen);
    PresentBuffer(record, painter, window_->rect(), kFrameLook);
  }
  const struct {
    QString name;
    QRect area;
    int detail;
  } cases[] = {
      {"text", CaptionTextArea(record, record.windowBuffer.width(), kFrameLook), 100},
      {"first button", CaptionButtonDrawRect(record, 1, kFrameLook), 20},
      {"second button", CaptionButtonDrawRect(record, 2, kFrameLook), 20},
  };
  ASSERT_EQ(record.captionButtons.size(), 2);
  for (const auto& c : cases) {
    ASSERT_FALSE(c.area.isEmpty()) << c.name.toStdString();
    EXPECT_GT(SquaresWithDetail(screen.copy(QRect(c.area.topLeft() * 2, c.area.size() * 2))),
              c.detail)
        << c.name.toStdString();
  }
}

}  // namespace
}  // namespace tarvelo
