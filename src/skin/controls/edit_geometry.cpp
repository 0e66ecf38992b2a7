/*
 * Places a control's client area inside its widget. The client size is read from the Qt widget,
 * and the offset comes from centring that size plus the platform's scroll bar thickness. The frame
 * ring is then what the client leaves over. The geometry is worked out anew on each call, so a
 * result is out of date once the control is resized or a scroll bar comes or goes.
 */
#include "skin/controls/edit_geometry.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QScrollBar>

#include "skin/controls/edit_list_styles.h"
#include "skin/controls/edit_look.h"
#include "skin/controls/scroll_look.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

int BorderWidth(const QWidget* control, const EditLook& look) {
  switch (BorderKind(control)) {
    case kPlainBorder:
      return look.plainBorderWidth;
    case kEdgeBorder:
      return look.edgeBorderWidth;
    default:
      return 0;
  }
}

// A scroll area's client is what its frame holds less its shown scroll bars: the viewport and
// the children standing above it (a list view's header).
QSize ClientSize(const QWidget* control) {
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control)) {
    QSize size = area->contentsRect().size();
    if (ShowsScrollBar(control, Qt::Vertical))
      size.rwidth() -= area->verticalScrollBar()->parentWidget()->width();
    if (ShowsScrollBar(control, Qt::Horizontal))
      size.rheight() -= area->horizontalScrollBar()->parentWidget()->height();
    return size;
  }
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)) {
    // BorderKind gives these widgets an edge border or none: a framed edit of 100 by 24 has a
    // client of 96 by 20, a frameless one keeps its whole size.
    const int border = BorderWidth(control, kEditLook);
    return control->size() - QSize(2 * border, 2 * border);
  }
  return control->size();
}

// Plain division rounds towards zero. When the span exceeds the control by 3, -3 / 2 would give
// -1, while this gives -((1 + 3) / 2) = -2.
int FloorHalf(int value) {
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}

}  // namespace

QRect ClientRectInWindow(const QWidget* control) {
  const QSize client = ClientSize(control);
  const int thickness = kScrollLook.barThickness;
  const int spanX = client.width() + (ShowsScrollBar(control, Qt::Vertical) ? thickness : 0);
  const int spanY = client.height() + (ShowsScrollBar(control, Qt::Horizontal) ? thickness : 0);
  return QRect(QPoint(FloorHalf(control->width() - spanX), FloorHalf(control->height() - spanY)),
               client);
}

QRegion FrameRing(const QWidget* control) {
  // The exclusive or amounts to a subtraction as long as the client lies inside the control.
  return QRegion(control->rect()).xored(QRegion(ClientRectInWindow(control)));
}

void NoteMovedInContainer(const QWidget* control) {
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(control);
  if (!ancestor.record) return;
  if (ContainerSkinRecord* container = ancestor.record->containers.at(ancestor.container))
    container->childMoved = true;
}

}  // namespace tarvelo
