#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "skin/primitives/path_gradient.h"

namespace tarvelo {
namespace {

const QColor kCentre(0, 0, 0, 200);
const QColor kSurround(255, 255, 255, 0);

// A 20 x 10 rounded rectangle centred on (10, 5), focus scale 0.8: the centre colour reaches
// out to 8 pixels right of the centre, then fades evenly to the edge at 10.
TEST(RoundedRectPathGradient, CentreColourUpToTheFocusThenEvenlyToTheEdge) {
  const QImage picture = RoundedRectPathGradient(QRectF(0, 0, 20, 10), 8, 0.8, kCentre, kSurround)
                             .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(picture.size(), QSize(21, 11));
  struct Case {
    QPoint pixel;
    int alpha;
  };
  const Case cases[] = {
      {{10, 5}, 200}, {{18, 5}, 200},  // inside the focus
      {{19, 5}, 100},                  // half-way through the band
      {{20, 5}, 0},                    // on the edge: the surround
      {{0, 0}, 0},                     // cut off by the rounded corner
      {{10, 1}, 200}, {{10, 0}, 0},    // above the centre the band is one pixel deep
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(qAlpha(picture.pixel(c.pixel)), c.alpha, 1) << c.pixel.x() << "," << c.pixel.y();
  }
  // Colours mix on their own: half-way from black to white, not premultiplied towards black.
  EXPECT_NEAR(qRed(picture.pixel(19, 5)), 128, 2);
}

TEST(EllipsePathGradient, RunsFromTheCentrePointToTheEllipseAlongEachRay) {
  QImage image(41, 21, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF box(0, 0, 41, 21);
  const QPointF centre(20.5, 15);  // below the middle, as the strip's bottom glow has it
  {
    QPainter painter(&image);
    painter.fillRect(image.rect(), EllipsePathGradient(box, centre, QColor(255, 255, 255, 255),
                                                       QColor(255, 255, 255, 0)));
  }
  EXPECT_GT(qAlpha(image.pixel(20, 14)), 240);  // at the centre point
  // Half-way from the centre point to the top of the ellipse, and to its side.
  EXPECT_NEAR(qAlpha(image.pixel(20, 7)), 128, 12);
  EXPECT_NEAR(qAlpha(image.pixel(10, 14)), 128, 20);
  EXPECT_LT(qAlpha(image.pixel(20, 0)), 20);
}

}  // namespace
}  // namespace tarvelo
