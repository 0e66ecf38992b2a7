#pragma once

// How an edit or a list keeps its scroll overlays with its real scroll bars: repaints when a bar
// scrolls or changes its range, and the bar's own mouse and state events.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "skin/controls/scroll.h"

namespace tarvelo {

// The overlays and their part rectangles as a control's record keeps them.
struct ScrollOverlayFields {
  QPointer<QWidget>& vertical;
  QPointer<QWidget>& horizontal;
  ScrollParts& verticalParts;
  ScrollParts& horizontalParts;
};

// Both overlays in their plain look.
void RepaintScrollOverlays(const ScrollOverlayFields& overlays);

// Repaints an overlay whenever its bar scrolls or its range changes, for as long as `context`
// lives; `scrolled`, when given, runs first on every scroll.
void FollowScrollBars(QObject* context, QWidget* control, const ScrollOverlayFields& overlays,
                      const std::function<void()>& scrolled = {});

// What a watched scroll bar's event (or one of the bar's container's) asks of the control's
// skin once the overlay has followed it.
enum class ScrollBarNews {
  kNone,
  kPressed,     // a press on the bar; the overlay shows its plain look again
  kBarChanged,  // the bar's container was shown, hidden, moved or resized
};

// Mouse over a real scroll bar is the platform's non-client mouse: the overlay shows the part
// under it, and its plain look when the mouse leaves or the bar's state changes.
ScrollBarNews FollowScrollBarEvent(const ScrollOverlayFields& overlays, QObject* watched,
                                   QEvent* event);

}  // namespace tarvelo
