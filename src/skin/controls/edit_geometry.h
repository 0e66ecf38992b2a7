#pragma once

// Where a control's client area lies inside its own rectangle, and what the frame skins paint:
// everything of the rectangle outside it.

#include <QRect>
#include <QRegion>
#include <QWidget>

namespace tarvelo {

// The client area in the control's own coordinates (ClientRectInWindow): the client size centred
// in the control's size, with the platform's scroll bar thickness added on each axis whose
// scroll bar is shown; offsets are rounded down. The client of a scroll area is its viewport,
// that of a line edit or spin box the inside of its border.
QRect ClientRectInWindow(const QWidget* control);
// The control's rectangle without its client area: the ring the frame is painted in.
QRegion FrameRing(const QWidget* control);

// A control of a container moved or changed size: the container must paint itself anew.
void NoteMovedInContainer(const QWidget* control);

}  // namespace tarvelo
