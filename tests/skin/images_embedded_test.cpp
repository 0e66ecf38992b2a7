/*
 * Checks the pictures built into the program by decoding them and looking at their pixels. Most
 * tests go through Decode, which gives one pixel format for all pictures, and use BoundsOf to find
 * where pixels of a certain kind lie. The tests share no state, and SCOPED_TRACE names the picture
 * or index a failure inside a loop belongs to.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSet>

#include "skin/images/image_catalogue.h"

namespace tarvelo {
namespace {

// ARGB32 is not premultiplied, so a fully transparent pixel keeps its colour, which the check mark
// test reads. Bytes that cannot be decoded give a null image.
QImage Decode(EmbeddedImage image) {
  return QImage::fromData(EmbeddedImageBytes(image)).convertToFormat(QImage::Format_ARGB32);
}

// The rectangle of pixels that match `pick`.
template <typename Pick>
QRect BoundsOf(const QImage& image, Pick pick) {
  // A default QRect is null, and uniting it with a pixel's rectangle gives just that pixel.
  // Matches at (2, 1) and (5, 3) give x 2..5 and y 1..3; no match leaves the rectangle null, so
  // isEmpty() holds.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (pick(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

TEST(EmbeddedImages, EveryImageDecodesAtItsCatalogueSizeInItsFormat) {
  for (const EmbeddedImageInfo& info : kEmbeddedImages) {
    SCOPED_TRACE(info.fileName);
    const QByteArray bytes = EmbeddedImageBytes(info.id);
    const QImage image = QImage::fromData(bytes);
    // A fatal check: it leaves the whole test, so pictures later in the catalogue are not looked
    // at after one fails to decode.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(info.width, info.height));
    if (info.id == EmbeddedImage::kSkinBackground) {
      EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));  // JPEG
    } else {
      EXPECT_TRUE(bytes.startsWith("\x89PNG"));
      EXPECT_TRUE(image.hasAlphaChannel());
    }
  }
}

TEST(EmbeddedImages, SkinBackgroundRunsFromLightBlueDownToMidBlue) {
  const QImage image = Decode(EmbeddedImage::kSkinBackground);
  const QColor top = image.pixelColor(400, 2);
  // Both samples lie two rows in from their edge, the bottom one at height - 3.
  const QColor bottom = image.pixelColor(400, image.height() - 3);
  EXPECT_GT(top.lightness(), bottom.lightness() + 60);
  for (const QColor& colour : {top, bottom}) {
    EXPECT_GT(colour.blue(), colour.red());
    EXPECT_GT(colour.blue(), colour.green());
  }
  // Purely vertical: a row has one colour from edge to edge (JPEG noise aside).
  const QColor left = image.pixelColor(0, 80);
  // Reading column 799 requires a picture at least 800 pixels wide.
  const QColor right = image.pixelColor(799, 80);
  EXPECT_NEAR(left.red(), right.red(), 3);
  EXPECT_NEAR(left.blue(), right.blue(), 3);
}

TEST(EmbeddedImages, CaptionGlyphsAreCentredWhiteSymbolsWithDarkShadow) {
  for (EmbeddedImage glyph :
       {EmbeddedImage::kHelpGlyph, EmbeddedImage::kMainMenuGlyph, EmbeddedImage::kMinimizeGlyph,
        EmbeddedImage::kMaximizeGlyph, EmbeddedImage::kRestoreGlyph, EmbeddedImage::kCloseGlyph}) {
    SCOPED_TRACE(InfoOf(glyph).fileName);
    const QImage image = Decode(glyph);
    // Only opaque pure white counts as the symbol, so softened edge pixels and the shadow cannot
    // widen its bounds.
    const QRect symbol = BoundsOf(image, [](QRgb p) {
      return qAlpha(p) == 255 && qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
    });
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_NEAR(symbol.center().x(), image.width() / 2, 1);
    // The vertical tolerance is wider than the horizontal one: the symbol may sit up to 3 pixels
    // off the middle row.
    EXPECT_NEAR(symbol.center().y(), image.height() / 2, 3);
    const QRect shadow = BoundsOf(image, [](QRgb p) { return qAlpha(p) > 0 && qRed(p) < 64; });
    EXPECT_FALSE(shadow.isEmpty());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
  }
}

// The check box tint reads colours without alpha and leaves pure white alone: a transparent
// pixel that is not white would turn into an opaque dark blot.
TEST(EmbeddedImages, CheckMarkIsGreenOnWhiteTransparentGround) {
  const QImage image = Decode(EmbeddedImage::kCheckMark);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) {
        // The mask drops the alpha byte, so the stored colour under a transparent pixel is
        // compared. Partly transparent pixels fall into neither branch and are not checked.
        EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
      } else if (qAlpha(p) == 255) {
        ++inked;
        EXPECT_GT(qGreen(p), qRed(p));
        EXPECT_GT(qGreen(p), qBlue(p));
      }
    }
  }
  // Without a least number of opaque pixels, an entirely transparent white picture would pass the
  // loop.
  EXPECT_GT(inked, 6);
}

TEST(EmbeddedImages, ScrollArrowsAreBlackTrianglesPointingTheirWay) {
  struct Case {
    EmbeddedImage arrow;
    QPoint point;  // the single pixel of the tip
    QRect base;    // the full row or column opposite the tip
  };
  const Case cases[] = {
      {EmbeddedImage::kScrollArrowUp, {3, 0}, {0, 3, 7, 1}},
      {EmbeddedImage::kScrollArrowDown, {3, 3}, {0, 0, 7, 1}},
      {EmbeddedImage::kScrollArrowLeft, {0, 3}, {3, 0, 1, 7}},
      {EmbeddedImage::kScrollArrowRight, {3, 3}, {0, 0, 1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InfoOf(c.arrow).fileName);
    const QImage image = Decode(c.arrow);
    const auto opaqueBlack = [&](int x, int y) { return image.pixel(x, y) == 0xFF000000u; };
    EXPECT_TRUE(opaqueBlack(c.point.x(), c.point.y()));
    const QRect inked = BoundsOf(image, [](QRgb p) { return qAlpha(p) > 0; });
    // The ink touches all four sides, so the arrow has no empty margin.
    EXPECT_EQ(inked, image.rect());
    for (int y = c.base.top(); y <= c.base.bottom(); ++y)
      for (int x = c.base.left(); x <= c.base.right(); ++x) EXPECT_TRUE(opaqueBlack(x, y));
    // The tip's row or column holds nothing but the tip.
    const bool vertical = c.base.height() == 1;
    // A base one pixel high means an up or down arrow, whose tip is checked along its row;
    // otherwise along its column. For the up arrow this walks the 7 pixels of row 0 and must count
    // only (3, 0).
    const int across = vertical ? image.width() : image.height();
    int tipPixels = 0;
    for (int a = 0; a < across; ++a) {
      const QRgb p = vertical ? image.pixel(a, c.point.y()) : image.pixel(c.point.x(), a);
      tipPixels += qAlpha(p) > 0;
    }
    EXPECT_EQ(tipPixels, 1);
  }
}

TEST(EmbeddedImages, TabIconsAreEightDistinctTilesInStripOrder) {
  QSet<QByteArray> distinct;
  for (int index = 1; index <= 8; ++index) {
    SCOPED_TRACE(index);
    const QByteArray bytes = TabIconBytes(index);
    // Relies on the eight tab icon enumerators being consecutive: index 1 gives kTabIcon1 itself
    // and index 8 the value seven above it.
    const EmbeddedImage expected =
        static_cast<EmbeddedImage>(static_cast<int>(EmbeddedImage::kTabIcon1) + index - 1);
    EXPECT_EQ(bytes, EmbeddedImageBytes(expected));
    distinct.insert(bytes);
    const QImage image = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);      // rounded tile, transparent corners
    EXPECT_EQ(qAlpha(image.pixel(64, 20)), 255);  // solid tile
    // The mask ignores the low four bits of each colour channel, so near-white passes: 0xF5 counts
    // and 0xEF does not, while alpha must be full.
    const QRect white = BoundsOf(image, [](QRgb p) { return (p & 0xFFF0F0F0u) == 0xFFF0F0F0u; });
    // The allowed area is x 24..103 and y 20..99. A null rectangle is contained in nothing, so a
    // tile without any white fails too.
    EXPECT_TRUE(QRect(24, 20, 80, 80).contains(white)) << "pictogram outside the tile's middle";
  }
  EXPECT_EQ(distinct.size(), 8);
  // Indices start at 1, so 0 and 9 are the nearest values outside the range.
  for (int index : {0, 9, -1}) EXPECT_TRUE(TabIconBytes(index).isEmpty()) << index;
}

}  // namespace
}  // namespace tarvelo
