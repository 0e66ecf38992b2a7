/*
 * Paints the strip into one kept image, strip.buffer. RepaintStrip rebuilds it whole, while
 * DrawTab renews a single tile's piece of it during hover and press changes. Both go through
 * PaintTab, which picks the hot, pressed or plain look and then puts the icon and label on top.
 * The looks are translucent layers, so each redraw has to start from fresh backdrop, or the layers
 * would add up.
 */
#include "skin/strip/nav_strip_painter.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/path_gradient.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"
#include "skin/strip/nav_strip_look.h"
#include "skin/strip/tab_icon_cache.h"

namespace tarvelo {
namespace {

constexpr int kKeptShadows = 32;  // tile sizes times the fade's strengths
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

struct Tile {
  int x, y, w, h;
};

// Cuts fractions off, so tiles sit on whole pixels. The result of at() is used unchecked: rects
// must stay parallel to tabs.
Tile TileOf(const NavStripRecord& strip, int tab) {
  const QRectF& r = *strip.rects.at(tab);
  return {static_cast<int>(r.x()), static_cast<int>(r.y()), static_cast<int>(r.width()),
          static_cast<int>(r.height())};
}

QPainterPath TopRounded(qreal x, qreal y, qreal w, qreal h, qreal corner) {
  QPainterPath path;
  TopRoundedPath(path, x, y, w, h, corner);
  return path;
}

void Stroke(QPainter& p, const QPainterPath& path, Colour colour, int alpha) {
  p.strokePath(path, QPen(QColorOf(colour, alpha), 1));
}

// The shadow's picture for a tile size and strength. It only depends on those, and a fade
// draws the same eight strengths over and over, so the pictures are kept.
QImage ShadowPicture(int w, int h, int alpha, const NavStripLook& look) {
  static QCache<quint64, QImage> kept(kKeptShadows);
  // Each value gets its own bits: 80 x 70 at alpha 160 gives 80 << 32 | 70 << 16 | 160. Sizes must
  // stay below 65536 and alpha below 256, or different shadows would share a key.
  const quint64 key = quint64(quint16(w)) << 32 | quint64(quint16(h)) << 16 | quint8(alpha);
  if (const QImage* picture = kept.object(key)) return *picture;
  const QImage picture =
      RoundedRectPathGradient(QRectF(0, 0, w - 1, h + look.shadowGrowth), look.shadowCorner,
                              look.shadowFocusScale, QColorOf(kBlack, alpha), QColorOf(kWhite, 0));
  // The cache owns this copy and may drop it later; callers get an image by value, so they hold no
  // pointer into the cache.
  kept.insert(key, new QImage(picture));
  return picture;
}

// The soft shadow inside the band between the tile's outline and a slightly taller, rounder
// shape below it.
void PaintShadow(QPainter& p, const Tile& t, int alpha, const NavStripLook& look) {
  const QPainterPath outer =
      RoundedRect(t.x, t.y, t.w - 1, t.h + look.shadowGrowth, look.shadowCorner);
  const QPainterPath inner = RoundedRect(t.x, t.y, t.w - 1, t.h - 1, look.corner);
  p.save();
  // Keeps the points inside just one of the two shapes: the band under the tile, and slivers at
  // the top corners, where the rounder outer shape cuts further in. IntersectClip keeps the clip
  // set by DrawTab in force.
  p.setClipPath(outer.subtracted(inner).united(inner.subtracted(outer)), Qt::IntersectClip);
  p.translate(-0.5, -0.5);  // the picture is computed on pixel centres already
  p.drawImage(QPoint(t.x, t.y), ShadowPicture(t.w, t.h, alpha, look));
  p.restore();
}

void PaintHotLook(QPainter& p, const Tile& t, int a, const NavStripLook& look) {
  // For w = 80 the black outline runs along columns 0 and 79 of the tile and the white one along 1
  // and 78; hence fills start at x + 1 and are w - 3 wide.
  const qreal x = t.x, y = t.y, w = t.w, h = t.h;
  p.fillPath(TopRounded(x + 1, y + 1, w - 3, (h - 2) / 2, look.corner),
             LinearGradient({x + 1, y + 1}, {x + 1, y + 1 + h / 2}, QColorOf(kWhite, a),
                            QColorOf(kWhite, a / look.glossEndDivisor)));

  // For h = 80 the box runs from 52 to 104, so its middle is at 78 and the upper half fills 52 to
  // 78, just above the tile's bottom edge.
  const QRectF glowBox(x + 1, y + look.glowTop * h, w - 3, look.glowTop * h);
  QPainterPath glow;
  glow.arcMoveTo(glowBox, 180);
  glow.arcTo(glowBox, 180, -180);  // the upper half, over the top
  glow.closeSubpath();
  p.fillPath(glow, EllipsePathGradient(glowBox, {x + w / 2, y + h}, QColorOf(kWhite, a),
                                       QColorOf(kWhite, 0)));

  PaintShadow(p, t, a, look);
  Stroke(p, RoundedRect(x, y, w - 1, h - 1, look.corner), kBlack, a);
  Stroke(p, RoundedRect(x + 1, y + 1, w - 3, h - 3, look.corner), kWhite, a);
}

// Serves both a tile held down and a selected one; only the held one gets the gloss, which grows
// from nothing at the top to its full alpha at the bottom.
void PaintPressedLook(QPainter& p, const Tile& t, bool pressed, bool horizontal,
                      const NavStripLook& look) {
  const qreal x = t.x, y = t.y, w = t.w, h = t.h;
  Stroke(p, RoundedRect(x, y, w - 1, h - 1, look.corner), kBlack, look.pressedOutlineAlpha);
  if (horizontal) PaintShadow(p, t, look.pressedShadowAlpha, look);
  Stroke(p, RoundedRect(x + 1, y + 1, w - 3, h - 3, look.corner), kWhite, look.pressedInnerAlpha);
  if (pressed) {
    p.fillPath(TopRounded(x + 1, y + 1, w - 3, h - 2, look.corner),
               LinearGradient({x + 1, y + 1}, {x + 1, y + 1 + h}, QColorOf(kWhite, 0),
                              QColorOf(kWhite, look.pressedGlossAlpha)));
  }
}

Colour LabelColour(const NavStripRecord& strip, const NavTab& tab, const NavStripLook& look) {
  if (tab.disabled) return look.disabledLabel;
  // Inverts each channel: 0xF0C080 becomes 0x0F3F7F. The mask clears the top byte, which ~ would
  // leave set.
  if (strip.labelFromSkin) return ~SkinState().skinColour & 0xFFFFFF;
  return strip.labelColour;
}

void PaintIconAndLabel(QPainter& p, const NavStripRecord& strip, const NavTab& tab, const Tile& t,
                       const NavStripLook& look) {
  // A tile 80 wide and 75 high with font size 12 and no badge gives min(63 * 0.8, 76) = 50.4. The
  // icon then starts 3 pixels down, from floor(3.75), and the label at 56.4. A size of zero or
  // less leaves the icon out.
  const qreal size = std::min((t.h - strip.fontSize) * look.iconShare,
                              static_cast<qreal>(t.w - tab.badgeSize - look.iconMargin));
  const qreal top = t.y + std::floor(look.iconTop * t.h);
  // On a scaled screen the icon is shrunk to the screen's pixels, not to units enlarged again.
  const qreal ratio = p.device()->devicePixelRatioF();
  const QImage shrunk = size > 0 ? TabIcon(tab, std::max(1, qRound(size * ratio))) : QImage();
  if (!shrunk.isNull()) {
    // The last fraction of a pixel of the icon's size is left to the painter.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(t.x + (t.w - size - tab.badgeSize) / 2, top, size, size), shrunk);
  }
  const QRectF layout(t.x, top + size + look.labelGap, t.w - tab.badgeSize, t.h - size);
  const SkinTextFormat format{TextAlign::kCentre, TextAlign::kNear, kTextWrap};
  const Colour colour = LabelColour(strip, tab, look);
  // The halo wins when both effects are set. Both use labelTextColour, so labelFromSkin and
  // labelColour count only for a plain label.
  if (strip.labelHalo) {
    OutlinedText(p, tab.label, layout, tab.disabled ? colour : strip.labelTextColour,
                 strip.labelEffectColour, 1, strip.fontFace, 0, strip.fontSize, format);
  } else if (strip.labelGlow) {
    GlowText(p, tab.label, layout, tab.disabled ? colour : strip.labelTextColour,
             strip.labelEffectColour, 4, strip.fontFace, 0, strip.fontSize, format);
  } else {
    DrawSkinText(p, tab.label, layout, SkinFont(strip.fontFace, strip.fontSize, 0),
                 QColorOf(colour), format);
  }
}

void PaintTab(QPainter& p, const NavStripRecord& strip, int index, int alpha, bool pressed,
              const NavStripLook& look) {
  const NavTab& tab = *strip.tabs.at(index);
  if (tab.hidden) return;
  const Tile t = TileOf(strip, index);
  p.setRenderHint(QPainter::Antialiasing);
  {
    PixelCentreShift shift(p);
    // A disabled tab gets neither look, even when selected. A selected one looks pressed whatever
    // alpha is, so a hover fade does not change it.
    const bool lookPressed = (pressed || tab.selected) && !tab.disabled;
    if (!lookPressed && !tab.disabled && alpha > 0) PaintHotLook(p, t, alpha, look);
    if (lookPressed)
      PaintPressedLook(p, t, pressed, strip.orientation == kNavStripHorizontal, look);
  }
  PaintIconAndLabel(p, strip, tab, t, look);
}

void PaintSeparators(QPainter& p, const NavStripRecord& strip, const NavStripLook& look) {
  PixelCentreShift shift(p);
  const bool horizontal = strip.orientation == kNavStripHorizontal;
  for (int index : strip.separators) {
    if (!strip.rects.contains(index)) continue;
    const QRectF& r = *strip.rects.at(index);
    const qreal from = look.separatorInset;
    if (horizontal) {
      // A tile at x = 0, 80 wide, has its dark line at 83 and the light one at 84, inside the
      // 5-pixel gap before the next tile at 85.
      const qreal at = r.x() + r.width() + look.separatorOffset;
      const qreal to = strip.tileHeight - look.separatorInset;
      p.setPen(QPen(QColorOf(kBlack, look.separatorDarkAlpha), 1));
      p.drawLine(QPointF(at, from), QPointF(at, to));
      p.setPen(QPen(QColorOf(kWhite, look.separatorLightAlpha), 1));
      p.drawLine(QPointF(at + 1, from), QPointF(at + 1, to));
    } else {
      const qreal at = r.y() + r.height() + look.separatorOffset;
      const qreal to = strip.tileWidth - look.separatorInset;
      p.setPen(QPen(QColorOf(kBlack, look.separatorDarkAlpha), 1));
      p.drawLine(QPointF(from, at), QPointF(to, at));
      p.setPen(QPen(QColorOf(kWhite, look.separatorLightAlpha), 1));
      p.drawLine(QPointF(from, at + 1), QPointF(to, at + 1));
    }
  }
}

void Publish(const NavStripRecord& strip) {
  // A canvas outside any skinned window has no CompositeBuffer to join; without this check its
  // strip index would be taken for a window index.
  if (IndexProperty(strip.canvas, prop::kHwFuId) > 0)
    PublishControlImage(strip.canvas, strip.buffer);
}

}  // namespace

void RepaintStrip(NavStripRecord& strip, const NavStripLook& look) {
  strip.buffer = CaptureSharpBackdrop(strip.canvas, strip.canvas->rect());
  if (!strip.buffer.isNull()) {
    QPainter p(&strip.buffer);
    if (strip.backgroundColour != 0)
      p.fillRect(strip.buffer.rect(), QColorOf(strip.backgroundColour, strip.backgroundAlpha));
    PaintSeparators(p, strip, look);
    // With alpha 0 and pressed false, selected tabs get the pressed outlines and the others just
    // their icon and label.
    for (int i = 1; i <= strip.tabs.size(); ++i) PaintTab(p, strip, i, 0, false, look);
  }
  Publish(strip);
  strip.needsFullRepaint = false;
}

void DrawTab(NavStripRecord& strip, int tab, int alpha, bool pressed, const NavStripLook& look) {
  if (!strip.tabs.contains(tab) || strip.tabs.at(tab)->hidden || strip.buffer.isNull()) return;
  const Tile t = TileOf(strip, tab);
  const QRect restored(t.x, t.y, t.w, t.h + look.restoreBelow);
  {
    QPainter p(&strip.buffer);
    // Source mode replaces the old pixels, alpha included; blending would let the previous look
    // show through wherever the backdrop is translucent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(restored.topLeft(), CaptureControlBackdrop(strip.canvas, restored));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (strip.backgroundColour != 0)
      p.fillRect(restored, QColorOf(strip.backgroundColour, strip.backgroundAlpha));
    // The restored piece reaches below the tile to wipe a shadow left there by a full repaint; new
    // drawing stays within the tile itself.
    p.setClipRect(QRect(t.x, t.y, t.w, t.h));
    PaintTab(p, strip, tab, alpha, pressed, look);
  }
  strip.canvas->update(restored);
}

}  // namespace tarvelo
