#pragma once

// The body of a skinned window: the skin image (or its own) laid by its placement, the overlay and
// the caption gloss.

#include <QPainter>

#include "skin/core/kept_picture.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// Paints the body of the record's window (client size) from SkinImage or its own image.
void PaintWindowBody(const SkinWindowRecord& record, QPainter& graphics);
// Adds to a key everything PaintWindowBody reads.
void AddWindowBodyInputs(PictureKey& key, const SkinWindowRecord& record);

}  // namespace tarvelo
