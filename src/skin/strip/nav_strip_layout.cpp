/*
 * Places the tiles one after another along the strip and finds the tile under a point. Hit testing
 * reads the rectangles LayoutTabs wrote, so layout must run after tabs change.
 */
#include "skin/strip/nav_strip_layout.h"

#include "skin/strip/nav_strip_look.h"

namespace tarvelo {
namespace {

int FirstTileAt(const NavStripRecord& strip, QPointF p, const NavStripLook& look) {
  for (int i = 1; i <= strip.rects.size(); ++i) {
    const QRectF& r = *strip.rects.at(i);
    // With a tolerance of 2, a 60 by 40 tile at 0,0 is hit for x between 2 and 58, both excluded,
    // and y from -2 to 42.
    if (p.x() > r.x() + look.hitTolerance && p.x() < r.x() + r.width() - look.hitTolerance &&
        p.y() >= r.y() - look.hitTolerance && p.y() <= r.y() + r.height() + look.hitTolerance) {
      return i;
    }
  }
  return 0;
}

}  // namespace

void LayoutTabs(NavStripRecord& strip, const NavStripLook& look) {
  const bool horizontal = strip.orientation != kNavStripVertical;
  qreal along = 0;
  for (int i = 1; i <= strip.tabs.size(); ++i) {
    const NavTab& tab = *strip.tabs.at(i);
    const QSizeF size = tab.hidden ? QSizeF(0, 0) : tab.tileSize;
    *strip.rects.at(i) =
        horizontal ? QRectF(QPointF(along, 0), size) : QRectF(QPointF(0, along), size);
    // A hidden tab still adds its gap: widths 50, hidden, 50 with gap 4 start at 0, 54 and 58.
    along += (horizontal ? size.width() : size.height()) + look.tileGap;
  }
}

int HitTest(const NavStripRecord& strip, QPointF point, const NavStripLook& look) {
  const int tab = FirstTileAt(strip, point, look);
  return tab > 0 && strip.tabs.at(tab)->disabled ? 0 : tab;
}

int TooltipTabAt(const NavStripRecord& strip, QPointF point, const NavStripLook& look) {
  return FirstTileAt(strip, point, look);
}

}  // namespace tarvelo
