#pragma once

// The optional status strip along the bottom of a skinned window (no window of this program has
// one; InstallSkin offers it): its place, its segments and their painting.

#include <QPainter>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

// Places the strip and its segments for a client size: segments take their widths from the left,
// and those of width -1 share what the others leave. No segments means one of width -1.
void LayoutStatusStrip(SkinWindowRecord& record, QSize client);

void DrawStatusStrip(const SkinWindowRecord& record, QPainter& painter, const FrameLook& look);

}  // namespace tarvelo
