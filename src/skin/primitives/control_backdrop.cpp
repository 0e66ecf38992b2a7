/*
 * Cuts the piece of window body behind a control out of its record's windowBuffer, lays container
 * tints over it, and writes finished control pictures into the record's compositeBuffer. A capture
 * walks up the parents to find the record and container, copies, then tints; publishing finds the
 * record through the control's own properties instead. Both buffers are addressed in coordinates
 * of the top-level window, so rectangles are shifted there first. AddBackdropInputs has to cover
 * what a capture reads, or a kept picture would outlive a change of its backdrop.
 */
#include "skin/primitives/control_backdrop.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_paths.h"

namespace tarvelo {
namespace {

// A group box's tinted panel: below its caption line, corner 5.
constexpr qreal kPanelTop = 5;
// Together with the top of 5 this puts the panel's lower edge at h - 1: for h = 100 it runs from 5
// to 99.
constexpr qreal kPanelHeightCut = 6;
constexpr qreal kTintCorner = 5;

QPainterPath GroupBoxPanel(int w, int h) {
  QPainterPath panel;
  RoundedRectPath(panel, 0, kPanelTop, w, h - kPanelHeightCut, kTintCorner);
  return panel;
}

QColor TintOf(const ContainerSkinRecord& container) {
  return QColorOf(container.outlineColour, container.alpha);
}

// Lays the container's tint over a backdrop of w x h: inside a group box or tab control that is
// itself captured only over its panel, otherwise over everything.
void Tint(QImage& backdrop, const QWidget* control, const SkinWindowRecord& record,
          int ownContainer, int foundContainer) {
  // The control's own container takes precedence over the one it sits in; 0 means it is not a
  // container.
  const int k = ownContainer ? ownContainer : foundContainer;
  const ContainerSkinRecord* container = record.containers.at(k);
  // An outline colour of 0 stands for no tint, so black cannot be used as one.
  if (!container || container->outlineColour == 0) return;
  const int w = backdrop.width();
  const int h = backdrop.height();
  QPainter painter(&backdrop);
  if (ownContainer && container->kind == kContainerGroupBox) {
    const ContainerSkinRecord* outer = record.containers.at(foundContainer);
    const QPainterPath panel = GroupBoxPanel(w, h);
    // The outer tint fills only the area around the panel. Laid under the panel as well, the two
    // translucent tints would add up there.
    if (outer && outer->outlineColour != 0) {
      QPainterPath around;
      around.addRect(0, 0, w, h);
      painter.fillPath(around.subtracted(panel), TintOf(*outer));
    }
    painter.fillPath(panel, TintOf(*container));
  } else if (ownContainer && container->kind == kContainerTabControl) {
    const QRect body = TabBodyRect(control);
    QPainterPath page;
    RoundedRectPath(page, body.x(), body.y(), body.width(), body.height(), kTintCorner);
    painter.fillPath(page, TintOf(*container));
  } else {
    painter.fillRect(QRect(0, 0, w, h), TintOf(*container));
  }
}

}  // namespace

bool IsTransparentChild(const QWidget* child) {
  return child->testAttribute(Qt::WA_TranslucentBackground) ||
         (qobject_cast<const QLabel*>(child) && !child->autoFillBackground());
}

QList<QWidget*> ChildWindows(const QWidget* window) {
  QList<QWidget*> result;
  const bool toolbar = qobject_cast<const QToolBar*>(window) != nullptr;
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isVisibleTo ignores whether the window itself is shown, so the list is also right while the
    // window is still hidden.
    if (child->isWindow() || !child->isVisibleTo(window)) continue;
    if (child->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (toolbar && qobject_cast<QToolButton*>(child)) continue;
    result.append(child);
  }
  return result;
}

QRegion ExcludeChildren(const QWidget* window) {
  QRegion region(window->rect());
  for (const QWidget* child : ChildWindows(window)) {
    if (!IsTransparentChild(child)) region -= child->geometry();
  }
  return region;
}

QRegion ExcludeUnskinnedChildren(const QWidget* window) {
  QRegion region(window->rect());
  for (const QWidget* child : ChildWindows(window)) {
    if (IndexProperty(child, prop::kHwFuId) == 0) region -= child->geometry();
  }
  return region;
}

SkinnedAncestor NearestSkinnedAncestor(const QWidget* control) {
  // The walk starts at the parent, so a control that is itself a container is never reported as
  // its own ancestor.
  for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (SkinWindowRecord* record = SkinRecordOf(w)) return {record, 0, w};
    SkinWindowRecord* owner = SkinRecord(IndexProperty(w, prop::kHwFuId));
    if (owner == nullptr) continue;
    // A parent can carry a record index without being a registered container, as a plain skinned
    // control does; the walk then goes on upwards.
    if (const int k = ContainerIndexOf(*owner, w)) return {owner, k, w};
  }
  return {};
}

namespace {

// The window body behind `rect` of the control with the tint of the container it sits in, and,
// asContainer, its own tint when it is a registered container itself.
QImage CaptureBackdrop(const QWidget* control, const QRect& rect, bool asContainer) {
  QImage backdrop = NewBufferBitmap(rect.width(), rect.height());
  if (backdrop.isNull() || !control) return backdrop;
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(control);
  const SkinWindowRecord* record = ancestor.record;
  if (!record) return backdrop;
  {
    // The inner block ends this painter before Tint opens its own, since an image takes one
    // painter at a time. The origin is in window coordinates: a control at (40, 30) with a rect
    // starting at (5, 0) is cut from (45, 30).
    const QPoint origin = ControlRectInWindow(control).topLeft() + rect.topLeft();
    QPainter painter(&backdrop);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), record->windowBuffer, QRect(origin, rect.size()));
  }
  const int own = asContainer ? ContainerIndexOf(*record, control) : 0;
  Tint(backdrop, control, *record, own, ancestor.container);
  return backdrop;
}

}  // namespace

QImage CaptureControlBackdrop(const QWidget* control, const QRect& rect) {
  return CaptureBackdrop(control, rect, true);
}

void AddBackdropInputs(PictureKey& key, const QWidget* control, const QRect& rect) {
  // The ratio is part of the key because CaptureSharpBackdrop scales its result by it.
  key << rect << (control ? control->devicePixelRatioF() : 1.0);
  const SkinnedAncestor ancestor = control ? NearestSkinnedAncestor(control) : SkinnedAncestor{};
  const SkinWindowRecord* record = ancestor.record;
  if (!record) return;
  // The record's address tells windows apart, and the generation stands in for the buffer's
  // pixels, which are not compared themselves.
  key << quint64(quintptr(record)) << record->backdropGeneration
      << ControlRectInWindow(control).topLeft();
  const int own = ContainerIndexOf(*record, control);
  // The order is fixed, own container first, because Tint treats the two roles differently.
  for (const int k : {own, ancestor.container}) {
    if (const ContainerSkinRecord* container = record->containers.at(k)) {
      key << k << container->outlineColour << container->alpha << container->kind;
    } else {
      key << 0;
    }
  }
  // A tab control's tint follows its page, which moves with its tabs.
  if (own && record->containers.at(own)->kind == kContainerTabControl) key << TabBodyRect(control);
}

QImage CaptureBehindControl(const QWidget* control, const QRect& rect) {
  return CaptureBackdrop(control, rect, false);
}

QImage CaptureSharpBackdrop(const QWidget* control, const QRect& rect) {
  QImage backdrop = CaptureControlBackdrop(control, rect);
  const qreal ratio = control ? control->devicePixelRatioF() : 1;
  if (backdrop.isNull() || ratio == 1) return backdrop;
  QImage sharp =
      backdrop.scaled(backdrop.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Set after scaling, this lets painters keep using control units: 100 x 20 at ratio 1.5 becomes
  // 150 x 30 pixels but is still drawn on as 100 x 20.
  sharp.setDevicePixelRatio(ratio);
  return sharp;
}

void PublishControlImage(const QWidget* control, const QImage& source, bool inToolbar,
                         bool wholeWindow) {
  if (!control || source.isNull()) return;
  int r = IndexProperty(control, inToolbar ? prop::kKjFuId : prop::kHwFuId);
  if (r == 0) r = IndexProperty(control, prop::kHwLbId);
  SkinWindowRecord* record = SkinRecord(r);
  if (!record || record->compositeBuffer.isNull()) return;

  const QRect place = ControlRectInWindow(control);
  const QRect target = wholeWindow ? place : ControlClientRectInWindow(control);
  QRegion clip(target);
  for (const QWidget* child : ChildWindows(control)) {
    // Child geometry is relative to the control's whole rectangle, not its client area, hence the
    // shift by place even when target is smaller.
    if (!IsTransparentChild(child)) clip -= child->geometry().translated(place.topLeft());
  }
  QPainter painter(&record->compositeBuffer);
  painter.setClipRegion(clip);
  // Source mode replaces the old pixels, alpha included; blending would let the control's previous
  // picture show through translucent parts.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal ratio = source.devicePixelRatio();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 1);
  // The source rectangle counts image pixels: a 100 x 20 target at ratio 1.5 reads 150 x 30 of
  // them.
  painter.drawImage(QRectF(target), source, QRectF(QPointF(0, 0), QSizeF(target.size()) * ratio));
}

}  // namespace tarvelo
