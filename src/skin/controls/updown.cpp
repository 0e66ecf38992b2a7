/*
 * Paints the skin's buttons over those of a spin box and follows the mouse across their two
 * halves. AttachUpDownSkin links a filter to the record that the control's index properties point
 * to, so both must be set first. From then on mouse events update the record and the window's
 * hover fields, and each paint event turns that state into a picture through PaintUpDown.
 */
#include "skin/controls/updown.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/updown_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"

namespace tarvelo {

std::unique_ptr<ControlSkinRecord> MakeUpDownRecord(QWidget*) {
  return std::make_unique<UpDownSkinRecord>();
}

QObject* AttachUpDownSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->upDowns.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  auto* spinBox = qobject_cast<QAbstractSpinBox*>(control);
  if (!entry || !spinBox) return nullptr;
  // The cast relies on the upDowns list holding what MakeUpDownRecord creates. The filter is the
  // spin box's child but only refers to the record, which must live as long.
  auto* filter = new UpDownFilter(static_cast<UpDownSkinRecord&>(**entry), spinBox);
  spinBox->installEventFilter(filter);
  return filter;
}

UpDownFilter::UpDownFilter(UpDownSkinRecord& record, QAbstractSpinBox* spinBox)
    : QObject(spinBox), record_(record), spinBox_(spinBox), look_(kUpDownLook) {
  spinBox_->setMouseTracking(true);
}

SkinWindowRecord* UpDownFilter::owner() const {
  return SkinRecord(IndexProperty(spinBox_, prop::kHwFuId));
}

void UpDownFilter::repaintUpDown(std::optional<QPoint> mouse) {
  // repaint() paints before it returns, so paint() sees hoverMouse_ while it is set. With update()
  // the paint would come after the reset and fall back to lastMouse.
  hoverMouse_ = mouse;
  spinBox_->repaint(UpDownArea(spinBox_));
  hoverMouse_.reset();
}

// The spin box paints its edit part and frame; the up-down is painted over its buttons.
void UpDownFilter::paint(QEvent* event) {
  // Calling event() directly bypasses the event filters, so this does not come back into
  // eventFilter.
  static_cast<QObject*>(spinBox_)->event(event);
  const QRect area = UpDownArea(spinBox_);
  const QImage image = PaintUpDown(spinBox_, area, record_.horizontal, record_.hot, record_.pressed,
                                   hoverMouse_.value_or(record_.lastMouse), look_);
  QPainter target(spinBox_);
  target.setCompositionMode(QPainter::CompositionMode_Source);
  target.drawImage(area.topLeft(), image);
}

// A repaint when the up-down takes the hover and whenever the half under the mouse changes.
void UpDownFilter::onMouseMove(QPoint at) {
  SkinWindowRecord* window = owner();
  if (!window) return;
  const int index = IndexProperty(spinBox_, prop::kHwLbId);
  window->controlUnderMouse = spinBox_;
  const QRect area = UpDownArea(spinBox_);
  // With the area at (84, 1), a mouse at (90, 15) becomes (6, 14); in an area 20 high that is half
  // 1.
  const QPoint inArea = at - area.topLeft();
  const int half = UpDownHalfAt(area.size(), record_.horizontal, inArea);
  if (window->hotControl != index || window->hoverFamily != kUpDownHoverFamily ||
      half != record_.hotHalf) {
    record_.hot = true;
    repaintUpDown(inArea);
  }
  window->hotControl = index;
  window->hoverFamily = kUpDownHoverFamily;
  record_.hotHalf = half;
}

bool UpDownFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != spinBox_) return false;
  // The cast is valid only for mouse events, so it waits until one of their cases calls it.
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  switch (event->type()) {
    case QEvent::Paint:
      paint(event);
      // paint() has already passed this event to the spin box; letting it through would paint the
      // plain buttons over the picture.
      return true;
    case QEvent::Move:
      spinBox_->update();
      NoteMovedInContainer(spinBox_);
      break;
    case QEvent::Resize:
      NoteMovedInContainer(spinBox_);
      break;
    case QEvent::MouseMove:
      onMouseMove(mouse()->position().toPoint());
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      if (mouse()->button() == Qt::LeftButton) {
        record_.pressed = event->type() == QEvent::MouseButtonPress;
        record_.lastMouse = mouse()->position().toPoint() - UpDownArea(spinBox_).topLeft();
      }
      break;
    case QEvent::Leave:
      if (SkinWindowRecord* window = owner()) window->hotControl = 0;
      record_.hot = false;
      repaintUpDown();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
