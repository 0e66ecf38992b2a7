#pragma once

// Where a control lies relative to its skinned window and its nearest skinned ancestor.

#include <QRect>
#include <QWidget>

namespace tarvelo {

// The control's rectangle relative to the top-level skinned window it belongs to.
QRect ControlRectInWindow(const QWidget* control);
// The same relative to its nearest skinned ancestor (top-level window or container).
QRect ControlRectInAncestor(const QWidget* control);
// The control's client area in its own coordinates: the viewport of a scroll area, the inside
// of a frame's border, else the whole widget.
QRect ControlClientRect(const QWidget* control);
// The control's client area relative to the top-level skinned window.
QRect ControlClientRectInWindow(const QWidget* control);
// A tab control's client rectangle without its row of tabs (each row one tab plus 1 pixel).
QRect TabBodyRect(const QWidget* tabControl);

}  // namespace tarvelo
