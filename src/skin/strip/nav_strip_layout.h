#pragma once

#include <QPointF>

#include "skin/strip/nav_strip_look.h"
#include "skin/strip/nav_strip_record.h"

namespace tarvelo {

// Places the tiles one after another, 5 pixels apart, along the strip's orientation; a hidden
// tab keeps its slot at zero size.
void LayoutTabs(NavStripRecord& strip, const NavStripLook& look);

// The first tab whose tile holds the point (left and right edges excluded), or 0; 0 as well
// when that tab is disabled.
int HitTest(const NavStripRecord& strip, QPointF point, const NavStripLook& look);

// The tab whose tooltip belongs to the point: the same tiles, disabled ones included.
int TooltipTabAt(const NavStripRecord& strip, QPointF point, const NavStripLook& look);

}  // namespace tarvelo
