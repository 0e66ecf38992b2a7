/*
 * Keeps the painted overlays in step with the real scroll bars by two routes. Signal connections
 * repaint an overlay when its bar scrolls or changes range, while the event function covers hover,
 * presses and state changes, which it also reports to the caller. Both routes end in
 * PaintScrollOverlay, whose paint renews the part rectangles that the next hit test reads.
 */
#include "skin/controls/scroll_follow.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "skin/controls/edit_list_styles.h"

namespace tarvelo {

void RepaintScrollOverlays(const ScrollOverlayFields& overlays) {
  PaintScrollOverlay(overlays.vertical);
  PaintScrollOverlay(overlays.horizontal);
}

void FollowScrollBars(QObject* context, QWidget* control, const ScrollOverlayFields& overlays,
                      const std::function<void()>& scrolled) {
  for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    QScrollBar* bar = ScrollBarOf(control, orientation);
    if (!bar) continue;
    // Points at the record's own QPointer, not into `overlays`, so that struct may be a temporary.
    // The lambdas read it at each signal and so find an overlay replaced later; the record must
    // outlive these connections.
    QPointer<QWidget>* overlay =
        orientation == Qt::Vertical ? &overlays.vertical : &overlays.horizontal;
    QObject::connect(bar, &QScrollBar::valueChanged, context, [overlay, scrolled] {
      if (scrolled) scrolled();
      PaintScrollOverlay(*overlay);
    });
    QObject::connect(bar, &QScrollBar::rangeChanged, context,
                     [overlay] { PaintScrollOverlay(*overlay); });
  }
}

ScrollBarNews FollowScrollBarEvent(const ScrollOverlayFields& overlays, QObject* watched,
                                   QEvent* event) {
  const QEvent::Type type = event->type();
  auto* bar = qobject_cast<QScrollBar*>(watched);
  if (!bar) {
    const bool changed = type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move ||
                         type == QEvent::Resize;
    return changed ? ScrollBarNews::kBarChanged : ScrollBarNews::kNone;
  }
  const bool vertical = bar->orientation() == Qt::Vertical;
  QWidget* overlay = vertical ? overlays.vertical : overlays.horizontal;
  switch (type) {
    case QEvent::MouseMove: {
      const ScrollParts& parts = vertical ? overlays.verticalParts : overlays.horizontalParts;
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      // The hit test runs first, against the previous paint's rectangles, and its result becomes
      // the hot part.
      PaintScrollOverlay(overlay, HitTestScrollOverlay(overlay, parts, global));
      return ScrollBarNews::kNone;
    }
    case QEvent::MouseButtonPress:
      PaintScrollOverlay(overlay);
      return ScrollBarNews::kPressed;
    // The platform repaints a bar the mouse left, and one that changes its state.
    case QEvent::Leave:
    case QEvent::EnabledChange:
      PaintScrollOverlay(overlay);
      return ScrollBarNews::kNone;
    default:
      return ScrollBarNews::kNone;
  }
}

}  // namespace tarvelo
