#pragma once

#include <QPointF>

#include <vector>

#include "skin/core/hover_fade.h"
#include "skin/strip/nav_strip_look.h"
#include "skin/strip/nav_strip_record.h"

namespace tarvelo {

// The state machine behind the strip's mouse handling, apart from painting and timers so that
// every step can be driven and checked on its own. Each handler updates the record and says
// what has to be drawn and started; the event filter carries that out in order. Fades step with
// the engine's one hover fade.

struct TabDraw {
  int tab = 0;
  int alpha = 0;  // the hot look's strength; 0 is the normal look
  bool pressed = false;
  bool operator==(const TabDraw&) const = default;
};

struct StripReaction {
  std::vector<TabDraw> draws;
  bool startTimer = false;
  bool stopTimer = false;
  int clickedTab = 0;  // call clickHandler with it, after the draws
  int badgeTab = 0;    // call badgeHandler with it
};

// The mouse moved to `point` (canvas coordinates). The first move over the strip starts hover
// tracking and the fade timer.
StripReaction StripMouseMove(NavStripRecord& strip, QPointF point, const NavStripLook& look);
StripReaction StripFadeTick(NavStripRecord& strip, const NavStripLook& look);
StripReaction StripMouseLeave(NavStripRecord& strip);
StripReaction StripMousePress(NavStripRecord& strip, QPointF point, const NavStripLook& look);
StripReaction StripMouseRelease(NavStripRecord& strip, QPointF point, const NavStripLook& look);

// Page mode: shows the tab's page, hides the previous one and redraws both.
std::vector<TabDraw> SelectPage(NavStripRecord& strip, int tab);

}  // namespace tarvelo
