#pragma once

#include <QAbstractSpinBox>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "skin/controls/updown_look.h"

namespace tarvelo {

// The up-down's rectangle in its spin box: the two buttons.
QRect UpDownArea(const QAbstractSpinBox* spinBox);

// UpDownHalfAt: 0 when the position (in the up-down) is at most the midpoint, 1 past it.
int UpDownHalfAt(QSize size, bool horizontal, QPoint at);

// PaintUpDown: the background, both halves with their glyphs (the one under `mouse` highlighted
// while hot), over the backdrop of `area` of the control; publishes the picture into
// CompositeBuffer and returns it.
QImage PaintUpDown(const QWidget* control, const QRect& area, bool horizontal, bool hot,
                   bool pressed, QPoint mouse, const UpDownLook& look);

}  // namespace tarvelo
