/*
 * Skins list-like controls through an event filter that lays a veil under the content, draws the
 * frame ring and keeps overlay widgets on the scroll bars. AttachListSkin looks up the control's
 * record, creates the overlays and then the ListFilter, which routes events by the object they
 * arrive at: control, viewport or scroll bar. Scroll areas paint frame and content in separate
 * events, while a control without a viewport gets both in one. Hover, focus and dirty state live
 * in the record, which the filter holds by reference and which must outlive its use.
 */
#include "skin/controls/list.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/edit_list_styles.h"
#include "skin/controls/edit_veil.h"
#include "skin/controls/list_painter.h"
#include "skin/controls/scroll_follow.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Qt::Orientation kOrientations[] = {Qt::Vertical, Qt::Horizontal};

// The cast is unchecked, so the event must be a key event.
bool IsArrowKey(const QEvent* event) {
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

// Each QPointer is null if the overlay's parent window has already deleted it, and deleting null
// does nothing.
ListSkinRecord::~ListSkinRecord() {
  delete verticalOverlay.data();
  delete horizontalOverlay.data();
}

std::unique_ptr<ControlSkinRecord> MakeListRecord(QWidget*) {
  return std::make_unique<ListSkinRecord>();
}

QObject* AttachListSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->lists.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  if (!entry) return nullptr;
  // The cast relies on the list records having been made by MakeListRecord.
  auto& list = static_cast<ListSkinRecord&>(**entry);
  // Scroll areas get both overlays, each shown once its bar is; date pickers get none.
  if (qobject_cast<QAbstractScrollArea*>(control)) {
    const bool visible = HasVisibleStyle(control);
    list.verticalOverlay =
        CreateScrollOverlay(control, Qt::Vertical, visible && ShowsScrollBar(control, Qt::Vertical),
                            list.verticalParts);
    list.horizontalOverlay = CreateScrollOverlay(control, Qt::Horizontal,
                                                 visible && ShowsScrollBar(control, Qt::Horizontal),
                                                 list.horizontalParts);
  }
  // Comes after the overlays are stored, because the constructor passes them to FollowScrollBars.
  return new ListFilter(*owner, list, control);
}

ListFilter::ListFilter(SkinWindowRecord& owner, ListSkinRecord& list, QWidget* control)
    : QObject(control), owner_(owner), list_(list), look_(kListLook), control_(control) {
  // Without tracking, Qt reports moves only while a button is held, and hovering would go
  // unnoticed.
  control_->setMouseTracking(true);
  // The skin paints the background; the control draws its content over it.
  QPalette palette = control_->palette();
  // An opaque base brush would cover the veil painted beneath the content.
  palette.setBrush(QPalette::Base, Qt::transparent);
  control_->setPalette(palette);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control_)) {
    viewport_ = area->viewport();
    viewport_->setMouseTracking(true);
    // Keeps Qt from filling the viewport before its paint event.
    viewport_->setAutoFillBackground(false);
    viewport_->installEventFilter(this);
  }
  control_->installEventFilter(this);
  WatchScrollBars(control_, this);
  // The callback only marks the content dirty; drawing waits for the viewport's next paint.
  FollowScrollBars(this, control_, overlays(), [this] { list_.contentDirty = true; });
}

// Returning true keeps the event from the widget. That happens only for paints the skin has
// completed itself; other events are observed and passed on.
bool ListFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) return onControlEvent(event);
  if (viewport_ && watched == viewport_) {
    if (event->type() == QEvent::Paint) return paintContent();
    onViewportEvent(event);
    return false;
  }
  onScrollBarEvent(watched, event);
  return false;
}

bool ListFilter::onControlEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (!viewport_) return paintDatePicker(static_cast<QPaintEvent*>(event));
      // A scroll area's own paint is its frame (the platform's non-client paint).
      showFrame(PaintListFrame(control_, list_.hot, list_.focused, look_));
      if (ShowsAnyScrollBar(control_)) repaintOverlays();
      // Swallowed, so the scroll area does not draw its own frame over the skin's.
      return true;
    case QEvent::Move:
    case QEvent::Resize:
      NoteMovedInContainer(control_);
      placeOverlays();
      list_.contentDirty = true;
      break;
    case QEvent::Show:
    case QEvent::Hide:
      placeOverlays();
      break;
    case QEvent::MouseMove:
      // A scroll area's moves are handled through its viewport instead.
      if (!viewport_) onMouseMove();
      break;
    case QEvent::Enter:
      list_.hoverTracked = true;
      break;
    case QEvent::Leave:
      list_.hoverTracked = false;
      // Clearing the index makes the next move over this control count as a new hover in
      // onMouseMove.
      owner_.hotControl = 0;
      list_.hot = false;
      paintFrame();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      list_.focused = event->type() == QEvent::FocusIn;
      paintFrame();
      break;
    case QEvent::KeyPress:
      list_.contentDirty = true;
      if (IsArrowKey(event)) {
        list_.arrowKeyDown = true;
        repaintOverlays();
      }
      break;
    case QEvent::KeyRelease:
      list_.contentDirty = true;
      list_.arrowKeyDown = false;
      break;
    case QEvent::Wheel:
      list_.contentDirty = true;
      repaintOverlays();
      break;
    default:
      break;
  }
  return false;
}

void ListFilter::onViewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      onMouseMove();
      break;
    case QEvent::Wheel:
      list_.contentDirty = true;
      repaintOverlays();
      break;
    default:
      break;
  }
}

void ListFilter::onScrollBarEvent(QObject* watched, QEvent* event) {
  if (FollowScrollBarEvent(overlays(), watched, event) == ScrollBarNews::kBarChanged) {
    placeOverlays();
  }
}

// The list content: rendered over the veil while it may have changed; a paint during a window
// move with the mouse elsewhere shows the last published picture.
bool ListFilter::paintContent() {
  // The flag is left alone only while the window moves and the mouse is elsewhere. With moving
  // true and hoverTracked false, a clean list is restored from the published picture; in other
  // states the content is drawn afresh.
  if (!(owner_.moving && !list_.hoverTracked)) list_.contentDirty = true;
  if (!list_.contentDirty) {
    RestoreFromComposite(control_, viewport_);
    return true;
  }
  paintVeil(viewport_, viewport_->geometry());
  // Cleared only under control colours, so on plain white the content is redrawn at each paint.
  if (SkinState().skinCtlColours) list_.contentDirty = false;
  return false;  // the control paints its content over it
}

bool ListFilter::paintDatePicker(QPaintEvent* event) {
  // Built before the content is drawn but shown after it, so the ring ends up on top.
  const QImage frame = PaintListFrame(control_, list_.hot, list_.focused, look_);
  const QRect client = ClientRectInWindow(control_);
  paintVeil(control_, client);
  // Calling event() directly bypasses event filters, so this paint does not come back here. The
  // cast is needed because event() is public in QObject and protected in QWidget; the virtual call
  // still reaches the control.
  static_cast<QObject*>(control_)->event(event);
  showFrame(frame);
  return true;
}

// Under control colours the veiled backdrop, otherwise the platform's white.
void ListFilter::paintVeil(QWidget* target, const QRect& client) {
  QPainter painter(target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Painting on the control starts at the window corner and needs the client offset; a viewport's
  // origin is already the client corner.
  const QPoint at = target == control_ ? client.topLeft() : QPoint(0, 0);
  if (SkinState().skinCtlColours) {
    painter.drawImage(at, VeiledBackground(control_, client));
  } else {
    painter.fillRect(QRect(at, client.size()), QColorOf(kWhite));
  }
}

void ListFilter::showFrame(const QImage& frame) {
  if (frame.isNull()) return;
  QPainter painter(control_);
  // Confines the picture to the ring, leaving the content inside untouched.
  painter.setClipRegion(FrameRing(control_));
  painter.drawImage(0, 0, frame);
}

void ListFilter::paintFrame() {
  // Only schedules a paint of the ring; the picture is built when the paint event arrives.
  control_->update(FrameRing(control_));
}

// With index 3 and hotControl 0, the first move sets hot and stores 3, and the next finds 3 and
// the list family and does nothing. The family test separates equal indexes of different control
// families.
void ListFilter::onMouseMove() {
  owner_.controlUnderMouse = control_;
  const int index = IndexProperty(control_, prop::kHwLbId);
  // One frame paint when the control takes the hover, none for the moves after it.
  if ((index >= 1 && owner_.hotControl != index) || owner_.hoverFamily != kHoverFamilyList) {
    list_.hot = true;
    paintFrame();
    owner_.hotControl = index;
    owner_.hoverFamily = kHoverFamilyList;
  }
}

void ListFilter::placeOverlays() {
  const bool visible = HasVisibleStyle(control_);
  // Without its scroll bar an overlay keeps its visibility; it is moved to the bar's empty place.
  for (Qt::Orientation orientation : kOrientations) {
    QWidget* overlay =
        orientation == Qt::Vertical ? list_.verticalOverlay : list_.horizontalOverlay;
    if (overlay && ShowsScrollBar(control_, orientation)) overlay->setVisible(visible);
  }
  // A hidden control's overlays are not moved; its Show event comes through here again.
  if (!visible) return;
  MoveScrollOverlay(list_.verticalOverlay);
  MoveScrollOverlay(list_.horizontalOverlay);
}

void ListFilter::repaintOverlays() {
  RepaintScrollOverlays(overlays());
}

// Assembled at each call, so overlays deleted in the meantime are seen as null.
ScrollOverlayFields ListFilter::overlays() {
  return {list_.verticalOverlay, list_.horizontalOverlay, list_.verticalParts,
          list_.horizontalParts};
}

}  // namespace tarvelo
