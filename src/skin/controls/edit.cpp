/*
 * Skins an edit control with an event filter that paints around the edit's own text. A line edit
 * gets background, text and frame in a single paint event; an edit with a viewport gets the
 * background in the viewport's paint and the frame in the control's. Hover, focus and button state
 * live in the window and edit records, and a hot flag waits for the next paint. Overlays stand
 * over the scroll bars: they are placed anew when the edit moves, resizes, shows or hides, and
 * repainted when its text or scroll position may have changed.
 */
#include "skin/controls/edit.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/edit_list_styles.h"
#include "skin/controls/edit_painter.h"
#include "skin/controls/edit_veil.h"
#include "skin/controls/scroll_follow.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Qt::Orientation kOrientations[] = {Qt::Vertical, Qt::Horizontal};

EditSkinRecord* ListedEdit(SkinWindowRecord* owner, const QWidget* control) {
  auto* entry = owner ? owner->edits.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  return entry ? static_cast<EditSkinRecord*>(entry->get()) : nullptr;
}

}  // namespace

// The record deletes the overlays that AttachEditSkin stored in it. For a direction without one
// the pointer is null and delete does nothing.
EditSkinRecord::~EditSkinRecord() {
  delete verticalOverlay.data();
  delete horizontalOverlay.data();
}

std::unique_ptr<ControlSkinRecord> MakeEditRecord(QWidget*) {
  return std::make_unique<EditSkinRecord>();
}

QObject* AttachEditSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  EditSkinRecord* edit = ListedEdit(owner, control);
  if (!edit) return nullptr;
  // An overlay is created for each scroll style the edit has, even while the bar is hidden. Only
  // its visibility depends on the bar, and placeOverlays adjusts that later.
  const bool visible = HasVisibleStyle(control);
  if (HasScrollStyle(control, Qt::Vertical)) {
    edit->verticalOverlay =
        CreateScrollOverlay(control, Qt::Vertical, visible && ShowsScrollBar(control, Qt::Vertical),
                            edit->verticalParts);
  }
  if (HasScrollStyle(control, Qt::Horizontal)) {
    edit->horizontalOverlay = CreateScrollOverlay(
        control, Qt::Horizontal, visible && ShowsScrollBar(control, Qt::Horizontal),
        edit->horizontalParts);
  }
  // The overlays must exist by now, because the filter's constructor passes them to
  // FollowScrollBars.
  return new EditFilter(*owner, *edit, control);
}

// The filter belongs to the control and is deleted with it, while both records are held by
// reference and must live longer.
EditFilter::EditFilter(SkinWindowRecord& owner, EditSkinRecord& edit, QWidget* control)
    : QObject(control), owner_(owner), edit_(edit), look_(kEditLook), control_(control) {
  control_->setMouseTracking(true);
  // The skin paints the client area; the edit draws only its text over it.
  QPalette palette = control_->palette();
  // Base is the brush a Qt edit fills its text area with; an opaque one would cover the skin's
  // background.
  palette.setBrush(QPalette::Base, Qt::transparent);
  control_->setPalette(palette);
  applyTextColour();
  // A line edit is not a scroll area, so it has no viewport here. The handlers test viewport_ to
  // tell the two kinds apart.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control_)) {
    viewport_ = area->viewport();
    viewport_->setMouseTracking(true);
    viewport_->setAutoFillBackground(false);
    viewport_->installEventFilter(this);
  }
  control_->installEventFilter(this);
  WatchScrollBars(control_, this);
  FollowScrollBars(this, control_, overlays());
  const auto textChanged = [this] { repaintOverlays(); };
  // Each of the three classes declares its own textChanged signal, so each needs its own
  // connection. New text can change the scroll range, which the overlays show.
  if (auto* line = qobject_cast<QLineEdit*>(control_)) {
    connect(line, &QLineEdit::textChanged, this, textChanged);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control_)) {
    connect(plain, &QPlainTextEdit::textChanged, this, textChanged);
  } else if (auto* rich = qobject_cast<QTextEdit*>(control_)) {
    connect(rich, &QTextEdit::textChanged, this, textChanged);
  }
}

bool EditFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) return onControlEvent(event);
  if (viewport_ && watched == viewport_) return onViewportEvent(event);
  // Whatever is neither the control nor its viewport is treated as a scroll bar. The result is
  // false, so the bar still handles the event itself.
  onScrollBarEvent(watched, event);
  return false;
}

bool EditFilter::onControlEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (!viewport_) return paintLineEdit(static_cast<QPaintEvent*>(event));
      // A multi-line edit's own paint is its frame (the platform's non-client paint).
      showFrame(KeptEditFrame(edit_.frame, control_, edit_.focused,
                              std::exchange(pendingHot_, false), look_));
      if (ShowsAnyScrollBar(control_)) repaintOverlays();
      // Returning true keeps the control from drawing its own frame over the skin's.
      return true;
    case QEvent::Move:
      NoteMovedInContainer(control_);
      placeOverlays();
      break;
    case QEvent::Resize:
      NoteMovedInContainer(control_);
      placeOverlays();
      break;
    case QEvent::Show:
    case QEvent::Hide:
      placeOverlays();
      break;
    case QEvent::MouseMove:
      // A multi-line edit's moves are taken from its viewport in onViewportEvent, so moves over
      // the control itself are passed over here.
      if (!viewport_) onMouseMove();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      noteLeftButton(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Leave:
      onLeave();
      break;
    case QEvent::FocusIn:
      edit_.focused = true;
      break;
    case QEvent::FocusOut:
      edit_.focused = false;
      // An edit inside a combo box repaints only its frame and drops a waiting hot flag. Any other
      // edit repaints whole and leaves the flag as it is.
      if (qobject_cast<QComboBox*>(control_->parentWidget()))
        paintFrame(false);
      else
        control_->update();
      break;
    // Keys and the wheel can scroll the text without changing it, which textChanged would not
    // report.
    case QEvent::KeyPress:
    case QEvent::Wheel:
      repaintOverlays();
      break;
    default:
      break;
  }
  return false;
}

bool EditFilter::onViewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      // The background under the text (the platform's erase); the edit paints its text next.
      paintViewportBackground();
      break;
    case QEvent::MouseMove:
      onMouseMove();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      noteLeftButton(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Wheel:
      repaintOverlays();
      break;
    default:
      break;
  }
  return false;
}

// The left button held down over the edit or its text area (the platform's button messages).
void EditFilter::noteLeftButton(const QMouseEvent* event) {
  // button() names the button that caused the event, so releasing another one while the left is
  // held leaves the flag set.
  if (event->button() == Qt::LeftButton) {
    edit_.buttonDown = event->type() == QEvent::MouseButtonPress;
  }
}

void EditFilter::onScrollBarEvent(QObject* watched, QEvent* event) {
  switch (FollowScrollBarEvent(overlays(), watched, event)) {
    case ScrollBarNews::kBarChanged:
      placeOverlays();
      break;
    case ScrollBarNews::kPressed:
      repaintOverlays();
      break;
    case ScrollBarNews::kNone:
      break;
  }
}

// The order is background, the edit's own painting, then the frame. The edit's event() is called
// directly, which passes by the event filters and so does not lead back here.
bool EditFilter::paintLineEdit(QPaintEvent* event) {
  const QImage frame =
      KeptEditFrame(edit_.frame, control_, edit_.focused, std::exchange(pendingHot_, false), look_);
  {
    // The background under the text (the platform's erase): the frame picture holds the plain
    // backdrop in its client area, veiled here.
    const QRect client = ClientRectInWindow(control_);
    // This painter has to end with the block, because the edit opens its own on the same widget
    // next.
    QPainter painter(control_);
    // Source mode replaces the old pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (SkinState().skinCtlColours && !frame.isNull()) {
      applyTextColour();
      const qreal ratio = frame.devicePixelRatio();
      // The source rectangle is in the picture's own pixels: at a ratio of 2 a client area of 96 x
      // 20 at (2, 2) is read as 192 x 40 at (4, 4).
      painter.drawImage(QRectF(client), frame,
                        QRectF(QPointF(client.topLeft()) * ratio, QSizeF(client.size()) * ratio));
      // The veil must blend over the backdrop just drawn; in Source mode it would replace it.
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.fillRect(client, VeilColour());
    } else {
      painter.fillRect(client, QColorOf(kWhite));
    }
  }
  // The edit's own painting, between the background and the frame: text, selection, cursor.
  static_cast<QObject*>(control_)->event(event);
  showFrame(frame);
  // The edit has already painted itself above; returning false would make it paint a second time,
  // over the frame.
  return true;
}

void EditFilter::showFrame(const QImage& frame) {
  if (frame.isNull()) return;
  QPainter painter(control_);
  // Without this clip the picture would also cover the client area and the text in it.
  painter.setClipRegion(FrameRing(control_));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, frame);
}

// With a transparent Base brush and automatic filling off, the viewport relies on this for its
// background, so both branches have to paint one.
void EditFilter::paintViewportBackground() {
  QPainter painter(viewport_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (SkinState().skinCtlColours) {
    applyTextColour();
    painter.drawImage(0, 0, PaintEditBackground(control_));
  } else {
    painter.fillRect(viewport_->rect(), QColorOf(kWhite));
  }
}

// Only the ring is marked for repaint. The hot flag waits there for the next paint of the control,
// which takes and clears it.
void EditFilter::paintFrame(bool hot) {
  pendingHot_ = hot;
  control_->update(FrameRing(control_));
}

void EditFilter::onMouseMove() {
  owner_.controlUnderMouse = control_;
  const int index = IndexProperty(control_, prop::kHwLbId);
  QWidget* parent = control_->parentWidget();
  // One frame paint when the edit takes the hover, none for the moves after it.
  if (owner_.hotControl != index || owner_.hoverFamily != kHoverFamilyEdit ||
      owner_.hoverParent != parent) {
    paintFrame(true);
    owner_.hotControl = index;
    owner_.hoverFamily = kHoverFamilyEdit;
    owner_.hoverParent = parent;
  }
  // Dragging with the button held can select past the edge and scroll the text, so the overlays
  // follow each such move.
  if (edit_.buttonDown) repaintOverlays();
}

void EditFilter::onLeave() {
  // With the index cleared, moving back onto the same edit counts as a new hover and paints the
  // hot frame again.
  owner_.hotControl = 0;
  paintFrame(false);
}

// Visibility is settled first. When the edit is hidden its overlays are hidden and left where they
// are; the next Show event places them again.
void EditFilter::placeOverlays() {
  const bool visible = HasVisibleStyle(control_);
  for (Qt::Orientation orientation : kOrientations) {
    QWidget* overlay =
        orientation == Qt::Vertical ? edit_.verticalOverlay : edit_.horizontalOverlay;
    if (overlay) overlay->setVisible(visible && ShowsScrollBar(control_, orientation));
  }
  if (!visible) return;
  MoveScrollOverlay(edit_.verticalOverlay);
  MoveScrollOverlay(edit_.horizontalOverlay);
}

void EditFilter::repaintOverlays() {
  RepaintScrollOverlays(overlays());
}

ScrollOverlayFields EditFilter::overlays() {
  return {edit_.verticalOverlay, edit_.horizontalOverlay, edit_.verticalParts,
          edit_.horizontalParts};
}

// The platform's colour answer: the edit's text in its Kj_Ztys colour under control colours.
void EditFilter::applyTextColour() {
  if (!SkinState().skinCtlColours) return;
  const QColor colour = QColorOf(control_->property(prop::kKjZtys).value<Colour>());
  QPalette palette = control_->palette();
  // This is called while painting, and a palette change asks for another paint, so an unchanged
  // colour must leave the palette alone. The disabled group is neither tested nor set.
  if (palette.color(QPalette::Active, QPalette::Text) == colour &&
      palette.color(QPalette::Inactive, QPalette::Text) == colour) {
    return;
  }
  palette.setColor(QPalette::Active, QPalette::Text, colour);
  palette.setColor(QPalette::Inactive, QPalette::Text, colour);
  control_->setPalette(palette);
}

}  // namespace tarvelo
