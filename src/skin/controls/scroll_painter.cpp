/*
 * Renders one scroll overlay as an image. The part rectangles are worked out first, then the
 * backdrop is captured, the track, thumb and buttons are painted over it, and the arrow glyphs go
 * on last. One routine written for a vertical bar serves both directions, with x and y swapped for
 * the horizontal one.
 */
#include "skin/controls/scroll_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <map>

#include "skin/core/skin_state.h"
#include "skin/images/embedded_images.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_paths.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// A gradient across the bar, from its start to the line button's end less 2.
QLinearGradient Across(qreal along, int lineButton, const QColor& from, const QColor& to,
                       const ScrollLook& look) {
  return LinearGradient(QPointF(1, along), QPointF(lineButton - look.gradientEndCut, along), from,
                        to);
}

// Paints as the vertical overlay does, in coordinates where "across" is x and "along" is y; the
// horizontal overlay draws through a transposition.
void PaintBar(QPainter& p, int across, int along, const ScrollBarInfo& info, int hotPart,
              const ScrollLook& look) {
  // The thumb's ends count from the bar's start, so they serve as "along" coordinates unchanged.
  const int l = info.lineButton;
  const int t = info.thumbTop;
  const int b = info.thumbBottom;
  const bool available = !info.unavailable;
  p.fillRect(QRect(0, 0, across, along),
             LinearGradient(QPointF(0, 0), QPointF(across, 0), ThemeColourAt(look.trackThemeAlpha),
                            QColorOf(kWhite, look.trackWhiteAlpha)));

  // Made after the track fill, so the shift affects just the shapes below and lasts until the
  // function returns.
  PixelCentreShift shift(p);
  if (available) {
    // Integer division: a bar 20 across with a line button of 17 gives 3 / 2 + 1 = 2. At equal
    // sizes the thumb starts at 1 and is 14 wide.
    const qreal x = (across - l) / 2 + 1;
    const QPainterPath thumb =
        RoundedRect(x, t, l - look.thumbWidthCut, b - t - 1, look.thumbCorner);
    // Lies under the two translucent gradients that follow, so a hot thumb is lighter but keeps
    // their shading.
    if (hotPart == kPartThumb) p.fillPath(thumb, QColorOf(kWhite, look.thumbHotWhiteAlpha));
    p.fillPath(thumb, Across(t, l, QColorOf(kWhite, look.thumbWhiteAlpha),
                             ThemeColourAt(look.thumbThemeAlpha), look));
    p.fillPath(thumb,
               Across(t, l, QColorOf(kWhite, 0), QColorOf(kWhite, look.thumbGlossAlpha), look));
    p.strokePath(thumb, QPen(QColorOf(kBlack, look.thumbLineAlpha), 1));
  }

  // In a bar 100 long the buttons start at 1 and 83 and the inner lines at 2 and 85, so the second
  // button covers 83 to 98. The three arrays share one index and must keep the same order.
  const int buttonStarts[] = {look.partInset, along - look.buttonFromEnd};
  const int innerStarts[] = {look.glyphBoxStart, along - look.innerFromEnd};
  const int hotCodes[] = {kPartFirstArrow, kPartSecondArrow};
  for (int i = 0; i < 2; ++i) {
    const QPainterPath button = RoundedRect(look.partInset, buttonStarts[i], l - look.thumbWidthCut,
                                            look.buttonLength, look.buttonCorner);
    if (hotPart == hotCodes[i] && available) {
      p.fillPath(button, Across(buttonStarts[i], l, QColorOf(kWhite, look.hotWhiteAlpha),
                                ThemeColourAt(look.hotThemeAlpha), look));
    }
    p.strokePath(button, QPen(QColorOf(kBlack, look.buttonLineAlpha), 1));
    p.strokePath(RoundedRect(look.glyphBoxStart, innerStarts[i], l - look.innerWidthCut,
                             look.innerLength, look.innerCorner),
                 QPen(QColorOf(kWhite, look.innerWhiteAlpha), 1));
  }
}

void DrawGlyph(QPainter& p, EmbeddedImage glyph, int x, int y) {
  const QImage& image = ArrowGlyph(glyph);
  if (!image.isNull()) p.drawImage(QPoint(x, y), image);
}

// The glyphs stand upright in both directions, so they are placed without the transposition.
void DrawGlyphs(QPainter& p, Qt::Orientation orientation, QSize size, int lineButton,
                const ScrollLook& look) {
  // Fractions are kept until the final truncation. With the default look this is 5.5, so the first
  // glyph starts at 7; in a bar 100 long the down glyph starts at 90 (85 + 5.5) and the right one
  // at 88 (83 + 5.5).
  const qreal inButton = (look.buttonLength - look.glyphShort) / 2.0;
  const int across = static_cast<int>(std::trunc((lineButton - look.glyphLong) / 2.0));
  const int first = static_cast<int>(std::trunc(inButton + look.glyphBoxStart));
  if (orientation == Qt::Vertical) {
    DrawGlyph(p, EmbeddedImage::kScrollArrowUp, across, first);
    DrawGlyph(p, EmbeddedImage::kScrollArrowDown, across,
              static_cast<int>(std::trunc(size.height() - look.downGlyphFromEnd + inButton)));
  } else {
    DrawGlyph(p, EmbeddedImage::kScrollArrowLeft, first, across);
    DrawGlyph(p, EmbeddedImage::kScrollArrowRight,
              static_cast<int>(std::trunc(size.width() - look.rightGlyphFromEnd + inButton)),
              across);
  }
}

}  // namespace

// A std::map keeps its elements in place, so a returned reference stays valid as other glyphs are
// added. A null result is stored as well and not decoded again.
const QImage& ArrowGlyph(EmbeddedImage glyph) {
  static std::map<EmbeddedImage, QImage> decoded;
  auto found = decoded.find(glyph);
  if (found == decoded.end())
    found = decoded.emplace(glyph, DecodeImage(EmbeddedImageBytes(glyph))).first;
  return found->second;
}

// The values are edges, not widths and heights. A vertical overlay of 17 x 100 with a line button
// of 17 gives (1, 1, 15, 17) and (1, 83, 15, 99) for the arrows, and a thumb from 1 to 18 across.
// The thumb's rectangle is filled in even for an unavailable bar.
ScrollParts OverlayParts(Qt::Orientation orientation, QSize size, const ScrollBarInfo& info,
                         const ScrollLook& look) {
  const int w = size.width();
  const int h = size.height();
  const int in = look.partInset;
  const int box = look.arrowBox;
  const int thick = info.lineButton + in;
  if (orientation == Qt::Vertical) {
    return {{in, in, w - 2 * in, box},
            {in, h - box, w - 2 * in, h - in},
            {in, info.thumbTop, thick, info.thumbBottom}};
  }
  return {{in, in, box, h - 2 * in},
          {w - box, in, w - look.secondArrowFarInset, h - in},
          {info.thumbTop, in, info.thumbBottom, thick}};
}

QImage PaintOverlayImage(const QWidget* overlay, Qt::Orientation orientation,
                         const ScrollBarInfo& info, int hotPart, ScrollParts& parts,
                         const ScrollLook& look) {
  const QSize size = overlay->size();
  // Written before the capture, so the rectangles match the current size even when a null image is
  // returned.
  parts = OverlayParts(orientation, size, info, look);
  QImage image = CaptureControlBackdrop(overlay, overlay->rect());
  if (image.isNull()) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool vertical = orientation == Qt::Vertical;
  {
    p.save();
    // Swaps the axes: a point painted at (3, 40) lands at (40, 3). The restore below must come
    // before the glyphs, which use plain overlay coordinates.
    if (!vertical) p.setTransform(QTransform(0, 1, 1, 0, 0, 0));
    PaintBar(p, vertical ? size.width() : size.height(), vertical ? size.height() : size.width(),
             info, hotPart, look);
    p.restore();
  }
  DrawGlyphs(p, orientation, size, info.lineButton, look);
  return image;
}

}  // namespace tarvelo
