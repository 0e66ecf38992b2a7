#include "skin/strip/nav_strip_layout.h"

namespace tarvelo {
namespace {

constexpr qreal kTileGap = 5;
constexpr qreal kTolerance = 1e-7;

int FirstTileAt(const NavStripRecord& strip, QPointF p) {
  for (int i = 1; i <= strip.rects.size(); ++i) {
    const QRectF& r = *strip.rects.at(i);
    if (p.x() > r.x() + kTolerance && p.x() < r.x() + r.width() - kTolerance &&
        p.y() >= r.y() - kTolerance && p.y() <= r.y() + r.height() + kTolerance) {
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
    along += (horizontal ? size.width() : size.height()) + kTileGap;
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
