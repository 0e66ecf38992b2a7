/*
 * Draws short texts into off-screen images and checks where their ink lands, so no stored
 * reference pictures are needed. Drawn() runs a painting callback on a fresh image, and InkOf()
 * reduces the result to the bounding box of one colour, which the tests compare with the layout
 * rectangle or the font's line height. Bounds are loose by a few pixels because glyph shapes
 * depend on the installed fonts.
 */
#include <QPainter>

#include <functional>

#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_text.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

// The bounding box of the pixels whose colour is close to `colour`, ignoring alpha.
QRect InkOf(const QImage& image, QRgb colour, int tolerance = 40) {
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  QRect box;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb p = plain.pixel(x, y);
      // Faint edge pixels are dropped by the alpha limit of 100. Each channel must differ by less
      // than the tolerance: with black and 40, a grey of 39 counts and a grey of 40 does not.
      if (qAlpha(p) > 100 && std::abs(qRed(p) - qRed(colour)) < tolerance &&
          std::abs(qGreen(p) - qGreen(colour)) < tolerance &&
          std::abs(qBlue(p) - qBlue(colour)) < tolerance) {
        // Uniting with a null rectangle gives the other one, so the first match sets the box.
        // Without a match the box stays empty, which callers test with isEmpty().
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

QImage Drawn(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image = NewBufferBitmap(size.width(), size.height());
  QPainter painter(&image);
  draw(painter);
  return image;
}

// Fonts need a QApplication, but these tests skin no window, so the engine is not started here.
class SkinTextTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(SkinTextTest, AlignmentPlacesTheTextInItsRectangle) {
  const QFont font = SkinFont(QStringLiteral("宋体"), 12, 0);
  const QRectF layout(10, 10, 180, 60);
  // `align` is checked horizontally through the ink's left and right edges, `line` vertically
  // through its top edge.
  struct Case {
    TextAlign align;
    TextAlign line;
    bool nearLeft;
    bool nearTop;
  };
  const Case cases[] = {
      {TextAlign::kNear, TextAlign::kNear, true, true},
      {TextAlign::kFar, TextAlign::kFar, false, false},
      {TextAlign::kCentre, TextAlign::kCentre, false, false},
  };
  for (const Case& c : cases) {
    const QImage image = Drawn({200, 80}, [&](QPainter& p) {
      DrawSkinText(p, QStringLiteral("价格"), layout, font, Qt::black, {c.align, c.line, 0});
    });
    const QRect ink = InkOf(image, qRgb(0, 0, 0));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(layout.contains(ink));
    EXPECT_EQ(ink.left() < 20, c.nearLeft);
    EXPECT_EQ(ink.top() < 20, c.nearTop);
    if (c.align == TextAlign::kCentre) {
      // The layout runs from x = 10 to 190, so its middle is 100. The margin of 4 allows for the
      // uneven blank space around glyphs.
      EXPECT_NEAR(ink.center().x(), 100, 4);
    }
    if (c.align == TextAlign::kFar) {
      EXPECT_GT(ink.right(), 180);
    }
  }
}

TEST_F(SkinTextTest, OnlyWholeLinesAreDrawnAndLongLinesCanEndInAnEllipsis) {
  const QFont font = SkinFont(QStringLiteral("宋体"), 12, 0);
  // Shorter than one line: nothing.
  const QImage none = Drawn({200, 40}, [&](QPainter& p) {
    DrawSkinText(p, QStringLiteral("装机"), QRectF(0, 0, 200, 8), font, Qt::black);
  });
  EXPECT_TRUE(InkOf(none, qRgb(0, 0, 0)).isEmpty());

  // One line's room: a wrapped text shows its first line only.
  const QString longText = QStringLiteral("自助装机 笔记本 手机价格 联系方式 同行活动");
  // Line heights come from the same font that is drawn, so the limits below hold whatever font the
  // system substitutes.
  const QFontMetricsF metrics(font);
  const QImage oneLine = Drawn({120, 60}, [&](QPainter& p) {
    // The height leaves room for half of a second line. That line must be left out whole, so no
    // ink may reach below the first line's spacing.
    DrawSkinText(p, longText, QRectF(0, 0, 120, metrics.lineSpacing() * 1.5), font, Qt::black);
  });
  EXPECT_LT(InkOf(oneLine, qRgb(0, 0, 0)).bottom(), metrics.lineSpacing());

  // A line break starts a new line.
  const QImage twoLines = Drawn({120, 60}, [&](QPainter& p) {
    DrawSkinText(p, QStringLiteral("主板\n显卡"), QRectF(0, 0, 120, 60), font, Qt::black);
  });
  const QRect twoLinesInk = InkOf(twoLines, qRgb(0, 0, 0));
  EXPECT_GT(twoLinesInk.bottom(), metrics.lineSpacing());
  // Each line holds just two characters. Ink further right would mean that both words ended up
  // side by side.
  EXPECT_LT(twoLinesInk.right(), 40);

  // Single line with ellipsis: stays inside and differs from plain clipping.
  const SkinTextFormat elide{TextAlign::kNear, TextAlign::kNear, kTextSingleLine | kTextEllipsis};
  const SkinTextFormat clip{TextAlign::kNear, TextAlign::kNear, kTextSingleLine};
  const QImage elided = Drawn({200, 30}, [&](QPainter& p) {
    DrawSkinText(p, longText, QRectF(0, 0, 100, 20), font, Qt::black, elide);
  });
  const QImage clipped = Drawn({200, 30}, [&](QPainter& p) {
    DrawSkinText(p, longText, QRectF(0, 0, 100, 20), font, Qt::black, clip);
  });
  // The image is 200 wide and the layout only 100, so text that overflows would show up as ink
  // here instead of being lost at the image's edge.
  EXPECT_LE(InkOf(elided, qRgb(0, 0, 0)).right(), 100);
  EXPECT_LE(InkOf(clipped, qRgb(0, 0, 0)).right(), 100);
  EXPECT_NE(elided, clipped);
}

TEST_F(SkinTextTest, OutlinedAndGlowingTextSurroundTheTextWithTheirEffectColour) {
  const QRectF layout(10, 10, 100, 30);
  const QImage outlined = Drawn({120, 50}, [&](QPainter& p) {
    // Colour numbers carry red in their lowest byte: 0x0000FF is passed here and found again below
    // as qRgb(255, 0, 0).
    OutlinedText(p, QStringLiteral("关闭"), layout, 0xFFFFFF, 0x0000FF, 1, QStringLiteral("宋体"),
                 kFontBold, 12);
  });
  // The white text is matched tightly to leave out pixels blended with the outline, while the red
  // is matched loosely to take in its anti-aliased edge.
  const QRect text = InkOf(outlined, qRgb(255, 255, 255), 10);
  const QRect halo = InkOf(outlined, qRgb(255, 0, 0), 90);
  ASSERT_FALSE(text.isEmpty());
  ASSERT_FALSE(halo.isEmpty());
  EXPECT_TRUE(halo.adjusted(-1, -1, 1, 1).contains(text));
  EXPECT_LT(halo.left(), text.left());

  const QImage glowing = Drawn({120, 50}, [&](QPainter& p) {
    GlowText(p, QStringLiteral("关闭"), layout, 0xFFFFFF, 0x00FF00, 4);
  });
  const QImage plainTransparent = glowing.convertToFormat(QImage::Format_ARGB32);
  // The blur spreads green beyond the text's own rows.
  const QRect glowText = InkOf(glowing, qRgb(255, 255, 255), 10);
  ASSERT_FALSE(glowText.isEmpty());
  // The probe sits two pixels left of the text at mid-height. Some alpha there shows that the blur
  // reached it, and more green than red shows the glow colour, since a white edge would have both
  // equal.
  EXPECT_GT(qAlpha(plainTransparent.pixel(glowText.left() - 2, glowText.center().y())), 0);
  EXPECT_GT(qGreen(plainTransparent.pixel(glowText.left() - 2, glowText.center().y())),
            qRed(plainTransparent.pixel(glowText.left() - 2, glowText.center().y())));
}

}  // namespace
}  // namespace tarvelo
