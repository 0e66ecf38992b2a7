#pragma once

#include <QImage>
#include <QWidget>

#include "skin/controls/edit_look.h"
#include "skin/core/kept_picture.h"

namespace tarvelo {

// PaintEditFrame: the edit's whole rectangle over its backdrop, with the ring outside the client
// area veiled (opaque white without control colours) and, unless the edit has no border, its
// frame line for the hot or focused state. Publishes the picture into CompositeBuffer; the
// caller shows its ring (FrameRing) on the edit.
QImage PaintEditFrame(const QWidget* edit, bool focused, bool hot, const EditLook& look);
// PaintEditFrame, or the kept frame published again when it was drawn from the same inputs.
QImage KeptEditFrame(KeptPicture& kept, const QWidget* edit, bool focused, bool hot,
                     const EditLook& look);

// PaintEditBackground: the veiled backdrop of the client area, shown at the client's place.
QImage PaintEditBackground(const QWidget* edit);

}  // namespace tarvelo
