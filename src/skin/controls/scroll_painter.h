#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include "skin/controls/scroll.h"
#include "skin/controls/scroll_look.h"
#include "skin/images/embedded_images.h"

namespace tarvelo {

// An arrow glyph (also the combo box's drop-button arrow), decoded once.
const QImage& ArrowGlyph(EmbeddedImage glyph);

// The part rectangles of an overlay of `size` over a bar reported as `info`.
ScrollParts OverlayParts(Qt::Orientation orientation, QSize size, const ScrollBarInfo& info,
                         const ScrollLook& look);

// An overlay's picture over its backdrop: the track, the thumb unless the bar is unavailable,
// the two arrow buttons (the hot one highlighted while the bar is available) and their glyphs.
// Writes the part rectangles into `parts`.
QImage PaintOverlayImage(const QWidget* overlay, Qt::Orientation orientation,
                         const ScrollBarInfo& info, int hotPart, ScrollParts& parts,
                         const ScrollLook& look);

}  // namespace tarvelo
