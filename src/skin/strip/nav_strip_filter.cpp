/*
 * Connects a strip's canvas to the hover state machine. Mouse events and timer ticks go to the
 * Strip functions, which update the record and return a StripReaction; apply() then draws the
 * tabs, switches the timer and calls the application. Paint events copy the strip's buffer to the
 * canvas, rebuilding it first when the record asks for that. The filter works on the record by
 * reference and keeps no hover state of its own.
 */
#include "skin/strip/nav_strip_filter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_painter.h"

namespace tarvelo {

NavStripFilter::NavStripFilter(NavStripRecord& strip)
    : strip_(strip), look_(kNavStripLook), canvas_(strip.canvas) {
  // Only the interval is set here; the first mouse move starts the timer and StripFadeTick asks
  // for its stop.
  timer_.setInterval(kHoverFadeIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &NavStripFilter::fadeTick);
}

void NavStripFilter::fadeTick() {
  apply(StripFadeTick(strip_, look_));
}

void NavStripFilter::apply(const StripReaction& reaction) {
  for (const TabDraw& draw : reaction.draws)
    DrawTab(strip_, draw.tab, draw.alpha, draw.pressed, look_);
  if (reaction.startTimer) timer_.start();
  if (reaction.stopTimer) timer_.stop();
  // The application's routines run last: they may open windows or change the strip itself.
  if (reaction.clickedTab > 0 && strip_.clickHandler) {
    // The local copy keeps the routine alive if it sets another handler while running. Keep the
    // call last, since the strip may have changed when it returns.
    const NavTabHandler handler = strip_.clickHandler;
    handler(reaction.clickedTab);
  } else if (reaction.badgeTab > 0 && strip_.badgeHandler) {
    const NavTabHandler handler = strip_.badgeHandler;
    handler(reaction.badgeTab);
  }
}

bool NavStripFilter::paint(QEvent* event) {
  if (strip_.needsFullRepaint) {
    RepaintStrip(strip_, look_);
  } else if (IndexProperty(canvas_, prop::kHwFuId) > 0) {
    PublishControlImage(canvas_, strip_.buffer);
  }
  QPainter painter(canvas_);
  const QRect area = static_cast<QPaintEvent*>(event)->rect();
  // Source mode replaces the canvas pixels with the buffer's, alpha included, instead of blending
  // over what was there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // The event's area is in logical units and the source rectangle in buffer pixels: at ratio 2, an
  // area at 10,0 sized 30 by 20 reads from 20,0 sized 60 by 40.
  const qreal ratio = strip_.buffer.devicePixelRatio();
  painter.drawImage(QRectF(area), strip_.buffer,
                    QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
  // Returning true keeps the canvas's own paint handler from running over the strip.
  return true;
}

bool NavStripFilter::showTooltip(QEvent* event) {
  auto* help = static_cast<QHelpEvent*>(event);
  const int tab = TooltipTabAt(strip_, help->pos(), look_);
  // TooltipTabAt also reports disabled tiles, so they keep their tooltips. The tile rectangle
  // passed along makes Qt hide the tip once the mouse leaves that tile.
  if (tab > 0 && !strip_.tabs.at(tab)->tooltipText.isEmpty()) {
    QToolTip::showText(help->globalPos(), strip_.tabs.at(tab)->tooltipText, canvas_,
                       strip_.rects.at(tab)->toRect());
  } else {
    QToolTip::hideText();
  }
  return true;
}

// The container the canvas sits in must capture its backdrop again once the canvas has moved.
void NavStripFilter::markContainerStale() {
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(canvas_);
  if (SkinWindowRecord* record = ancestor.record) {
    if (ContainerSkinRecord* container = record->containers.at(ancestor.container))
      container->backdropStale = true;
  }
}

bool NavStripFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  // The cast is valid just for mouse events, so call it only in those cases.
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  switch (event->type()) {
    case QEvent::Paint:
      return paint(event);
    case QEvent::MouseMove:
      apply(StripMouseMove(strip_, mouse()->position(), look_));
      break;
    case QEvent::Leave:
      apply(StripMouseLeave(strip_));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a quick second press is a press like any other
      if (mouse()->button() == Qt::LeftButton)
        apply(StripMousePress(strip_, mouse()->position(), look_));
      break;
    case QEvent::MouseButtonRelease:
      if (mouse()->button() == Qt::LeftButton)
        apply(StripMouseRelease(strip_, mouse()->position(), look_));
      break;
    case QEvent::Resize:
      strip_.needsFullRepaint = true;
      markContainerStale();
      break;
    case QEvent::Move:
      strip_.needsFullRepaint = true;
      markContainerStale();
      // A move need not bring a paint event by itself, so one is requested; otherwise the picture
      // could keep the backdrop of the old position.
      canvas_->update();
      break;
    case QEvent::ToolTip:
      return showTooltip(event);
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
