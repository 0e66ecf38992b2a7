#include "skin/strip/nav_strip_filter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "skin/primitives.h"
#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_painter.h"

namespace tarvelo {

NavStripFilter::NavStripFilter(QWidget* canvas) : canvas_(canvas) {
  timer_.setInterval(kFadeIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &NavStripFilter::FadeTick);
}

void NavStripFilter::FadeTick() {
  if (NavStripRecord* strip = NavStripOf(canvas_)) Apply(StripFadeTick(*strip));
}

void NavStripFilter::Apply(const StripReaction& reaction) {
  NavStripRecord* strip = NavStripOf(canvas_);
  if (!strip) return;
  for (const TabDraw& draw : reaction.draws) DrawTab(*strip, draw.tab, draw.alpha, draw.pressed);
  if (reaction.startTimer) timer_.start();
  if (reaction.stopTimer) timer_.stop();
  // The application's routines run last: they may open windows or change the strip itself.
  if (reaction.clickedTab > 0 && strip->clickHandler) {
    const NavTabHandler handler = strip->clickHandler;
    handler(reaction.clickedTab);
  } else if (reaction.badgeTab > 0 && strip->badgeHandler) {
    const NavTabHandler handler = strip->badgeHandler;
    handler(reaction.badgeTab);
  }
}

bool NavStripFilter::Paint(QEvent* event) {
  NavStripRecord* strip = NavStripOf(canvas_);
  if (!strip) return false;
  if (strip->needsFullRepaint) {
    RepaintStrip(*strip);
  } else if (IndexProperty(canvas_, prop::kHwFuId) > 0) {
    PublishControlImage(canvas_, strip->buffer);
  }
  QPainter painter(canvas_);
  const QRect area = static_cast<QPaintEvent*>(event)->rect();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(area.topLeft(), strip->buffer, area);
  return true;
}

bool NavStripFilter::ShowTooltip(QEvent* event) {
  const NavStripRecord* strip = NavStripOf(canvas_);
  if (!strip) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  const int tab = TooltipTabAt(*strip, help->pos());
  if (tab > 0 && !strip->tabs.at(tab)->tooltipText.isEmpty()) {
    QToolTip::showText(help->globalPos(), strip->tabs.at(tab)->tooltipText, canvas_,
                       strip->rects.at(tab)->toRect());
  } else {
    QToolTip::hideText();
  }
  return true;
}

// The container the canvas sits in must capture its backdrop again once the canvas has moved.
void NavStripFilter::MarkContainerStale() {
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(canvas_);
  if (SkinWindowRecord* record = SkinRecord(ancestor.record)) {
    if (ContainerSkinRecord* container = record->containers.at(ancestor.container))
      container->backdropStale = true;
  }
}

bool NavStripFilter::eventFilter(QObject* watched, QEvent* event) {
  NavStripRecord* strip = watched == canvas_ ? NavStripOf(canvas_) : nullptr;
  if (!strip) return false;
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  switch (event->type()) {
    case QEvent::Paint:
      return Paint(event);
    case QEvent::MouseMove:
      Apply(StripMouseMove(*strip, mouse()->position()));
      break;
    case QEvent::Leave:
      Apply(StripMouseLeave(*strip));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a quick second press is a press like any other
      if (mouse()->button() == Qt::LeftButton) Apply(StripMousePress(*strip, mouse()->position()));
      break;
    case QEvent::MouseButtonRelease:
      if (mouse()->button() == Qt::LeftButton)
        Apply(StripMouseRelease(*strip, mouse()->position()));
      break;
    case QEvent::Resize:
      strip->needsFullRepaint = true;
      MarkContainerStale();
      break;
    case QEvent::Move:
      strip->needsFullRepaint = true;
      MarkContainerStale();
      canvas_->update();
      break;
    case QEvent::ToolTip:
      return ShowTooltip(event);
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
