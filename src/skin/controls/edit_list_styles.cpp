/*
 * Answers the platform's style questions from the live properties of Qt widgets. Each test casts
 * the control to the Qt class that carries the property, and a control of another class gets the
 * neutral answer (0, false or nullptr), so callers may ask about any widget that is not null.
 * Nothing is cached, so an answer follows the widget's present state.
 */
#include "skin/controls/edit_list_styles.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <typeinfo>

namespace tarvelo {

int BorderKind(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control))
    return edit->hasFrame() ? kEdgeBorder : kNoBorder;
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
    return spin->hasFrame() ? kEdgeBorder : kNoBorder;
  if (const auto* frame = qobject_cast<const QFrame*>(control)) {
    // A shape with a frame width of 0 takes no room, so it counts as no border. Of the rest, only
    // a plain Box is kPlainBorder; a sunken Box or a styled panel falls through to kEdgeBorder.
    if (frame->frameShape() == QFrame::NoFrame || frame->frameWidth() == 0) return kNoBorder;
    if (frame->frameShape() == QFrame::Box && frame->frameShadow() == QFrame::Plain)
      return kPlainBorder;
    return kEdgeBorder;
  }
  return kNoBorder;
}

QScrollBar* ScrollBarOf(const QWidget* control, Qt::Orientation orientation) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(control);
  if (!area) return nullptr;
  return orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
}

bool HasScrollStyle(const QWidget* control, Qt::Orientation orientation) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(control);
  if (!area) return false;
  const Qt::ScrollBarPolicy policy = orientation == Qt::Vertical
                                         ? area->verticalScrollBarPolicy()
                                         : area->horizontalScrollBarPolicy();
  // A bar shown as needed counts even while it is hidden.
  return policy != Qt::ScrollBarAlwaysOff;
}

bool ShowsScrollBar(const QWidget* control, Qt::Orientation orientation) {
  const QScrollBar* bar = ScrollBarOf(control, orientation);
  // Visibility is asked relative to the control, so the answer does not depend on the control's
  // own window being shown.
  return bar && bar->isVisibleTo(control);
}

bool ShowsAnyScrollBar(const QWidget* control) {
  return ShowsScrollBar(control, Qt::Vertical) || ShowsScrollBar(control, Qt::Horizontal);
}

bool HasVisibleStyle(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  return parent ? control->isVisibleTo(parent) : control->isVisible();
}

bool IsOwnerDraw(const QWidget* control) {
  const auto* view = qobject_cast<const QAbstractItemView*>(control);
  // The delegate must be tested first, as typeid below dereferences it. That comparison is of
  // exact types, so a subclass of QStyledItemDelegate counts as owner-draw.
  if (!view || !view->itemDelegate()) return false;
  // Qt's own delegate draws items as the platform would; any other draws them itself.
  return typeid(*view->itemDelegate()) != typeid(QStyledItemDelegate);
}

int ComboStyleBits(const QWidget* combo) {
  const auto* box = qobject_cast<const QComboBox*>(combo);
  if (!box) return 0;
  return box->isEditable() ? kCbsDropDownBit : (kCbsDropDownBit | kCbsSimpleBit);
}

}  // namespace tarvelo
