#include "skin/strip/nav_strip_layout.h"

#include "skin/strip/nav_strip_look.h"

namespace tarvelo {
namespace {

const NavStripLook& look = kNavStripLook;

int FirstTileAt(const NavStripRecord& strip, QPointF p) {
  for (int i = 1; i <= strip.rects.size(); ++i) {
    const QRectF& r = *strip.rects.at(i);
    if (p.x() > r.x() + look.hitTolerance && p.x() < r.x() + r.width() - look.hitTolerance &&
        p.y() >= r.y() - look.hitTolerance && p.y() <= r.y() + r.height() + look.hitTolerance) {
      return i;
    }
  }
  return 0;
}

}  // namespace

void LayoutTabs(NavStripRecord& strip) {
  const bool horizontal = strip.orientation != kNavStripVertical;
  qreal along = 0;
  for (int i = 1; i <= strip.tabs.size(); ++i) {
    const NavTab& tab = *strip.tabs.at(i);
    const QSizeF size = tab.hidden ? QSizeF(0, 0) : tab.tileSize;
    *strip.rects.at(i) =
        horizontal ? QRectF(QPointF(along, 0), size) : QRectF(QPointF(0, along), size);
    along += (horizontal ? size.width() : size.height()) + look.tileGap;
  }
}

int HitTest(const NavStripRecord& strip, QPointF point) {
  const int tab = FirstTileAt(strip, point);
  return tab > 0 && strip.tabs.at(tab)->disabled ? 0 : tab;
}

int TooltipTabAt(const NavStripRecord& strip, QPointF point) {
  return FirstTileAt(strip, point);
}

}  // namespace tarvelo
