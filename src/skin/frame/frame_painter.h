#pragma once

// Rendering a skinned window into its buffers and showing them: the rounded window mask, the
// border, the full re-render and the plain present of WindowBuffer.

#include <QPainter>
#include <QRegion>
#include <QSize>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

// The rounded outline of a client area of the given size.
QRegion WindowMaskRegion(QSize client, const FrameLook& look);
// Gives the window its rounded outline, unless it has it already.
void ApplyWindowMask(SkinWindowRecord& record, const FrameLook& look);

// Renders WindowBuffer, CaptionBackdrop, StatusBackdrop and CompositeBuffer for the window's
// current size without showing them. A window too small for a buffer keeps its old buffers.
void RenderWindowBuffers(SkinWindowRecord& record, const FrameLook& look);

// Copies WindowBuffer over the part of the window being painted: the whole ordinary repaint. On
// a scaled screen the caption's text is drawn again, at the screen's pixels.
void PresentBuffer(const SkinWindowRecord& record, QPainter& painter, const QRect& area,
                   const FrameLook& look);

}  // namespace tarvelo
