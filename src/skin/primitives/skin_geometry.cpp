/*
 * Works out control rectangles by adding up widget positions along the parent chain until a
 * reference widget is reached. The reference is the skinned window or the nearest skinned
 * ancestor, and the control's own window() when there is neither. The client-area functions start
 * from the control's own coordinates and are then moved by the origin found that way.
 */
#include "skin/primitives/skin_geometry.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

// The top-level skinned window a control belongs to; its own window when none is skinned.
const QWidget* TopSkinnedWindow(const QWidget* control) {
  const SkinWindowRecord* record = SkinRecord(OwningWindowIndex(control));
  return record ? record->window : control->window();
}

// The control's origin in the coordinates of one of its ancestors.
QPoint OriginIn(const QWidget* control, const QWidget* ancestor) {
  QPoint origin;
  // The ancestor's own position is not added, so a control measured against itself gives (0, 0). A
  // button at (10, 5) in a panel at (20, 30) of the window gives (30, 35).
  for (const QWidget* w = control; w && w != ancestor; w = w->parentWidget()) origin += w->pos();
  return origin;
}

}  // namespace

QRect ControlRectInWindow(const QWidget* control) {
  return QRect(OriginIn(control, TopSkinnedWindow(control)), control->size());
}

QRect ControlRectInAncestor(const QWidget* control) {
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(control);
  return QRect(OriginIn(control, ancestor.window ? ancestor.window : control->window()),
               control->size());
}

QRect ControlClientRect(const QWidget* control) {
  // Scroll areas are tested first because they are QFrames too; the frame branch would count the
  // scroll bars as client area.
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control)) {
    return area->viewport()->geometry();
  }
  if (const auto* frame = qobject_cast<const QFrame*>(control)) return frame->contentsRect();
  return control->rect();
}

QRect ControlClientRectInWindow(const QWidget* control) {
  return ControlClientRect(control).translated(ControlRectInWindow(control).topLeft());
}

QRect TabBodyRect(const QWidget* tabControl) {
  const auto* tabs = qobject_cast<const QTabWidget*>(tabControl);
  QRect body = tabControl->rect();
  // Without a tab there is no tab size to subtract.
  if (!tabs || tabs->count() == 0) return body;
  const QRect tab = tabs->tabBar()->tabRect(0);
  switch (tabs->tabPosition()) {
    case QTabWidget::North:
      // Only the edge moves, so the body shrinks: tabs 20 high turn a top of 0 into 21.
      body.setTop(body.top() + tab.height() + 1);
      break;
    case QTabWidget::South:
      body.setBottom(body.bottom() - tab.height() - 1);
      break;
    case QTabWidget::West:
      body.setLeft(body.left() + tab.width() + 1);
      break;
    case QTabWidget::East:
      body.setRight(body.right() - tab.width() - 1);
      break;
  }
  return body;
}

}  // namespace tarvelo
