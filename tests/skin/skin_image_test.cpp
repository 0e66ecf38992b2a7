#include <QPainter>

#include <gtest/gtest.h>

#include "skin/core/skin_records.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

class SkinImageTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(SkinImageTest, AverageColourOfSamples) {
  EXPECT_EQ(AverageImageColour(SolidImage(30, 20, qRgb(34, 202, 221))), RgbColour(34, 202, 221));
  EXPECT_EQ(AverageImageColour(SolidImage(1, 1, qRgb(9, 8, 7)), 5), RgbColour(9, 8, 7));
  EXPECT_EQ(AverageImageColour(QImage()), 0u);

  // Left half red, right half blue: the samples land on both halves about equally.
  QImage halves = SolidImage(100, 50, qRgb(255, 0, 0));
  QPainter(&halves).fillRect(50, 0, 50, 50, QColor(0, 0, 255));
  const Colour mean = AverageImageColour(halves);
  EXPECT_NEAR(mean & 0xFF, 127, 12);
  EXPECT_NEAR(mean >> 16 & 0xFF, 127, 12);
  EXPECT_EQ(mean >> 8 & 0xFF, 0u);
  EXPECT_EQ(AverageImageColour(halves), mean);  // the same image always measures the same

  // Alpha is dropped: a half-transparent grey still reads as that grey.
  QImage translucent(10, 10, QImage::Format_ARGB32);
  translucent.fill(qRgba(100, 100, 100, 128));
  const Colour grey = AverageImageColour(translucent);
  EXPECT_NEAR(grey & 0xFF, 100, 1);
}

TEST_F(SkinImageTest, EdgeFadeBlendsTheRightOrLeftAndTheBottomIntoTheColour) {
  const QImage white = SolidImage(100, 50, qRgb(255, 255, 255));
  const Colour black = 0x000000;
  // a = W x 0.3 = 30.
  const QImage right = DecodeImage(EdgeFade(white, black, FadeSide::kRight));
  const QImage left = DecodeImage(EdgeFade(white, black, FadeSide::kLeft));
  ASSERT_EQ(right.size(), white.size());
  ASSERT_EQ(left.size(), white.size());

  EXPECT_LT(qRed(right.pixel(99, 5)), 30);
  EXPECT_GT(qRed(right.pixel(85, 5)), qRed(right.pixel(95, 5)));
  EXPECT_EQ(right.pixel(10, 5), qRgb(255, 255, 255));
  EXPECT_LT(qRed(right.pixel(10, 49)), 30);

  EXPECT_LT(qRed(left.pixel(0, 5)), 30);
  EXPECT_GT(qRed(left.pixel(25, 5)), qRed(left.pixel(5, 5)));
  EXPECT_EQ(left.pixel(50, 5), qRgb(255, 255, 255));
  EXPECT_EQ(left.pixel(99, 5), qRgb(255, 255, 255));
  EXPECT_LT(qRed(left.pixel(60, 49)), 30);
  EXPECT_EQ(qAlpha(left.pixel(99, 49)), 255);

  // On a transparent picture the bands show alone: the side band starts at W - a + 1, the
  // bottom band at H - a + 1.
  const QImage clear = DecodeImage(EdgeFade(SolidImage(100, 50, 0), black, FadeSide::kRight));
  EXPECT_EQ(qAlpha(clear.pixel(70, 5)), 0);
  EXPECT_GT(qAlpha(clear.pixel(71, 5)), 0);
  EXPECT_EQ(qAlpha(clear.pixel(10, 20)), 0);
  EXPECT_GT(qAlpha(clear.pixel(10, 21)), 0);

  EXPECT_TRUE(EdgeFade(QImage(), black, FadeSide::kRight).isEmpty());
}

TEST_F(SkinImageTest, GradientsInterpolateEachComponent) {
  // White at alpha 0 towards opaque black passes through grey, not through dark translucency.
  QImage strip = NewBufferBitmap(101, 1);
  {
    QPainter painter(&strip);
    painter.fillRect(QRect(0, 0, 101, 1), LinearGradient({0, 0}, {100, 0}, QColorOf(0xFFFFFF, 0),
                                                         QColorOf(0x000000, 255)));
  }
  const QColor middle = QColor::fromRgba(strip.convertToFormat(QImage::Format_ARGB32).pixel(50, 0));
  EXPECT_NEAR(middle.alpha(), 128, 3);
  EXPECT_NEAR(middle.red(), 127, 4);
}

TEST_F(SkinImageTest, DecodingAndBuffers) {
  EXPECT_TRUE(DecodeImage("not an image").isNull());
  EXPECT_TRUE(DecodeImage({}).isNull());
  const QImage decoded = DecodeImage(EncodedImage(SolidImage(3, 2, qRgb(1, 2, 3)), "JPEG"));
  EXPECT_EQ(decoded.size(), QSize(3, 2));
  EXPECT_EQ(decoded.format(), QImage::Format_ARGB32_Premultiplied);

  const QImage buffer = NewBufferBitmap(882, 614);
  EXPECT_EQ(buffer.size(), QSize(882, 614));
  EXPECT_EQ(buffer.pixel(400, 300), 0u);  // cleared
  for (const QSize size : {QSize(0, 5), QSize(5, 0), QSize(-1, 5)}) {
    EXPECT_TRUE(NewBufferBitmap(size.width(), size.height()).isNull());
  }
}

}  // namespace
}  // namespace tarvelo
