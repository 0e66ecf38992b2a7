#pragma once

#include "skin/strip/nav_strip_look.h"
#include "skin/strip/nav_strip_record.h"

namespace tarvelo {

// Rebuilds the strip's picture: the canvas's backdrop, the optional background, the separators
// and every tab in its normal look; then publishes it into the window's CompositeBuffer.
void RepaintStrip(NavStripRecord& strip, const NavStripLook& look);

// Redraws one tile over its own piece of backdrop and has the canvas show it. `alpha` is the
// hot look's strength (0: normal). Nothing happens before the first full repaint.
void DrawTab(NavStripRecord& strip, int tab, int alpha, bool pressed, const NavStripLook& look);

}  // namespace tarvelo
