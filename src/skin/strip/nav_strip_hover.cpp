/*
 * Decides what a strip does on each mouse event and fade step. The handlers change the record's
 * hovered, pressed and selected tabs and its two fades, and collect draws, timer requests and
 * handler calls in a StripReaction for the caller to carry out. A move begins the fades,
 * StripFadeTick advances them until they are done, and a press followed by a release makes a
 * click.
 */
#include "skin/strip/nav_strip_hover.h"

#include <QRectF>

#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_look.h"

namespace tarvelo {
namespace {

// The returned callable refers to the reaction, so it must not be kept longer than that object.
auto DrawInto(StripReaction& reaction) {
  return [&reaction](int tab, int alpha) { reaction.draws.push_back({tab, alpha, false}); };
}

// The tab shown hot starts fading out; a fade-out still running is cut short to the normal look.
void FadeOutHovered(NavStripRecord& strip, StripReaction& reaction) {
  strip.fadeIn = {};
  StartFadeOut(strip.fadeOut, strip.hoveredTab, DrawInto(reaction));
}

bool InBadge(const NavStripRecord& strip, int tab, QPointF point) {
  const NavTab& t = *strip.tabs.at(tab);
  if (!t.hasBadge) return false;
  const QRectF& r = *strip.rects.at(tab);
  return QRectF(r.x() + t.badgeOffsetX, r.y(), t.badgeSize, t.badgeSize).contains(point);
}

}  // namespace

StripReaction StripMouseMove(NavStripRecord& strip, QPointF point, const NavStripLook& look) {
  StripReaction reaction;
  const int t = HitTest(strip, point, look);
  strip.pressedTab = t;
  // Going from tab 2 to tab 3 starts fading 2 out and 3 in from 0. The order matters, because
  // FadeOutHovered clears fadeIn.
  if (t > 0 && t != strip.hoveredTab) {
    if (strip.hoveredTab > 0) FadeOutHovered(strip, reaction);
    strip.hoveredTab = t;
    strip.fadeIn = {t, 0};
  } else if (t == 0 && strip.hoveredTab > 0) {
    FadeOutHovered(strip, reaction);
    strip.hoveredTab = 0;
  }
  // Leaving clears mouseTracked, so the timer is requested once per visit and not on every move.
  if (!strip.mouseTracked) {
    strip.mouseTracked = true;
    reaction.startTimer = true;
  }
  return reaction;
}

StripReaction StripFadeTick(NavStripRecord& strip, const NavStripLook& look) {
  StripReaction reaction;
  AdvanceHoverFade(strip.fadeIn, strip.fadeOut, look.fadeAlphaStep, DrawInto(reaction));
  // Once the mouse has left, the timer stops when nothing fades out any more, also when the
  // mouse never hovered a tab (nothing to fade out at all).
  if (FadeOutDone(strip.fadeOut) && !strip.mouseTracked) {
    strip.fadeIn = {};
    strip.fadeOut = {};
    reaction.stopTimer = true;
  }
  return reaction;
}

StripReaction StripMouseLeave(NavStripRecord& strip) {
  StripReaction reaction;
  // The timer is not stopped here: it still has to run the fade-out, and StripFadeTick stops it
  // afterwards.
  strip.mouseTracked = false;
  strip.fadeIn = {};
  strip.pressedTab = 0;
  if (strip.hoveredTab > 0) {
    StartFadeOut(strip.fadeOut, strip.hoveredTab, DrawInto(reaction));
    strip.hoveredTab = 0;
  }
  return reaction;
}

StripReaction StripMousePress(NavStripRecord& strip, QPointF point, const NavStripLook& look) {
  StripReaction reaction;
  strip.fadeIn = {};
  strip.pressedTab = HitTest(strip, point, look);
  if (strip.pressedTab > 0) reaction.draws.push_back({strip.pressedTab, 0, true});
  strip.mouseDown = true;
  return reaction;
}

StripReaction StripMouseRelease(NavStripRecord& strip, QPointF point, const NavStripLook& look) {
  StripReaction reaction;
  // A release counts only after a press on this strip.
  if (!strip.mouseDown) return reaction;
  strip.mouseDown = false;
  const int t = HitTest(strip, point, look);
  if (t < 1) return reaction;
  const bool badge = InBadge(strip, t, point);
  NavTab& tab = *strip.tabs.at(t);
  // Must be read before SelectPage, which makes t the selected tab; otherwise no click in page
  // mode would be reported.
  const bool wasSelected = strip.pageMode && strip.selectedTab == t;
  if (strip.pageMode) {
    const std::vector<TabDraw> pageDraws = SelectPage(strip, t);
    reaction.draws.insert(reaction.draws.end(), pageDraws.begin(), pageDraws.end());
  } else if (tab.toggles) {
    tab.selected = !tab.selected;
  }
  // Returning here keeps a badge click from also being reported as a tab click; the page change or
  // toggle above has already happened.
  if (badge) {
    reaction.badgeTab = t;
    return reaction;
  }
  strip.hoveredTab = t;
  if (strip.pageMode || tab.selected) {
    reaction.draws.push_back({t, 0, false});
  } else {
    // The press cleared fadeIn, so the hot look builds up again from 0 on a tab that is not
    // selected.
    strip.fadeIn = {t, 0};
  }
  if (!wasSelected) reaction.clickedTab = t;
  strip.lastClickedTab = t;
  return reaction;
}

std::vector<TabDraw> SelectPage(NavStripRecord& strip, int tab) {
  std::vector<TabDraw> draws;
  if (!strip.tabs.contains(tab) || strip.selectedTab == tab) return draws;
  // With nothing selected yet the index is 0, which yields null, and there is no page to hide.
  if (NavTab* previous = strip.tabs.at(strip.selectedTab)) {
    previous->selected = false;
    if (previous->page) previous->page->hide();
    draws.push_back({strip.selectedTab, 0, false});
  }
  strip.selectedTab = tab;
  NavTab& chosen = *strip.tabs.at(tab);
  chosen.selected = true;
  if (chosen.page) chosen.page->show();
  // Holds the previous tab's draw at most; callers draw the chosen tab themselves.
  return draws;
}

}  // namespace tarvelo
