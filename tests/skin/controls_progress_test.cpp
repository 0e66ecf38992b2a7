#include "skin/controls/progress.h"

#include <QProgressBar>

#include "controls_test_window.h"
#include "skin/controls/progress_painter.h"

namespace tarvelo {
namespace {

using ProgressSkinTest = ControlsTest;

constexpr Colour kRed = RgbColour(255, 0, 0);

// The bar is drawn in the theme colour; the frame and the track are black and white only.
bool IsBar(QRgb pixel) {
  return qRed(pixel) - qBlue(pixel) > 60;
}

struct BarCase {
  const char* name;
  bool vertical;
  int low;
  int high;
  int position;
  QPoint barAt;    // a pixel the bar covers, or (-1, -1) for none
  QPoint trackAt;  // a pixel that shows the track or the frame only
};

// On a 100 x 16 bar (16 x 100 when vertical).
const BarCase kBarCases[] = {
    {"empty at 0 %", false, 0, 100, 0, {-1, -1}, {2, 8}},
    {"half", false, 0, 100, 50, {47, 8}, {52, 8}},
    // At 100 % the bar reaches 1 inside the frame's right end; the frame stays itself.
    {"full", false, 0, 100, 100, {98, 8}, {99, 8}},
    {"offset range", false, 200, 300, 250, {47, 8}, {52, 8}},
    {"empty range", false, 5, 5, 5, {-1, -1}, {50, 8}},
    // A vertical bar grows from the bottom.
    {"vertical half", true, 0, 100, 50, {8, 60}, {8, 45}},
    {"vertical full", true, 0, 100, 100, {8, 2}, {8, 0}},
};

TEST_F(ProgressSkinTest, BarCoversItsFractionOfTheTrack) {
  SkinState().themeColour = kRed;
  auto* horizontal = add<QProgressBar>({20, 40, 100, 16});
  auto* vertical = add<QProgressBar>({140, 40, 16, 100});
  vertical->setOrientation(Qt::Vertical);
  skinAndShow();
  for (const BarCase& c : kBarCases) {
    SCOPED_TRACE(c.name);
    const QWidget* bar = c.vertical ? vertical : horizontal;
    const QImage image = PaintProgress(bar, {c.position, c.low, c.high, c.vertical}, kProgressLook);
    ASSERT_FALSE(image.isNull());
    if (c.barAt.x() >= 0) {
      EXPECT_TRUE(IsBar(image.pixel(c.barAt)));
    }
    EXPECT_FALSE(IsBar(image.pixel(c.trackAt)));
    if (c.barAt.x() < 0) {
      for (int x = 0; x < image.width(); ++x) EXPECT_FALSE(IsBar(image.pixel(x, 8))) << x;
    }
  }
}

TEST_F(ProgressSkinTest, EveryValueIsPaintedAndPublished) {
  SkinState().themeColour = kRed;
  auto* bar = add<QProgressBar>({20, 40, 200, 16});
  bar->setRange(0, 100);
  bar->setValue(0);
  skinAndShow();
  EXPECT_EQ(IndexProperty(bar, prop::kHwLbId), 1);
  EXPECT_NE(ProcProperty(bar), nullptr);
  EXPECT_FALSE(IsBar(published(bar).pixel(100, 8)));
  bar->setValue(80);
  bar->repaint();
  EXPECT_TRUE(IsBar(published(bar).pixel(100, 8)));
  EXPECT_TRUE(IsBar(screen().pixel(bar->geometry().topLeft() + QPoint(100, 8))));
}

TEST_F(ProgressSkinTest, ScreensOfProgressBars) {
  const int values[] = {0, 40, 100};
  for (int i = 0; i < 3; ++i) add<QProgressBar>({20, 40 + 30 * i, 280, 16})->setValue(values[i]);
  auto* vertical = add<QProgressBar>({330, 40, 16, 120});
  vertical->setOrientation(Qt::Vertical);
  vertical->setValue(60);
  skinAndShow();
  SaveScreen(screen(), QStringLiteral("controls_progress"));
  EXPECT_EQ(record().progressBars.size(), 4);
}

}  // namespace
}  // namespace tarvelo
