#include "skin/controls/header.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "skin/controls/header_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"

namespace tarvelo {

std::unique_ptr<ControlSkinRecord> MakeHeaderRecord(QWidget* control) {
  auto record = std::make_unique<HeaderSkinRecord>();
  auto* header = qobject_cast<QHeaderView*>(control);
  if (!header) return record;
  // The platform gives a report list view's header buttons unless the list forbids sorting by
  // it, which Qt's views cannot; Qt makes a tree's header clickable only while it sorts.
  record->buttons =
      header->sectionsClickable() || HasClassName(header->parentWidget(), "SysListView32");
  record->imageList = header->model();
  // A free-standing header has no font captured by the platform's installer; it is drawn in
  // its own font all the same, so its captions match the widget's.
  CaptureControlFontInto(*record, header);
  return record;
}

QObject* AttachHeaderSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->headers.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  auto* header = qobject_cast<QHeaderView*>(control);
  if (!entry || !header) return nullptr;
  return new HeaderFilter(static_cast<HeaderSkinRecord&>(**entry), header);
}

HeaderFilter::HeaderFilter(HeaderSkinRecord& record, QHeaderView* header)
    : QObject(header), record_(record), header_(header), look_(kHeaderLook) {
  header_->viewport()->setMouseTracking(true);
  header_->installEventFilter(this);
  header_->viewport()->installEventFilter(this);
}

SkinWindowRecord* HeaderFilter::owner() const {
  return SkinRecord(IndexProperty(header_, prop::kHwFuId));
}

void HeaderFilter::paint() {
  header_->viewport()->repaint();
}

bool HeaderFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == header_) {
    if (event->type() == QEvent::Move) paint();
    return false;
  }
  if (watched != header_->viewport()) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter target(header_->viewport());
      PaintHeader(record_, header_, target, look_);
      return true;
    }
    case QEvent::MouseMove:
      onMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      break;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        record_.buttonDown = true;
        if (record_.hotItem > 0) record_.pressedItem = record_.hotItem;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        record_.buttonDown = false;
        record_.pressedItem = 0;
      }
      break;
    case QEvent::Leave:
      onLeave();
      break;
    default:
      break;
  }
  return false;
}

// One repaint per item entered; the dividers between items count as no item.
void HeaderFilter::onMouseMove(QPoint at) {
  SkinWindowRecord* window = owner();
  if (!window) return;
  window->controlUnderMouse = header_;
  record_.hot = true;
  record_.hotItem = HeaderItemAt(header_, at, look_);
  window->hoverFamily = kHeaderHoverFamily;
  if (record_.hotItem >= 1 && record_.hotItem != record_.paintedHotItem && !record_.buttonDown) {
    paint();
    record_.paintedHotItem = record_.hotItem;
  } else if (record_.hotItem == 0) {
    record_.paintedHotItem = 0;
    record_.hot = false;
    paint();
  }
  window->hotControl = IndexProperty(header_, prop::kHwLbId);
}

void HeaderFilter::onLeave() {
  if (SkinWindowRecord* window = owner()) window->hotControl = 0;
  record_.paintedHotItem = 0;
  record_.hotItem = 0;
  record_.hot = false;
  paint();
}

}  // namespace tarvelo
