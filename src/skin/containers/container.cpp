/*
 * Draws registered containers in place of Qt's own painting and keeps their window's record list
 * in order when one leaves. Moves, resizes, showings and tab changes only set stale flags; the
 * next paint event renders a new picture if one is needed and otherwise copies the last one.
 * Events are passed on to Qt, apart from paint events of an active container and its tab bar.
 * Removal renumbers the containers that follow, so an index must not be kept across it.
 */
#include "skin/containers/container.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include "skin/containers/container_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/frame/colour_answers.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

// A container that is going away: its record is the one at its Hw_lbID whose window is it, or
// already null because the container is past its widget destructor.
void RemoveDestroyed(QObject* gone) {
  const int r = IndexProperty(gone, prop::kHwFuId);
  const int k = IndexProperty(gone, prop::kHwLbId);
  SkinWindowRecord* record = SkinRecord(r);
  const ContainerSkinRecord* container = record ? record->containers.at(k) : nullptr;
  // Any other live window at this index belongs to another container, whose record must stay.
  if (container && (container->window == nullptr || container->window == gone))
    RemoveContainer(r, k);
}

}  // namespace

QObject* AttachContainer(QWidget* container) {
  auto* filter = new ContainerFilter(container);
  container->installEventFilter(filter);
  QObject::connect(container, &QObject::destroyed, &RemoveDestroyed);
  return filter;
}

void RemoveContainer(int windowIndex, int containerIndex) {
  SkinWindowRecord* record = SkinRecord(windowIndex);
  if (!record || !record->containers.contains(containerIndex)) return;
  // This refers to the list's own record, so everything needed from it is read before removeAt.
  ContainerSkinRecord& container = *record->containers.at(containerIndex);
  delete container.previousProc.data();
  if (QWidget* window = container.window) {
    // An invalid QVariant removes a dynamic property altogether. A container already being
    // destroyed has no window left here, and only its record goes.
    window->setProperty(prop::kHwProc, QVariant());
    window->setProperty(prop::kHwLbId, QVariant());
  }
  record->containers.removeAt(containerIndex);
  // The list counts from one, hence the inclusive end. Removing container 2 of 4 leaves three, and
  // the former 3 and 4 become 2 and 3.
  for (int k = containerIndex; k <= record->containers.size(); ++k) {
    if (QWidget* window = record->containers.at(k)->window)
      SetIndexProperty(window, prop::kHwLbId, k);
  }
}

ContainerFilter::ContainerFilter(QWidget* container)
    : QObject(container), container_(container), look_(kContainerLook) {
  if (auto* tabs = qobject_cast<QTabWidget*>(container_)) {
    tabBar_ = tabs->tabBar();
    // The bar is a widget of its own and would paint over the tabs in the picture, so its events
    // are watched too.
    tabBar_->installEventFilter(this);
    connect(tabs, &QTabWidget::currentChanged, this, &ContainerFilter::onTabChanged);
  }
}

ContainerSkinRecord* ContainerFilter::record() const {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(container_, prop::kHwFuId));
  return owner ? owner->containers.at(ContainerIndexOf(*owner, container_)) : nullptr;
}

bool ContainerFilter::paint(const QRect& area) {
  ContainerSkinRecord* container = record();
  // False lets Qt draw the container itself, as it does for one that is not active.
  if (!container || !container->active) return false;
  const SkinWindowRecord* owner = SkinRecord(IndexProperty(container_, prop::kHwFuId));
  // A window body rendered anew (shown, resized, new skin image) is a new backdrop too.
  const qint64 bodyKey = owner->windowBuffer.cacheKey();
  // The first paint always renders, because a null picture has no size. The ratio changes when the
  // window moves to a screen with another scale.
  if (container->backdropStale || container->childMoved || bodyKey != bodyKey_ ||
      picture_.deviceIndependentSize().toSize() != container_->size() ||
      picture_.devicePixelRatio() != container_->devicePixelRatioF()) {
    picture_ = PaintContainer(*container, look_);
    bodyKey_ = bodyKey;
    ApplyContainerColourAnswers(container_);
  }
  // Qt paints the children over this as part of the same update, each from its own picture.
  QPainter painter(container_);
  // Source replaces the pixels, alpha included, instead of blending the picture over what is
  // there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal ratio = picture_.devicePixelRatio();
  // The source rectangle is in image pixels: at ratio 1.5, area (10, 20, 40, 30) reads (15, 30,
  // 60, 45).
  painter.drawImage(QRectF(area), picture_,
                    QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
  return true;
}

void ContainerFilter::onMove() {
  ContainerSkinRecord* container = record();
  if (!container || !container->active) return;
  container->backdropStale = true;
  if (SkinWindowRecord* owner = SkinRecord(IndexProperty(container_, prop::kHwFuId)))
    owner->markBackdropsStale();
  container_->update();
}

void ContainerFilter::markParentChildMoved() {
  // Only the flag is set here; the outer container renders at its own next paint event.
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(container_);
  if (!ancestor.record) return;
  if (ContainerSkinRecord* outer = ancestor.record->containers.at(ancestor.container))
    outer->childMoved = true;
}

// The platform's selection-changing notice: the page and the tabs render again.
void ContainerFilter::onTabChanged() {
  if (ContainerSkinRecord* container = record()) container->backdropStale = true;
  container_->update();
}

bool ContainerFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar_) {
    // The tabs are part of the control's picture; the bar only takes the mouse.
    if (event->type() != QEvent::Paint) return false;
    const ContainerSkinRecord* container = record();
    // True swallows the bar's paint event; while the container is inactive the bar draws itself.
    return container && container->active;
  }
  if (watched != container_) return false;
  switch (event->type()) {
    case QEvent::Paint:
      return paint(static_cast<QPaintEvent*>(event)->rect());
    case QEvent::Move:
      onMove();
      markParentChildMoved();
      break;
    case QEvent::Resize:
      if (ContainerSkinRecord* container = record()) container->backdropStale = true;
      markParentChildMoved();
      break;
    case QEvent::Show:
      if (ContainerSkinRecord* container = record(); container && container->active)
        container->backdropStale = true;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
