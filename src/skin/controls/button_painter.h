#pragma once

#include <QPainter>
#include <QRect>

#include "skin/controls/button.h"
#include "skin/controls/button_look.h"

namespace tarvelo {

// Paints a push button in `state` (kDraw* flags) over what lies behind `rect` (the control's
// rectangle, in its own coordinates), publishes the picture and copies it to `target`.
void PaintPushButton(const ButtonSkinRecord& record, QPainter& target, int state, const QRect& rect,
                     const ButtonLook& look);
// PaintPushButton, showing the record's kept face again when it was drawn from the same inputs.
void PaintKeptPushButton(ButtonSkinRecord& record, QPainter& target, int state, const QRect& rect,
                         const ButtonLook& look);

}  // namespace tarvelo
