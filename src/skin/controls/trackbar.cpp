/*
 * Replaces a QSlider's own painting with the skin's and tracks whether the mouse is over it.
 * MakeTrackbarRecord reads the slider into a record; AttachTrackbarSkin finds that record through
 * the control's two index properties, so they must be set first, and hangs a TrackbarFilter on the
 * slider. The filter turns mouse events into record_.hot and the window's hover fields, and hands
 * the record to PaintTrackbar on each paint.
 */
#include "skin/controls/trackbar.h"

#include <QEvent>
#include <QPainter>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/trackbar_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"

namespace tarvelo {
namespace {

// Qt gives TicksLeft the value of TicksAbove, so a vertical slider with left ticks maps to
// kTicksTop.
int TickModeOf(const QSlider* slider) {
  switch (slider->tickPosition()) {
    case QSlider::NoTicks:
      return kNoTicks;
    case QSlider::TicksAbove:
      return kTicksTop;
    case QSlider::TicksBothSides:
      return kTicksBoth;
    default:
      return kTicksBottom;
  }
}

}  // namespace

std::unique_ptr<ControlSkinRecord> MakeTrackbarRecord(QWidget* control) {
  auto record = std::make_unique<TrackbarSkinRecord>();
  if (const auto* slider = qobject_cast<QSlider*>(control)) {
    record->vertical = slider->orientation() == Qt::Vertical;
    record->tickMode = TickModeOf(slider);
  }
  return record;
}

QObject* AttachTrackbarSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->trackbars.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  auto* slider = qobject_cast<QSlider*>(control);
  if (!entry || !slider) return nullptr;
  // The slider owns the filter as its parent; the record belongs to the window's list and must
  // outlive the filter that refers to it.
  auto* filter = new TrackbarFilter(static_cast<TrackbarSkinRecord&>(**entry), slider);
  slider->installEventFilter(filter);
  return filter;
}

TrackbarFilter::TrackbarFilter(TrackbarSkinRecord& record, QSlider* slider)
    : QObject(slider), record_(record), slider_(slider), look_(kTrackbarLook) {
  slider_->setMouseTracking(true);
}

SkinWindowRecord* TrackbarFilter::owner() const {
  return SkinRecord(IndexProperty(slider_, prop::kHwFuId));
}

// One repaint when the trackbar takes the hover, none for the moves after it.
void TrackbarFilter::onMouseMove() {
  SkinWindowRecord* window = owner();
  if (!window) return;
  const int index = IndexProperty(slider_, prop::kHwLbId);
  window->controlUnderMouse = slider_;
  // An index is unique only within its family's list, so the family is compared too. hot is set
  // before repaint(), which paints at once.
  if (window->hotControl != index || window->hoverFamily != kTrackbarHoverFamily) {
    record_.hot = true;
    slider_->repaint();
  }
  window->hotControl = index;
  window->hoverFamily = kTrackbarHoverFamily;
}

bool TrackbarFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != slider_) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      const QImage image = PaintTrackbar(record_, slider_, TrackbarStateOf(slider_), look_);
      QPainter target(slider_);
      target.setCompositionMode(QPainter::CompositionMode_Source);
      target.drawImage(0, 0, image);
      // Returning true keeps the slider from painting its own look over the picture.
      return true;
    }
    case QEvent::Move:
      slider_->update();
      NoteMovedInContainer(slider_);
      break;
    case QEvent::Resize:
      NoteMovedInContainer(slider_);
      break;
    case QEvent::MouseMove:
      onMouseMove();
      break;
    case QEvent::Leave:
      if (SkinWindowRecord* window = owner()) window->hotControl = 0;
      record_.hot = false;
      slider_->repaint();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
