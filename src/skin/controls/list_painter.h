#pragma once

#include <QImage>
#include <QWidget>

#include "skin/controls/list_look.h"

namespace tarvelo {

// PaintListFrame: the control's rectangle over its backdrop with the ring outside the client
// area veiled (opaque white without control colours), the client area keyed out and the frame
// line for the hot or focused state; a control without border is keyed out whole. Publishes the
// picture into CompositeBuffer; the caller shows its ring on the control.
QImage PaintListFrame(const QWidget* control, bool hot, bool focused, const ListLook& look);

}  // namespace tarvelo
