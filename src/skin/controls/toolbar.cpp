#include "skin/controls/toolbar.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/toolbar_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_geometry.h"

namespace tarvelo {
namespace {

// A tool button or separator: what the platform draws as a toolbar button. Widgets placed on the
// toolbar are controls of their own.
bool IsButtonPart(const QObject* part) {
  return qobject_cast<const QToolButton*>(part) ||
         qstrcmp(part->metaObject()->className(), "QToolBarSeparator") == 0;
}

}  // namespace

std::unique_ptr<ControlSkinRecord> MakeToolbarRecord(QWidget* control) {
  auto record = std::make_unique<ToolbarSkinRecord>();
  const ControlFont font = CaptureControlFont(control);
  if (!font.face.isEmpty()) record->fontFace = font.face;
  if (font.size != 0) record->fontSize = font.size;
  record->fontStyle = font.style;
  return record;
}

QObject* AttachToolbarSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kKjFuId));
  auto* entry = owner ? owner->toolbars.at(IndexProperty(control, prop::kKjLbId)) : nullptr;
  auto* toolbar = qobject_cast<QToolBar*>(control);
  if (!entry || !toolbar) return nullptr;
  return new ToolbarFilter(static_cast<ToolbarSkinRecord&>(**entry), toolbar);
}

ToolbarFilter::ToolbarFilter(ToolbarSkinRecord& record, QToolBar* toolbar)
    : QObject(toolbar), record_(record), toolbar_(toolbar), look_(kToolbarLook) {
  toolbar_->installEventFilter(this);
  for (QObject* child : toolbar_->children()) watchPart(child);
}

// Moves over a button reach the toolbar without a button held, as the platform's do.
void ToolbarFilter::watchPart(QObject* part) {
  if (!IsButtonPart(part)) return;
  auto* widget = static_cast<QWidget*>(part);
  widget->setMouseTracking(true);
  // A separator is a child window to the copies; see-through, it leaves the toolbar's picture
  // in its place.
  if (!qobject_cast<QToolButton*>(widget)) widget->setAttribute(Qt::WA_TranslucentBackground);
  part->installEventFilter(this);
}

SkinWindowRecord* ToolbarFilter::owner() const {
  return SkinRecord(IndexProperty(toolbar_, prop::kKjFuId));
}

bool ToolbarFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == toolbar_) return onToolbarEvent(event);
  return onPartEvent(event);
}

// The toolbar paints from its rendered picture unless a mouse event, a size change or a full
// repaint of the window made it stale.
void ToolbarFilter::paint() {
  if (SkinState().skinCtlColours && !record_.cacheStale) {
    if (const SkinWindowRecord* window = owner()) record_.cacheStale = window->fullRepaint;
  }
  QPainter target(toolbar_);
  target.setClipRegion(ExcludeChildren(toolbar_));
  target.setCompositionMode(QPainter::CompositionMode_Source);
  // The cached picture is the toolbar's part of CompositeBuffer, found through Kj_FuID.
  const SkinWindowRecord* window = owner();
  if (!record_.cacheStale && window && !window->compositeBuffer.isNull()) {
    target.drawImage(QPoint(0, 0), window->compositeBuffer, ControlRectInWindow(toolbar_));
    return;
  }
  target.drawImage(0, 0, PaintToolbar(record_, toolbar_, look_));
  record_.cacheStale = false;
}

bool ToolbarFilter::onToolbarEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (!SkinState().skinChildControls) return false;
      paint();
      return true;
    case QEvent::Move:
      if (SkinState().skinCtlColours) toolbar_->update();
      NoteMovedInContainer(toolbar_);
      break;
    case QEvent::Resize:
      record_.cacheStale = true;
      NoteMovedInContainer(toolbar_);
      break;
    // A button added, removed or changed by the program: the platform repaints the toolbar whole.
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
      record_.cacheStale = true;
      break;
    // A button made for an action added later; by its polish its class is known.
    case QEvent::ChildPolished:
      watchPart(static_cast<QChildEvent*>(event)->child());
      break;
    default:
      return onPartEvent(event);
  }
  return false;
}

// Mouse input on a button is the toolbar's; the release is counted too, since Qt shows it at
// once where the platform waits for the next move.
bool ToolbarFilter::onPartEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      return SkinState().skinChildControls;
    case QEvent::MouseMove:
      record_.cacheStale = true;
      record_.mouseTracked = true;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      record_.cacheStale = true;
      break;
    case QEvent::Leave:
      record_.mouseTracked = false;
      record_.cacheStale = true;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
